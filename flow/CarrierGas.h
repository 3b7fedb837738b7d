#pragma once

namespace ostrel {

// One carrier gas. Viscosity law: eta = viscosityCoefficient * T^viscosityExponent micropoise,
// T in kelvin. Velocities in cm/s.
struct CarrierGas {
    int nameId = 0;  // string id of the display name
    double viscosityExponent = 0;
    double viscosityCoefficient = 0;
    double optimumVelocityMin = 0;
    double optimumVelocityMax = 0;
};

}  // namespace ostrel
