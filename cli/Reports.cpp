#include "Reports.h"

#include "QuantityText.h"

namespace ostrel::cli {

namespace {

// The calculator's decimals for each kind of figure.
constexpr int kFlowDecimals = 3;
constexpr int kVelocityDecimals = 1;
constexpr int kHoldupDecimals = 3;
constexpr int kTemperatureDecimals = 0;
constexpr int kProgramTemperatureDecimals = 1;
constexpr int kMinutesDecimals = 2;
constexpr int kGainDecimals = 4;
constexpr int kPhaseRatioDecimals = 1;

int PressureDecimals(PressureUnit unit) {
    return unit == PressureUnit::Bar || unit == PressureUnit::KgfPerCm2 ? 3 : 1;
}

std::string Pressure(double dyn, PressureUnit unit) {
    return FormatFixed(dyn / PressureUnitFactor(unit), PressureDecimals(unit));
}

std::vector<std::string> FigureCells(const ColumnPoint& point, PressureUnit unit) {
    return {Pressure(point.inletGaugeDyn, unit), FormatFixed(point.outletFlowMlMin, kFlowDecimals),
            FormatFixed(point.averageVelocityCmS, kVelocityDecimals),
            FormatFixed(point.holdupTimeMin, kHoldupDecimals),
            FormatFixed(point.inletFlowMlMin, kFlowDecimals)};
}

OutputTable FigureColumns(PressureUnit unit) {
    const std::string name = PressureUnitName(unit);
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
    return ratio ? FormatFixed(*ratio, kPhaseRatioDecimals) : "none";
}

std::string SetPointText(const CarrierControl& control, PressureUnit unit) {
    switch (control.mode) {
        case ControlMode::ConstantFlow:
            return FormatFixed(control.setPoint, kFlowDecimals) + " mL/min";
        case ControlMode::ConstantVelocity:
            return FormatFixed(control.setPoint, kVelocityDecimals) + " cm/s";
        case ControlMode::ConstantPressure:
            break;
    }
    return Pressure(control.setPoint, unit) + " " + PressureUnitName(unit);
}

}  // namespace

OutputTable PointReport(const ColumnPoint& point, double outletAbs, PressureUnit unit) {
    OutputTable table = FigureColumns(unit);
    const std::string name = PressureUnitName(unit);
    Prepend(table.keys, {std::string("oven_temp_C"), "outlet_pressure_" + name});
    Prepend(table.headers, {std::string("oven, C"), "outlet, " + name});
    std::vector<std::string> cells = FigureCells(point, unit);
    Prepend(cells, {FormatFixed(point.ovenTempC, kTemperatureDecimals), Pressure(outletAbs, unit)});
    table.rows.push_back(cells);
    return table;
}

OutputTable ProgramReport(const std::vector<ProgramRow>& rows, PressureUnit unit) {
    OutputTable table = FigureColumns(unit);
    Prepend(table.keys, {std::string("time_min"), std::string("oven_temp_C")});
    Prepend(table.headers, {std::string("time, min"), std::string("oven, C")});
    for (const ProgramRow& row : rows) {
        std::vector<std::string> cells = FigureCells(row.point, unit);
        Prepend(cells, {FormatFixed(row.timeMin, kMinutesDecimals),
                        FormatFixed(row.point.ovenTempC, kProgramTemperatureDecimals)});
        table.rows.push_back(cells);
    }
    return table;
}

OutputTable TranslationSummary(const MethodTranslation& translation, PressureUnit unit) {
    const ColumnPoint& point = translation.newPoint;
    const std::string name = PressureUnitName(unit);
    return {{"quantity", "value"},
            {"quantity", "value"},
            {{"speed_gain", FormatFixed(translation.speedGain, kGainDecimals)},
             {"new_set_point", SetPointText(translation.newControl, unit)},
             {"new_inlet_pressure_" + name, Pressure(point.inletGaugeDyn, unit)},
             {"new_outlet_flow_mL_min", FormatFixed(point.outletFlowMlMin, kFlowDecimals)},
             {"new_velocity_cm_s", FormatFixed(point.averageVelocityCmS, kVelocityDecimals)},
             {"new_holdup_min", FormatFixed(point.holdupTimeMin, kHoldupDecimals)},
             {"original_holdup_min",
              FormatFixed(translation.originalPoint.holdupTimeMin, kHoldupDecimals)},
             {"original_run_min", FormatFixed(translation.originalRunMin, kMinutesDecimals)},
             {"new_run_min", FormatFixed(translation.newRunMin, kMinutesDecimals)},
             {"original_phase_ratio", PhaseRatioText(translation.originalPhaseRatio)},
             {"new_phase_ratio", PhaseRatioText(translation.newPhaseRatio)},
             {"phase_ratios_differ", translation.phaseRatiosDiffer ? "true" : "false"}}};
}

OutputTable ProgramSegments(const TemperatureProgram& program) {
    OutputTable table{
        {"segment", "rate_C_min", "final_temp_C", "hold_min"},
        {"segment", "rate, C/min", "final, C", "hold, min"},
        {{"initial", "", FormatFixed(program.initialTempC, kProgramTemperatureDecimals),
          FormatFixed(program.initialHoldMin, kMinutesDecimals)}}};
    int number = 0;
    for (const OvenRamp& ramp : program.ramps) {
        table.rows.push_back({"ramp " + std::to_string(++number),
                              FormatFixed(ramp.rateCPerMin, kMinutesDecimals),
                              FormatFixed(ramp.finalTempC, kProgramTemperatureDecimals),
                              FormatFixed(ramp.holdMin, kMinutesDecimals)});
    }
    return table;
}

}  // namespace ostrel::cli
