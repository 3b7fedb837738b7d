/*
 * Builds the marker's text from resource formats filled with already formatted figures. MarkerText
 * writes the heading and calls ModeLine once for each control mode, so both lines share one format
 * and one pressure unit.
 */
#include "MarkerText.h"

#include "MethodTexts.h"
#include "MethodWindowControls.h"
#include "display/FigurePrecision.h"
#include "ids/MethodWindowIds.h"

namespace ostrel {

namespace {

using namespace method_ids;

std::string ModeLine(const MethodWindowControls& controls, PressureUnit unit, int modeNameId,
                     const ColumnPoint& point) {
    // The order of the arguments is the contract with the resource string: %1 is the mode's name,
    // %3 the pressure unit, %6 the holdup time.
    return FillPlaceholders(
        controls.LoadString(kMarkerFigures),
        {controls.LoadString(modeNameId),
         FormatFigure(point.inletGaugeDyn / PressureUnitFactor(unit), Figure::Pressure, unit),
         PressureUnitName(controls, unit), FormatFigure(point.outletFlowMlMin, Figure::Flow),
         FormatFigure(point.averageVelocityCmS, Figure::Velocity),
         FormatFigure(point.holdupTimeMin, Figure::HoldupTime)});
}

}  // namespace

// Time and oven temperature come from pressureRow alone, so flowRow must belong to the same
// moment.
std::string MarkerText(const MethodWindowControls& controls, PressureUnit unit,
                       const ProgramRow& pressureRow, const ProgramRow& flowRow) {
    return FillPlaceholders(
               controls.LoadString(kMarkerAt),
               {FormatFigure(pressureRow.timeMin, Figure::Minutes),
                FormatFigure(pressureRow.point.ovenTempC, Figure::ProgramTemperature)}) +
           '\n' + ModeLine(controls, unit, kConstantPressure, pressureRow.point) + '\n' +
           ModeLine(controls, unit, kConstantFlow, flowRow.point);
}

}  // namespace ostrel
