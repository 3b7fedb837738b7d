#include <gtest/gtest.h>

#include <cmath>

#include "flow/CarrierGasTable.h"
#include "flow/Units.h"
#include "peaks/CarrierViscosity.h"

namespace ostrel {
namespace {

// The logarithmic form gives either law's viscosity for every gas that has it, from a cold
// oven to well above any phase's limit; a gas without the law's coefficients has neither.
TEST(CarrierViscosityTest, TheLogarithmicFormIsEitherLaw) {
    for (int gas = 0; gas < 4; ++gas) {
        for (const ViscosityLaw law : {ViscosityLaw::Calculator, ViscosityLaw::Reference}) {
            SCOPED_TRACE(testing::Message() << "gas " << gas << " law " << static_cast<int>(law));
            const CarrierGas carrier = CarrierGasTable::Entry(gas);
            const std::optional<ViscosityCurve> curve = ViscosityCurveOf(carrier, law);
            ASSERT_EQ(curve.has_value(), CarrierViscosityPoise(carrier, law, 100).has_value());
            if (!curve) {
                continue;
            }
            for (const double tempC : {-60.0, 0.0, 40.0, 187.3, 450.0}) {
                const double kelvin = tempC + kKelvinOffset;
                EXPECT_NEAR(ViscosityPoiseAt(*curve, kelvin, std::log(kelvin)) /
                                *CarrierViscosityPoise(carrier, law, tempC),
                            1, 1e-14)
                    << tempC;
            }
        }
    }
}

}  // namespace
}  // namespace ostrel
