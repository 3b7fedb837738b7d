#pragma once

namespace ostrel {

// The outlet pressure choice. Not stored: the checked radio button is the mode.
enum class OutletMode { OneAtmosphere, Vacuum, Other };

}  // namespace ostrel
