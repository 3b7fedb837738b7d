/*
 * Ties each listed field's text in ColumnState to its number and to the id of its edit control, so
 * a test can walk all of them in one loop instead of naming them one by one. The table stores
 * pointers to members and no values, so it works with whichever ColumnState object a test
 * supplies.
 */
#pragma once

#include <array>
#include <string>

#include "calculator/ColumnState.h"

namespace ostrel::testing {

// For a given state, state.*field.text reads or sets the text and state.*field.value the number.
// The name can label a failure.
struct FieldOfState {
    const char* name;
    std::string ColumnState::*text;
    double ColumnState::*value;
    // The control id must belong to the same quantity as the two members, or a loop would compare
    // one field with another's edit.
    int editId;
};

// The thirteen fields in the order the dialog exchanges them.
inline const std::array<FieldOfState, 13> kFieldsOfState = {{
    {"columnLength", &ColumnState::columnLengthText, &ColumnState::columnLengthM, 1054},
    {"innerDiameter", &ColumnState::innerDiameterText, &ColumnState::innerDiameterMm, 1055},
    {"filmThickness", &ColumnState::filmThicknessText, &ColumnState::filmThicknessUm, 1050},
    {"columnTemperature", &ColumnState::columnTemperatureText, &ColumnState::columnTemperatureC,
     1016},
    {"inletPressure", &ColumnState::inletPressureText, &ColumnState::inletPressureInUnit, 1018},
    {"outletFlow", &ColumnState::outletFlowText, &ColumnState::outletFlowMlMin, 1020},
    {"averageVelocity", &ColumnState::averageVelocityText, &ColumnState::averageVelocityCmS, 1022},
    {"outletPressure", &ColumnState::outletPressureText, &ColumnState::outletPressureInUnit, 1024},
    {"splitFlow", &ColumnState::splitFlowText, &ColumnState::splitFlowMlMin, 1032},
    {"splitRatio", &ColumnState::splitRatioText, &ColumnState::splitRatio, 1031},
    {"holdupTime", &ColumnState::holdupTimeText, &ColumnState::holdupTimeMin, 1030},
    {"inletTemperature", &ColumnState::inletTemperatureText, &ColumnState::inletTemperatureC, 1029},
    {"inletFlow", &ColumnState::inletFlowText, &ColumnState::inletFlowMlMin, 1052},
}};

}  // namespace ostrel::testing
