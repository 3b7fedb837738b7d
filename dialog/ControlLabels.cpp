#include "ControlLabels.h"

#include <array>
#include <utility>

namespace ostrel {

namespace {

// {control, label}: each main quantity's slider, edit and spin share its row's label.
constexpr std::array<std::pair<int, int>, 29> kLabels{{
    {1002, 1033}, {1054, 1033}, {1011, 1033},  // column length
    {1003, 1034}, {1055, 1034}, {1013, 1034},  // inner diameter
    {1049, 1056}, {1050, 1056}, {1051, 1056},  // film thickness
    {1004, 1035}, {1016, 1035}, {1015, 1035},  // column temperature
    {1005, 1037}, {1018, 1037}, {1017, 1037},  // inlet pressure
    {1007, 1038}, {1020, 1038}, {1019, 1038},  // outlet flow
    {1008, 1039}, {1022, 1039}, {1021, 1039},  // average velocity
    {1009, 1040}, {1024, 1040}, {1023, 1040},  // outlet pressure
    {1032, 1057}, {1031, 1058}, {1030, 1059},  // split flow, split ratio, holdup time
    {1029, 1060}, {1052, 1061},                // inlet temperature, inlet flow
}};

}  // namespace

int LabelOf(int controlId) {
    for (const auto& [control, label] : kLabels) {
        if (control == controlId) return label;
    }
    return -1;
}

}  // namespace ostrel
