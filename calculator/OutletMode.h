#pragma once

namespace ostrel {

// The outlet pressure choice: the checked radio button of the outlet group.
enum class OutletMode { OneAtmosphere, Vacuum, Other };

}  // namespace ostrel
