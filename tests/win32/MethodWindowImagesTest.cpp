// What the window's saved images say under their plots: the conditions in every image, in the
// window's digits, with the compounds and only the control a chromatogram was simulated at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ModalAnswerer.h"
#include "OpenMethodWindow.h"
#include "RealMethodWindow.h"
#include "ShownMethodWindow.h"
#include "win32/GdiPlusApi.h"

namespace ostrel::win32 {
namespace {

using namespace method_ids;

constexpr UINT kImageHeight = 700;

// Dark pixels at the left end of the last rows of each saved plot in the image: the caption's
// place, where the plot alone leaves the image white (its x title is centred).
std::vector<int> DarkUnderEachPlot(const std::filesystem::path& png) {
    Gdiplus::Bitmap image(png.wstring().c_str());
    std::vector<int> dark(image.GetHeight() / kImageHeight);
    for (std::size_t plot = 0; plot < dark.size(); ++plot) {
        const auto bottom = static_cast<UINT>((plot + 1) * kImageHeight);
        for (UINT y = bottom - 24; y < bottom; ++y) {
            for (UINT x = 0; x < 300; ++x) {
                Gdiplus::Color pixel;
                image.GetPixel(static_cast<INT>(x), static_cast<INT>(y), &pixel);
                dark[plot] += pixel.GetR() + pixel.GetG() + pixel.GetB() < 3 * 128;
            }
        }
    }
    return dark;
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MethodWindowImagesTest : public ShownMethodWindow {
protected:
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove(File("png"), ignored);
        std::filesystem::remove(File("svg"), ignored);
    }

    // A file of each test's own: the tests run as processes side by side.
    static std::filesystem::path File(const std::string& extension) {
        return std::filesystem::temp_directory_path() /
               (std::string("ostrel-images-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "." + extension);
    }

    // Through the button and its file chooser, as a user saves; to a new file, which the chooser
    // does not ask about.
    void SaveWith(int button, const std::filesystem::path& file) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        const ModalAnswerer answerer(file.string());
        real.ClickButton(button);
        EXPECT_EQ(answerer.ChoosersAnswered(), 1) << button;
        EXPECT_TRUE(answerer.Messages().empty()) << button;
    }

    // The translation page at a speed gain of 3: holds of 2/3, 1/3 and 5/3 min.
    void TranslateThreeTimesFaster() {
        real.ClickTab(1);
        real.Choose(kCriterionCombo, 1);
        real.TypeOver(kCriterionValueBox, "3");
    }

    std::string Library() { return "Compounds: " + real.Text(kCompoundsCombo); }
};

// The PNG image as the SVG file: the plot over its caption, of the program's curves and of the
// chromatogram alike.
TEST_F(MethodWindowImagesTest, ThePngImageCarriesTheCaptionUnderThePlot) {
    for (const int quantity : {0, 4}) {
        SCOPED_TRACE(quantity);
        real.Choose(kQuantityCombo, quantity);
        SaveWith(kSavePngButton, File("png"));
        const std::vector<int> dark = DarkUnderEachPlot(File("png"));
        ASSERT_EQ(dark.size(), 1u);
        EXPECT_GT(dark[0], 50);
    }
}

TEST_F(MethodWindowImagesTest, BothTranslatedChromatogramsCarryTheirCaptions) {
    TranslateThreeTimesFaster();
    SaveWith(kSaveChromatogramsPngButton, File("png"));
    const std::vector<int> dark = DarkUnderEachPlot(File("png"));
    ASSERT_EQ(dark.size(), 2u);
    EXPECT_GT(dark[0], 50);
    EXPECT_GT(dark[1], 50);
}

// The translated holds in the program table's digits; both chromatograms name their compounds
// and the constant pressure they were simulated at, no flow.
TEST_F(MethodWindowImagesTest, ChromatogramCaptionsNameTheCompoundsAndTheSimulatedControl) {
    TranslateThreeTimesFaster();
    SaveWith(kSaveChromatogramsSvgButton, File("svg"));
    const std::string svg = FileText(File("svg"));
    const std::size_t second = svg.find("<g transform=\"translate(0 700)\">");
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(svg.find("10.00 °C/min to 200.0 °C, hold 1.00 min"), std::string::npos);
    EXPECT_GT(svg.find("30.00 °C/min to 200.0 °C, hold 0.33 min", second), second);
    EXPECT_NE(svg.find("50.0 °C, hold 0.67 min"), std::string::npos);
    EXPECT_EQ(svg.find("0.666667"), std::string::npos);
    const std::string library = Library();
    ASSERT_NE(library, "Compounds: ");
    EXPECT_LT(svg.find(library), second);
    EXPECT_GT(svg.find(library, second), second);
    EXPECT_NE(svg.find("Constant pressure: inlet "), std::string::npos);
    EXPECT_EQ(svg.find("Constant flow: "), std::string::npos);
    EXPECT_EQ(svg.find("Flows at 25 °C"), std::string::npos);
}

// On the program page the curves show both controls and no compounds; the chromatogram its own.
TEST_F(MethodWindowImagesTest, TheProgramPagesCaptionFollowsWhatThePlotShows) {
    const struct {
        int quantity;
        bool flow;
        bool compounds;
    } cases[] = {{0, true, false}, {4, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        real.Choose(kQuantityCombo, c.quantity);
        SaveWith(kSaveSvgButton, File("svg"));
        const std::string svg = FileText(File("svg"));
        EXPECT_NE(svg.find(">Column: 30.00 m × 0.250 mm × 0.250 µm"), std::string::npos);
        EXPECT_NE(svg.find("Constant pressure: inlet 100.0 kPa, gauge"), std::string::npos);
        EXPECT_EQ(svg.find("Constant flow: ") != std::string::npos, c.flow);
        EXPECT_EQ(svg.find(Library()) != std::string::npos, c.compounds);
    }
}

}  // namespace
}  // namespace ostrel::win32
