// The real Windows dialog shows, for one column, the figures that the command-line tool is
// pinned to on every build; the Linux tests hold the Linux calculator to the tool's digits, so
// both builds show the same digits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "RealDialog.h"
#include "ids/ResourceIds.h"

namespace ostrel::win32 {
namespace {

using namespace ostrel::ids;

// The second line of the pinned output: oven, outlet, inlet, flow, velocity, holdup, inlet flow.
std::vector<std::string> PinnedFigures() {
    std::ifstream file(std::filesystem::path(OSTREL_PINNED_FIGURES).make_preferred());
    std::string header;
    std::string figures;
    std::getline(file, header);
    std::getline(file, figures);
    std::istringstream cells(figures);
    return {std::istream_iterator<std::string>(cells), std::istream_iterator<std::string>()};
}

TEST(PinnedFiguresTest, DialogShowsThePinnedFiguresForTheThirtyMetreColumnWithHelium) {
    const std::vector<std::string> expected = PinnedFigures();
    ASSERT_EQ(expected.size(), 7u) << OSTREL_PINNED_FIGURES;

    FixedLanguage languages{1049};
    RealDialog real{languages};
    ASSERT_TRUE(real.Dialog().Create());
    ASSERT_EQ(real.GasSelection(), 0);  // helium
    ASSERT_TRUE(real.Checked(kKpaRadio));
    real.TypeOver(kColumnLengthEdit, "30");
    real.TypeOver(kInnerDiameterEdit, "0.25");
    real.TypeOver(kFilmThicknessEdit, "0.25");
    real.TypeOver(kColumnTemperatureEdit, "40");
    real.TypeOver(kInletPressureEdit, "100");
    real.ClickButton(kOneAtmosphereRadio);  // recomputes with the exact atmosphere, as the tool

    const std::vector<std::string> shown = {
        real.Text(kColumnTemperatureEdit), real.Text(kOutletPressureEdit),
        real.Text(kInletPressureEdit),     real.Text(kOutletFlowEdit),
        real.Text(kAverageVelocityEdit),   real.Text(kHoldupTimeEdit),
        real.Text(kInletFlowEdit)};
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace ostrel::win32
