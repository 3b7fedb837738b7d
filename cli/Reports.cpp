/*
 * Turns computed results into OutputTable rows. Small cell makers pair the formatted text of a
 * value with its JSON text, report functions list key, header and cell together as a Column, and
 * Append splits that list into the table's parallel vectors. Holding the three together until then
 * keeps keys, headers and cells in step. Pressures come in as dyn/cm^2 and go out in the caller's
 * unit, which also appears in the key and the header.
 */
#include "Reports.h"

#include <algorithm>

#include "JsonText.h"
#include "display/FigurePrecision.h"
#include "display/UnitNames.h"

namespace ostrel::cli {

namespace {

// Both texts come from the same unrounded value, so the JSON does not inherit the rounding of the
// shown text. Callers pass a unit for pressures; the rest leave the default.
Cell FigureCell(double value, Figure figure, PressureUnit unit = PressureUnit::Kpa) {
    return {FormatFigure(value, figure, unit), JsonNumber(value)};
}

// Divides before either text is made, so the JSON number is in the display unit as well, matching
// the unit in its key: 1,000,000 dyn/cm^2 in kPa is 100.
Cell PressureCell(double dyn, PressureUnit unit) {
    return FigureCell(dyn / PressureUnitFactor(unit), Figure::Pressure, unit);
}

Cell TextCell(const std::string& text) {
    return {text, JsonString(text)};
}

std::string UnitSymbol(PressureUnit unit) {
    return std::string(PressureUnitSymbol(unit));
}

struct Column {
    std::string key;
    std::string header;
    Cell cell;
};

// Keys and headers are taken from the first row alone. Later calls on the same table must pass the
// same columns in the same order, or their cells land under the wrong names.
void Append(OutputTable& table, const std::vector<Column>& columns) {
    std::vector<Cell> row;
    for (const Column& column : columns) {
        row.push_back(column.cell);
    }
    // Must come before the row is added, as an empty rows vector is the sign of the first call.
    if (table.rows.empty()) {
        for (const Column& column : columns) {
            table.keys.push_back(column.key);
            table.headers.push_back(column.header);
        }
    }
    table.rows.push_back(row);
}

// The figures of a point; the inlet temperature in the inlet flow's header, and in a column of
// its own for CSV and JSON.
std::vector<Column> FigureColumns(const ColumnPoint& point, const ColumnSetup& setup,
                                  PressureUnit unit) {
    // This text goes into a header, which the first row fixes for the whole table. That works
    // because a report passes the same setup, and so the same inlet temperature, for all its rows.
    const std::string inletTemp = FormatFigure(setup.inletTempC, Figure::ColumnTemperature);
    return {
        {"inlet_pressure_" + UnitKey(unit), "inlet, " + UnitSymbol(unit),
         PressureCell(point.inletGaugeDyn, unit)},
        {"outlet_flow_mL_min_25C_1atm", "flow (25 C, 1 atm), mL/min",
         FigureCell(point.outletFlowMlMin, Figure::Flow)},
        {"velocity_cm_s", "velocity, cm/s", FigureCell(point.averageVelocityCmS, Figure::Velocity)},
        {"holdup_min", "holdup, min", FigureCell(point.holdupTimeMin, Figure::HoldupTime)},
        {"inlet_flow_mL_min", "inlet flow (" + inletTemp + " C), mL/min",
         FigureCell(point.inletFlowMlMin, Figure::Flow)},
        {"inlet_temp_C", "", FigureCell(setup.inletTempC, Figure::ColumnTemperature)},
    };
}

std::vector<Column> Joined(std::vector<Column> first, const std::vector<Column>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A missing ratio is a word for the reader and null for a program, rather than 0, which would read
// as a figure.
Cell PhaseRatioCell(const std::optional<double>& ratio) {
    return ratio ? FigureCell(*ratio, Figure::PhaseRatio) : Cell{"none", "null"};
}

// Constant pressure leaves the switch and is returned at the end, which also gives a return for a
// value outside the enum.
Cell ModeCell(ControlMode mode) {
    switch (mode) {
        case ControlMode::ConstantFlow:
            return {"constant flow", JsonString("flow")};
        case ControlMode::ConstantVelocity:
            return {"constant velocity", JsonString("velocity")};
        case ControlMode::ConstantPressure:
            break;
    }
    return {"constant pressure", JsonString("pressure")};
}

}  // namespace

std::string UnitKey(PressureUnit unit) {
    std::string key = UnitSymbol(unit);
    std::replace(key.begin(), key.end(), '/', '_');
    return key;
}

OutputTable PointReport(const ColumnPoint& point, const ColumnSetup& setup, PressureUnit unit) {
    OutputTable table;
    Append(
        table,
        Joined({{"oven_temp_C", "oven, C", FigureCell(point.ovenTempC, Figure::ColumnTemperature)},
                {"outlet_pressure_" + UnitKey(unit), "outlet, " + UnitSymbol(unit),
                 PressureCell(setup.outletAbsDyn, unit)}},
               FigureColumns(point, setup, unit)));
    return table;
}

OutputTable ProgramReport(const std::vector<ProgramRow>& rows, const ColumnSetup& setup,
                          PressureUnit unit) {
    OutputTable table;
    // With no rows Append is never called, and the table has no keys or headers either.
    for (const ProgramRow& row : rows) {
        Append(table, Joined({{"time_min", "time, min", FigureCell(row.timeMin, Figure::Minutes)},
                              {"oven_temp_C", "oven, C",
                               FigureCell(row.point.ovenTempC, Figure::ProgramTemperature)}},
                             FigureColumns(row.point, setup, unit)));
    }
    return table;
}

OutputTable TranslationSummary(const MethodTranslation& translation, PressureUnit unit) {
    const ColumnPoint& point = translation.newPoint;
    const bool differ = translation.phaseRatiosDiffer;
    OutputTable table;
    Append(
        table,
        {{"speed_gain", "Speed gain", FigureCell(translation.speedGain, Figure::SpeedGain)},
         {"control", "Carrier control", ModeCell(translation.newControl.mode)},
         {"new_inlet_pressure_" + UnitKey(unit), "New inlet pressure, " + UnitSymbol(unit),
          PressureCell(point.inletGaugeDyn, unit)},
         {"new_outlet_flow_mL_min_25C_1atm", "New flow (25 C, 1 atm), mL/min",
          FigureCell(point.outletFlowMlMin, Figure::Flow)},
         {"new_velocity_cm_s", "New velocity, cm/s",
          FigureCell(point.averageVelocityCmS, Figure::Velocity)},
         {"new_holdup_min", "New holdup time, min",
          FigureCell(point.holdupTimeMin, Figure::HoldupTime)},
         {"original_holdup_min", "Original holdup time, min",
          FigureCell(translation.originalPoint.holdupTimeMin, Figure::HoldupTime)},
         {"original_run_min", "Original run time, min",
          FigureCell(translation.originalRunMin, Figure::Minutes)},
         {"new_run_min", "New run time, min", FigureCell(translation.newRunMin, Figure::Minutes)},
         {"original_phase_ratio", "Original phase ratio",
          PhaseRatioCell(translation.originalPhaseRatio)},
         {"new_phase_ratio", "New phase ratio", PhaseRatioCell(translation.newPhaseRatio)},
         {"phase_ratios_differ",
          "Phase ratios differ",
          {differ ? "yes" : "no", JsonBool(differ)}}});
    return table;
}

OutputTable ProgramSegments(const TemperatureProgram& program) {
    OutputTable table;
    // The initial hold shares the ramps' columns: its temperature sits under final_temp_C, and its
    // rate is blank in text and null in JSON because no ramp leads to it.
    Append(table, {{"segment", "segment", TextCell("initial")},
                   {"rate_C_min", "rate, C/min", {"", "null"}},
                   {"final_temp_C", "final, C",
                    FigureCell(program.initialTempC, Figure::ProgramTemperature)},
                   {"hold_min", "hold, min", FigureCell(program.initialHoldMin, Figure::Minutes)}});
    int number = 0;
    for (const OvenRamp& ramp : program.ramps) {
        // Counts from 1, so the row after "initial" is "ramp 1".
        Append(table, {{"segment", "segment", TextCell("ramp " + std::to_string(++number))},
                       {"rate_C_min", "rate, C/min", FigureCell(ramp.rateCPerMin, Figure::Rate)},
                       {"final_temp_C", "final, C",
                        FigureCell(ramp.finalTempC, Figure::ProgramTemperature)},
                       {"hold_min", "hold, min", FigureCell(ramp.holdMin, Figure::Minutes)}});
    }
    return table;
}

}  // namespace ostrel::cli
