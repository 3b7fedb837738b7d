#pragma once

#include <array>
#include <string>

#include "calculator/ColumnState.h"

namespace ostrel::testing {

struct FieldOfState {
    const char* name;
    std::string ColumnState::*text;
    double ColumnState::*value;
    int editId;
};

// The thirteen fields in the order the dialog exchanges them.
inline const std::array<FieldOfState, 13> kFieldsOfState = {{
    {"columnLength", &ColumnState::columnLengthText, &ColumnState::columnLength, 1054},
    {"innerDiameter", &ColumnState::innerDiameterText, &ColumnState::innerDiameter, 1055},
    {"filmThickness", &ColumnState::filmThicknessText, &ColumnState::filmThickness, 1050},
    {"columnTemperature", &ColumnState::columnTemperatureText, &ColumnState::columnTemperature,
     1016},
    {"inletPressure", &ColumnState::inletPressureText, &ColumnState::inletPressure, 1018},
    {"outletFlow", &ColumnState::outletFlowText, &ColumnState::outletFlow, 1020},
    {"averageVelocity", &ColumnState::averageVelocityText, &ColumnState::averageVelocity, 1022},
    {"outletPressure", &ColumnState::outletPressureText, &ColumnState::outletPressure, 1024},
    {"splitFlow", &ColumnState::splitFlowText, &ColumnState::splitFlow, 1032},
    {"splitRatio", &ColumnState::splitRatioText, &ColumnState::splitRatio, 1031},
    {"holdupTime", &ColumnState::holdupTimeText, &ColumnState::holdupTime, 1030},
    {"inletTemperature", &ColumnState::inletTemperatureText, &ColumnState::inletTemperature, 1029},
    {"inletFlow", &ColumnState::inletFlowText, &ColumnState::inletFlow, 1052},
}};

}  // namespace ostrel::testing
