/*
 * Picks the number of decimals from the kind of figure, and for pressures from the unit, then
 * formats the value with it.
 */
#include "FigurePrecision.h"

#include "NumberText.h"

namespace ostrel {

int FigureDecimals(Figure figure, PressureUnit unit) {
    switch (figure) {
        case Figure::ColumnTemperature:
            return 0;
        case Figure::ColumnLength:
        case Figure::ProgramTemperature:
        case Figure::Velocity:
        case Figure::SplitRatio:
        case Figure::PhaseRatio:
            return 1;
        case Figure::InnerDiameter:
        case Figure::FilmThickness:
        case Figure::Minutes:
        case Figure::Rate:
            return 2;
        case Figure::Flow:
        case Figure::HoldupTime:
            return 3;
        case Figure::SpeedGain:
            return 4;
        case Figure::Pressure:
            break;
    }
    // Only Pressure gets here: 1.5 bar is shown as 1.500 and 150 kPa as 150.0.
    return unit == PressureUnit::Bar || unit == PressureUnit::KgfPerCm2 ? 3 : 1;
}

std::string FormatFigure(double value, Figure figure, PressureUnit unit) {
    return FormatFixed(value, FigureDecimals(figure, unit));
}

}  // namespace ostrel
