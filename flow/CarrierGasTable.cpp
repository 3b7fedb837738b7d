#include "CarrierGasTable.h"

#include <array>

namespace ostrel {

namespace {

// {nameId, exponent, coefficient (micropoise / K^n), velocity range (cm/s)}.
const std::array<CarrierGas, CarrierGasTable::Count()> kBuiltInGases = {{
    {111, 0.68, 4.0426316, 16, 38},   // helium
    {112, 0.682, 1.8126488, 21, 62},  // hydrogen
    {113, 0.702, 3.2622356, 5, 21},   // nitrogen
    {114, 0.78, 2.640956, 5, 18},     // argon or methane
}};

}  // namespace

const CarrierGas& CarrierGasTable::Entry(int position) {
    return kBuiltInGases[static_cast<std::size_t>(position)];
}

}  // namespace ostrel
