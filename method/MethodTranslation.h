#pragma once

#include <optional>

#include "ColumnPoint.h"
#include "ColumnSetup.h"
#include "InputError.h"
#include "TemperatureProgram.h"

// Moving a method to another column, gas or outlet with its separation kept. The holdup time
// at the initial temperature is the time unit: speed gain G = tM / tM'; ramp rates are
// multiplied by G, holds divided by G, temperatures kept.
namespace ostrel {

// What fixes the new column's carrier at the initial temperature: a speed gain, G = 1
// (retention times kept), or an inlet pressure (dyn/cm^2 gauge), flow (mL/min) or velocity
// (cm/s) of the new column.
enum class TranslationCriterion { SpeedGain, LockRetention, InletPressure, Flow, Velocity };

struct TranslationRequest {
    ColumnSetup original;
    CarrierControl originalControl;
    TemperatureProgram program;
    ColumnSetup translated;
    TranslationCriterion criterion = TranslationCriterion::LockRetention;
    double value = 0;  // the criterion's gain, pressure, flow or velocity; unused for locking
};

struct MethodTranslation {
    double speedGain = 1;
    ColumnPoint originalPoint;  // both at the initial temperature
    ColumnPoint newPoint;
    CarrierControl newControl;  // in the original control's mode
    TemperatureProgram program;
    double originalRunMin = 0;
    double newRunMin = 0;
    std::optional<double> originalPhaseRatio;  // none for a column without film
    std::optional<double> newPhaseRatio;
    bool phaseRatiosDiffer = false;  // by more than kPhaseRatioTolerance: elution order may change
};

// Relative difference of the phase ratios above which a translation warns.
inline constexpr double kPhaseRatioTolerance = 0.01;

Outcome<MethodTranslation> TranslateMethod(const TranslationRequest& request);

// The program run speedGain times faster: rates times G, holds divided by G.
TemperatureProgram ScaleProgram(const TemperatureProgram& program, double speedGain);

}  // namespace ostrel
