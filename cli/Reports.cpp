#include "Reports.h"

#include "display/FigurePrecision.h"
#include "display/UnitNames.h"

namespace ostrel::cli {

namespace {

std::string Pressure(double dyn, PressureUnit unit) {
    return FormatFigure(dyn / PressureUnitFactor(unit), Figure::Pressure, unit);
}

std::string UnitSymbol(PressureUnit unit) {
    return std::string(PressureUnitSymbol(unit));
}

std::vector<std::string> FigureCells(const ColumnPoint& point, PressureUnit unit) {
    return {Pressure(point.inletGaugeDyn, unit), FormatFigure(point.outletFlowMlMin, Figure::Flow),
            FormatFigure(point.averageVelocityCmS, Figure::Velocity),
            FormatFigure(point.holdupTimeMin, Figure::HoldupTime),
            FormatFigure(point.inletFlowMlMin, Figure::Flow)};
}

OutputTable FigureColumns(PressureUnit unit) {
    const std::string name = UnitSymbol(unit);
    return {
        {"inlet_pressure_" + name, "outlet_flow_mL_min", "velocity_cm_s", "holdup_min",
         "inlet_flow_mL_min"},
        {"inlet, " + name, "flow, mL/min", "velocity, cm/s", "holdup, min", "inlet flow, mL/min"},
        {}};
}

template <typename T>
void Prepend(std::vector<T>& to, std::initializer_list<T> items) {
    to.insert(to.begin(), items);
}

std::string PhaseRatioText(const std::optional<double>& ratio) {
    return ratio ? FormatFigure(*ratio, Figure::PhaseRatio) : "none";
}

std::string SetPointText(const CarrierControl& control, PressureUnit unit) {
    switch (control.mode) {
        case ControlMode::ConstantFlow:
            return FormatFigure(control.setPoint, Figure::Flow) + " mL/min";
        case ControlMode::ConstantVelocity:
            return FormatFigure(control.setPoint, Figure::Velocity) + " cm/s";
        case ControlMode::ConstantPressure:
            break;
    }
    return Pressure(control.setPoint, unit) + " " + UnitSymbol(unit);
}

}  // namespace

OutputTable PointReport(const ColumnPoint& point, double outletAbs, PressureUnit unit) {
    OutputTable table = FigureColumns(unit);
    const std::string name = UnitSymbol(unit);
    Prepend(table.keys, {std::string("oven_temp_C"), "outlet_pressure_" + name});
    Prepend(table.headers, {std::string("oven, C"), "outlet, " + name});
    std::vector<std::string> cells = FigureCells(point, unit);
    Prepend(cells,
            {FormatFigure(point.ovenTempC, Figure::ColumnTemperature), Pressure(outletAbs, unit)});
    table.rows.push_back(cells);
    return table;
}

OutputTable ProgramReport(const std::vector<ProgramRow>& rows, PressureUnit unit) {
    OutputTable table = FigureColumns(unit);
    Prepend(table.keys, {std::string("time_min"), std::string("oven_temp_C")});
    Prepend(table.headers, {std::string("time, min"), std::string("oven, C")});
    for (const ProgramRow& row : rows) {
        std::vector<std::string> cells = FigureCells(row.point, unit);
        Prepend(cells, {FormatFigure(row.timeMin, Figure::Minutes),
                        FormatFigure(row.point.ovenTempC, Figure::ProgramTemperature)});
        table.rows.push_back(cells);
    }
    return table;
}

OutputTable TranslationSummary(const MethodTranslation& translation, PressureUnit unit) {
    const ColumnPoint& point = translation.newPoint;
    const std::string name = UnitSymbol(unit);
    return {{"quantity", "value"},
            {"quantity", "value"},
            {{"speed_gain", FormatFigure(translation.speedGain, Figure::SpeedGain)},
             {"new_set_point", SetPointText(translation.newControl, unit)},
             {"new_inlet_pressure_" + name, Pressure(point.inletGaugeDyn, unit)},
             {"new_outlet_flow_mL_min", FormatFigure(point.outletFlowMlMin, Figure::Flow)},
             {"new_velocity_cm_s", FormatFigure(point.averageVelocityCmS, Figure::Velocity)},
             {"new_holdup_min", FormatFigure(point.holdupTimeMin, Figure::HoldupTime)},
             {"original_holdup_min",
              FormatFigure(translation.originalPoint.holdupTimeMin, Figure::HoldupTime)},
             {"original_run_min", FormatFigure(translation.originalRunMin, Figure::Minutes)},
             {"new_run_min", FormatFigure(translation.newRunMin, Figure::Minutes)},
             {"original_phase_ratio", PhaseRatioText(translation.originalPhaseRatio)},
             {"new_phase_ratio", PhaseRatioText(translation.newPhaseRatio)},
             {"phase_ratios_differ", translation.phaseRatiosDiffer ? "true" : "false"}}};
}

OutputTable ProgramSegments(const TemperatureProgram& program) {
    OutputTable table{
        {"segment", "rate_C_min", "final_temp_C", "hold_min"},
        {"segment", "rate, C/min", "final, C", "hold, min"},
        {{"initial", "", FormatFigure(program.initialTempC, Figure::ProgramTemperature),
          FormatFigure(program.initialHoldMin, Figure::Minutes)}}};
    int number = 0;
    for (const OvenRamp& ramp : program.ramps) {
        table.rows.push_back({"ramp " + std::to_string(++number),
                              FormatFigure(ramp.rateCPerMin, Figure::Rate),
                              FormatFigure(ramp.finalTempC, Figure::ProgramTemperature),
                              FormatFigure(ramp.holdMin, Figure::Minutes)});
    }
    return table;
}

}  // namespace ostrel::cli
