#pragma once

#include <string>

namespace ostrel {

// One carrier gas. Viscosity law: eta = viscosityCoefficient * T^viscosityExponent micropoise,
// T in kelvin. Velocities in cm/s.
struct CarrierGas {
    std::string name;  // empty for the built-in gases; the display name is string nameId
    bool flag = true;
    int nameId = 0;
    double viscosityExponent = 0;
    double viscosityCoefficient = 0;
    double optimumVelocityMin = 0;
    double optimumVelocityMax = 0;
};

}  // namespace ostrel
