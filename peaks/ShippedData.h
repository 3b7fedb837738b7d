#pragma once

#include <string_view>

namespace ostrel {

// The text of the files in peaks/data, built into the program.
std::string_view Leppert2020bParametersText();
std::string_view Blumberg2017ParametersText();
std::string_view Leppert2023ParametersText();
std::string_view CompoundFormulasText();

}  // namespace ostrel
