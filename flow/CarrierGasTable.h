#pragma once

#include "CarrierGas.h"

namespace ostrel {

// The four built-in gases, in the order of the gas list: helium, hydrogen, nitrogen,
// argon/methane. Callers test a position against Count() before they read it.
class CarrierGasTable {
public:
    static constexpr int Count() { return 4; }
    static const CarrierGas& Entry(int position);
    static bool Contains(int position) { return position >= 0 && position < Count(); }
};

}  // namespace ostrel
