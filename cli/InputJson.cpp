/*
 * Writes the inputs of a run back as JSON objects with the unit in the key names, so that a result
 * records what it was computed from. Pressures are held in dyn/cm2 and leave in kPa. Where a
 * setting can take several forms, each form keeps its key and those not in use are null, so a
 * reader finds the same keys in each document.
 */
#include "InputJson.h"

#include <vector>

#include "JsonText.h"
#include "flow/PressureUnit.h"

namespace ostrel::cli {

namespace {

// For example, 1013250 dyn/cm2 is written as 101.325.
std::string KpaJson(double dyn) {
    return JsonNumber(dyn / PressureUnitFactor(PressureUnit::Kpa));
}

// The value when mode is the control's, else null.
std::string ValueIf(const CarrierControl& control, ControlMode mode, double value) {
    return control.mode == mode ? JsonNumber(value) : "null";
}

std::string CriterionName(TranslationCriterion criterion) {
    switch (criterion) {
        case TranslationCriterion::SpeedGain:
            return "gain";
        case TranslationCriterion::InletPressure:
            return "inlet_pressure";
        case TranslationCriterion::Flow:
            return "flow";
        case TranslationCriterion::Velocity:
            return "velocity";
        // Leaves the switch for the shared return below, so a value outside the enumeration would
        // also read "lock".
        case TranslationCriterion::LockRetention:
            break;
    }
    return "lock";
}

std::string ValueIf(const TranslationRequest& request, TranslationCriterion criterion,
                    double value) {
    return request.criterion == criterion ? JsonNumber(value) : "null";
}

}  // namespace

std::string ColumnJson(const ColumnSetup& setup, const std::string& gasFormula) {
    return JsonObject({{"gas", JsonString(gasFormula)},
                       {"length_m", JsonNumber(setup.lengthM)},
                       {"inner_diameter_mm", JsonNumber(setup.innerDiameterMm)},
                       {"film_um", JsonNumber(setup.filmUm)},
                       {"outlet_pressure_abs_kPa", KpaJson(setup.outletAbsDyn)},
                       {"inlet_temp_C", JsonNumber(setup.inletTempC)}});
}

std::string ControlJson(const CarrierControl& control) {
    // Converted whatever the mode is, but meaningful only for constant pressure; in the other
    // modes ValueIf drops it and prints null.
    const double kpa = control.setPoint / PressureUnitFactor(PressureUnit::Kpa);
    return JsonObject(
        {{"inlet_pressure_kPa", ValueIf(control, ControlMode::ConstantPressure, kpa)},
         {"outlet_flow_mL_min_25C_1atm",
          ValueIf(control, ControlMode::ConstantFlow, control.setPoint)},
         {"velocity_cm_s", ValueIf(control, ControlMode::ConstantVelocity, control.setPoint)}});
}

std::string ProgramJson(const TemperatureProgram& program) {
    // Ramps keep the order in which they run; a program without any gives an empty array.
    std::vector<std::string> ramps;
    for (const OvenRamp& ramp : program.ramps) {
        ramps.push_back(JsonObject({{"rate_C_min", JsonNumber(ramp.rateCPerMin)},
                                    {"final_temp_C", JsonNumber(ramp.finalTempC)},
                                    {"hold_min", JsonNumber(ramp.holdMin)}}));
    }
    return JsonObject({{"initial_temp_C", JsonNumber(program.initialTempC)},
                       {"initial_hold_min", JsonNumber(program.initialHoldMin)},
                       {"ramps", JsonArray(ramps)}});
}

std::string StepJson(const TableStep& step) {
    // Exactly one of the two keys gets the number: a step of 10 degrees gives "min" null and "C"
    // 10.
    const bool minutes = step.kind == StepKind::Minutes;
    return JsonObject({{"min", minutes ? JsonNumber(step.size) : "null"},
                       {"C", minutes ? "null" : JsonNumber(step.size)}});
}

// The inlet limit is a gauge pressure, unlike the column's outlet, which is absolute. The phase
// limit is optional and becomes null when none is set.
std::string LimitsJson(const WarningLimits& limits) {
    return JsonObject(
        {{"max_inlet_pressure_kPa", KpaJson(limits.inletLimitGaugeDyn)},
         {"max_oven_rate_C_min", JsonNumber(limits.maxOvenRateCPerMin)},
         {"max_oven_temp_C", JsonNumber(limits.maxOvenTempC)},
         {"phase_limit_C", limits.phaseLimitC ? JsonNumber(*limits.phaseLimitC) : "null"}});
}

std::string CriterionJson(const TranslationRequest& request) {
    using enum TranslationCriterion;
    // As in ControlJson, the division makes sense only when the criterion is an inlet pressure.
    // With a lock, all four figures are null and the criterion name alone carries the choice.
    const double kpa = request.value / PressureUnitFactor(PressureUnit::Kpa);
    return JsonObject({{"criterion", JsonString(CriterionName(request.criterion))},
                       {"gain", ValueIf(request, SpeedGain, request.value)},
                       {"inlet_pressure_kPa", ValueIf(request, InletPressure, kpa)},
                       {"outlet_flow_mL_min_25C_1atm", ValueIf(request, Flow, request.value)},
                       {"velocity_cm_s", ValueIf(request, Velocity, request.value)}});
}

}  // namespace ostrel::cli
