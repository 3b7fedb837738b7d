#pragma once

namespace ostrel {

// Root of residual(x) by the secant method, started from the unevaluated point (0, -target)
// and x = start, with at most maxEvaluations calls of residual. Only an exact hit, two equal
// residuals or two equal points stop it early; when the calls run out the last secant point is
// returned unevaluated.
template <typename Residual>
double FindRootByCappedSecant(double target, double start, int maxEvaluations,
                              Residual&& residual) {
    double previousPoint = 0;
    double previousResidual = -target;
    double point = start;
    for (int evaluations = 0; evaluations < maxEvaluations; ++evaluations) {
        const double value = residual(point);
        if (value == 0 || value == previousResidual || point == previousPoint) {
            return point;
        }
        const double next = point - ((previousPoint - point) * value) / (previousResidual - value);
        previousPoint = point;
        previousResidual = value;
        point = next;
    }
    return point;
}

}  // namespace ostrel
