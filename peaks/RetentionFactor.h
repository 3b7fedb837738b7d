#pragma once

namespace ostrel {

// K-centric retention parameters of one compound on one stationary phase, as published:
// characteristic temperature and thermal constant in degrees C (the constant is a temperature
// difference), heat-capacity change J/(mol K), and the film ratio df/d of the column they were
// measured on.
struct RetentionParameters {
    double tcharC = 0;
    double thetacharC = 0;
    double deltaCpJMolK = 0;
    double phi0 = 0;
};

// Molar gas constant, J/(mol K).
inline constexpr double kGasConstant = 8.31446261815324;

// Retention factor at tempC on a column of film ratio filmRatio = df/d.
double RetentionFactor(const RetentionParameters& parameters, double filmRatio, double tempC);

// The same as k = scale exp(slope (tchar / T - 1) + heatTerm (ln T - ln tchar)), T and tchar in
// kelvin: the form to evaluate at many temperatures, one logarithm of T serving every compound
// and the viscosity.
struct RetentionCurve {
    double scale = 0;
    double slope = 0;
    double heatTerm = 0;
    double tcharK = 0;
    double logTchar = 0;
};

RetentionCurve RetentionCurveOf(const RetentionParameters& parameters, double filmRatio);

double RetentionFactorAt(const RetentionCurve& curve, double kelvin, double logKelvin);

}  // namespace ostrel
