/*
 * Computes the carrier along an oven program, as one row, as rows at given times or as a whole
 * table. The three public functions first pass the setup, program and control through CheckInputs,
 * then find the oven temperature at each time and solve the carrier there. For a table, CheckStep
 * bounds the number of rows before RowTimes merges the breakpoints with the steps. A row without a
 * physical answer refuses the entire result, so a caller never gets a partly filled table.
 */
#include "ProgramTable.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "InputCheck.h"
#include "MethodLimits.h"

namespace ostrel {

namespace {

// Times closer than this are one row: steps that land on a breakpoint up to rounding.
constexpr double kSameTimeMin = 1e-9;

// The setup goes first, because the control is compared with its outlet pressure.
std::optional<InputError> CheckInputs(const ColumnSetup& setup, const TemperatureProgram& program,
                                      const CarrierControl& control) {
    if (auto error = CheckSetup(setup, SetupSide::Original)) {
        return error;
    }
    if (auto error = CheckProgram(program)) {
        return error;
    }
    return CheckControl(setup, control, SetupSide::Original);
}

// Holds for a program that passed CheckProgram: no ramp there ends below its start, so the last
// final temperature is also the highest.
double HighestTemperature(const TemperatureProgram& program) {
    return program.ramps.empty() ? program.initialTempC : program.ramps.back().finalTempC;
}

// Expects a checked program, and must pass before StepTimes runs: with a negative size the loop
// there would never reach the duration.
std::optional<InputError> CheckStep(const TemperatureProgram& program, TableStep step) {
    if (!std::isfinite(step.size)) {
        return InputError{MethodInput::TableStep, InputFault::NotFinite};
    }
    if (step.size < 0) {
        return InputError{MethodInput::TableStep, InputFault::Negative};
    }
    if (step.kind == StepKind::Minutes) {
        if (auto error = CheckMaximum(step.size, MethodInput::TableStep)) return error;
    }
    const double span = step.kind == StepKind::Minutes
                            ? ProgramDuration(program)
                            : HighestTemperature(program) - program.initialTempC;
    // Counts the rows without building them. A 20 min program in steps of 0.0001 min would give
    // 200000 and is refused. A step so small that the quotient overflows gives infinity, which is
    // refused the same way. Steps that fall on a breakpoint are counted twice here, though
    // RowTimes merges them, so the count leans to the high side.
    const double stepRows = step.size == 0 ? 0 : span / step.size;
    const double breakpointRows = static_cast<double>(ProgramBreakpoints(program).size());
    if (stepRows + breakpointRows > static_cast<double>(kMaxTableRows)) {
        return InputError{MethodInput::TableStep, InputFault::TooManyRows};
    }
    return std::nullopt;
}

std::vector<double> StepTimes(const TemperatureProgram& program, TableStep step) {
    if (step.size == 0) {
        return {};
    }
    if (step.kind == StepKind::Degrees) {
        return TimesAtTemperatureSteps(program, step.size);
    }
    std::vector<double> times;
    const double duration = ProgramDuration(program);
    // Each time is a product and not a running sum, so rounding errors don't pile up over
    // thousands of steps. Counting starts at 1 and stops short of the end: 10 min in steps of 4
    // gives 4 and 8, in steps of 5 only 5.
    for (double count = 1; count * step.size < duration; ++count) {
        times.push_back(count * step.size);
    }
    return times;
}

std::vector<double> RowTimes(const TemperatureProgram& program, TableStep step) {
    std::vector<double> times = ProgramBreakpoints(program);
    const std::vector<double> steps = StepTimes(program, step);
    times.insert(times.end(), steps.begin(), steps.end());
    // Sorting puts near-equal times side by side, where std::unique can find them, and keeps the
    // difference it tests from being negative. Of such a group the earliest stays: a breakpoint at
    // 0.3 and a third step of 0.1, which comes to 0.30000000000000004, make one row.
    std::sort(times.begin(), times.end());
    const auto last = std::unique(times.begin(), times.end(), [](double earlier, double later) {
        return later - earlier < kSameTimeMin;
    });
    // std::unique only moves the kept times to the front; the leftovers behind them must be
    // erased.
    times.erase(last, times.end());
    return times;
}

// Expects inputs that passed CheckInputs. The point still needs its own check, because a set point
// that can be met at one oven temperature may have no solution at another.
Outcome<ProgramRow> ComputeCheckedRow(const ColumnSetup& setup, const TemperatureProgram& program,
                                      const CarrierControl& control, double timeMin) {
    const ProgramRow row{
        timeMin, ComputeControlledPoint(setup, control, OvenTemperatureAt(program, timeMin))};
    if (auto error = CheckPoint(row.point, SetupSide::Original)) {
        return *error;
    }
    return row;
}

Outcome<std::vector<ProgramRow>> ComputeCheckedRows(const ColumnSetup& setup,
                                                    const TemperatureProgram& program,
                                                    const CarrierControl& control,
                                                    const std::vector<double>& timesMin) {
    std::vector<ProgramRow> rows;
    rows.reserve(timesMin.size());
    for (const double timeMin : timesMin) {
        Outcome<ProgramRow> row = ComputeCheckedRow(setup, program, control, timeMin);
        // The first failing time ends the work, and its error stands for the whole list.
        if (!row.IsOk()) {
            return row.Error();
        }
        rows.push_back(row.Value());
    }
    return rows;
}

}  // namespace

Outcome<ProgramRow> ComputeProgramRow(const ColumnSetup& setup, const TemperatureProgram& program,
                                      const CarrierControl& control, double timeMin) {
    if (auto error = CheckInputs(setup, program, control)) {
        return *error;
    }
    // A NaN time would pass both comparisons below, so it is caught first.
    if (!std::isfinite(timeMin)) {
        return InputError{MethodInput::Time, InputFault::NotFinite};
    }
    // Both ends belong to the program: time 0 and the exact duration are accepted.
    if (timeMin < 0 || timeMin > ProgramDuration(program)) {
        return InputError{MethodInput::Time, InputFault::OutsideProgram};
    }
    return ComputeCheckedRow(setup, program, control, timeMin);
}

Outcome<std::vector<ProgramRow>> ComputeProgramTable(const ColumnSetup& setup,
                                                     const TemperatureProgram& program,
                                                     const CarrierControl& control,
                                                     TableStep step) {
    if (auto error = CheckInputs(setup, program, control)) {
        return *error;
    }
    // Comes after CheckInputs, as it relies on the program's duration and highest temperature.
    if (auto error = CheckStep(program, step)) {
        return *error;
    }
    return ComputeCheckedRows(setup, program, control, RowTimes(program, step));
}

Outcome<std::vector<ProgramRow>> ComputeProgramRows(const ColumnSetup& setup,
                                                    const TemperatureProgram& program,
                                                    const CarrierControl& control,
                                                    const std::vector<double>& timesMin) {
    if (auto error = CheckInputs(setup, program, control)) {
        return *error;
    }
    // The rows follow the caller's list as it stands, without the sorting and merging that a
    // table's times go through, so row i belongs to timesMin[i].
    return ComputeCheckedRows(setup, program, control, timesMin);
}

}  // namespace ostrel
