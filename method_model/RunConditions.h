#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "flow/PressureUnit.h"
#include "method/ColumnSetup.h"
#include "method/TemperatureProgram.h"

namespace ostrel {

class MethodWindowControls;

// What the window's figures were computed for: the column and carrier, the set points of both
// control modes and the program.
struct RunConditions {
    ColumnSetup setup;
    PressureUnit unit = PressureUnit::Kpa;
    double inletGaugeDyn = 0;  // at constant pressure
    double flowMlMin = 0;      // at constant flow
    TemperatureProgram program;
};

// A line each, in the window's language and with the window's digits: column, gas, outlet,
// constant pressure, constant flow, program, and the conditions the flows are referred to. Files
// carry them beside the figures. A chromatogram, simulated at one control, names only that one
// (the flows' reference only with the flow) and the compounds it shows, as the list names them.
std::vector<std::string> DescribeConditions(const MethodWindowControls& controls,
                                            const RunConditions& conditions,
                                            std::optional<ControlMode> simulated = std::nullopt,
                                            const std::string& compounds = {});

// Characters per caption line under a saved plot: three lines of conditions at its width.
inline constexpr std::size_t kCaptionCharacters = 150;

// The lines joined with "; " into lines of at most maxCharacters characters where they fit; a
// longer line stays whole.
std::vector<std::string> JoinIntoLines(const std::vector<std::string>& lines,
                                       std::size_t maxCharacters);

// The lines under a saved plot, joined to its width; none without conditions, as while a
// refusal stands.
std::vector<std::string> PlotCaption(const MethodWindowControls& controls,
                                     const std::optional<RunConditions>& conditions,
                                     std::optional<ControlMode> simulated = std::nullopt,
                                     const std::string& compounds = {});

// The conditions as CSV comment lines over a table; none without conditions.
std::string ConditionComments(const MethodWindowControls& controls,
                              const std::optional<RunConditions>& conditions);

// "Flow at 25 °C and 1 atm, mL/min": the flow as the window shows it, with what it refers to.
std::string FlowTitle(const MethodWindowControls& controls);

}  // namespace ostrel
