#pragma once

#include <string>

#include "flow/PressureUnit.h"

// How many decimals each kind of figure is shown with, wherever it is shown: the calculator, the
// oven program windows and ostrel-cli's tables print the same digits for the same value because
// they all ask here.
namespace ostrel {

enum class Figure {
    ColumnLength,        // m
    InnerDiameter,       // mm
    FilmThickness,       // um
    ColumnTemperature,   // degrees C, the calculator's whole degrees
    ProgramTemperature,  // degrees C of an oven program and its table
    Pressure,            // in the display unit
    Flow,                // mL/min
    Velocity,            // cm/s
    HoldupTime,          // min
    SplitRatio,
    Minutes,  // times and holds of an oven program
    Rate,     // degrees C/min
    SpeedGain,
    PhaseRatio,
};

// Pressures: 1 in kPa and psi, 3 in bar and kgf/cm2; every other figure ignores unit.
int FigureDecimals(Figure figure, PressureUnit unit = PressureUnit::Kpa);

// value at its figure's precision, '.' as the decimal separator whatever the locale.
std::string FormatFigure(double value, Figure figure, PressureUnit unit = PressureUnit::Kpa);

}  // namespace ostrel
