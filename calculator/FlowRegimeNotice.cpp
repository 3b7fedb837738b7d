/*
 * Turns the current column figures into the text of a warning about sonic or turbulent flow, or an
 * empty string when neither applies, which the controller takes as no tip to show.
 */
#include "FlowRegimeNotice.h"

#include <vector>

#include "ColumnState.h"
#include "DialogControls.h"
#include "display/NumberText.h"
#include "flow/FlowRegime.h"
#include "flow/Units.h"
#include "ids/ResourceIds.h"

namespace ostrel {

namespace {

// "%1", "%2", ... of format replaced by the arguments in turn.
std::string Fill(std::string format, const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string mark = "%" + std::to_string(i + 1);
        // Only the first occurrence of each mark is replaced, and an argument whose mark the
        // format lacks is dropped, so a string may order the marks freely.
        if (const auto at = format.find(mark); at != std::string::npos) {
            format.replace(at, mark.size(), arguments[i]);
        }
    }
    return format;
}

}  // namespace

std::string DescribeFlowRegime(const ColumnState& state, const DialogControls& controls) {
    ColumnState figures = state;  // the pressures in dyn/cm^2 without touching the window's
    // The returned factor is not needed, since the copy is never converted back.
    figures.ConvertPressuresToDyn();
    const auto regime =
        AssessFlowRegime(figures.Conditions(), figures.inletPressureDyn, figures.outletFlowMlMin);
    if (!regime) return {};
    std::string text;
    if (regime->Supersonic()) {
        // The share is a fraction shown as a whole percentage: 0.25 gives 25.
        text = Fill(controls.LoadString(ids::kFasterThanSoundString),
                    {FormatFixed(regime->speedOfSoundCmS / kCentimetresPerMetre, 0),
                     FormatFixed(100 * regime->supersonicShare, 0)});
    }
    if (regime->Turbulent()) {
        // The line break appears only when both warnings apply.
        text += (text.empty() ? "" : "\n") +
                Fill(controls.LoadString(ids::kTurbulentFlowString),
                     {FormatGeneral(regime->reynolds), FormatGeneral(kLaminarReynoldsLimit)});
    }
    return text;
}

}  // namespace ostrel
