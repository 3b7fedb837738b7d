#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace ostrel {

// N smooth functions of one variable on [start, end] as Chebyshev series of one degree, fitted
// at the Chebyshev-Lobatto points. A fit is accepted only when the series meets each function
// at the midway points, which the fit has not seen, within relativeTolerance of that
// function's largest magnitude: the error is measured, not assumed.
template <std::size_t N>
class ChebyshevSeries {
public:
    using Values = std::array<double, N>;

    // The lowest degree of the doubling 8, 16, 32, ... up to maxDegree that meets the
    // tolerance; none when even maxDegree does not (a kink, a jump, a function not finite).
    template <typename Function>
    static std::optional<ChebyshevSeries> Fit(Function&& f, double start, double end,
                                              double relativeTolerance, int maxDegree) {
        ChebyshevSeries series(start, end);
        std::vector<Values> values;
        for (int j = 0; j <= kFirstDegree; ++j) {
            values.push_back(f(series.PointAt(std::numbers::pi * j / kFirstDegree)));
        }
        for (int degree = kFirstDegree; degree <= maxDegree; degree *= 2) {
            series.coefficients = CoefficientsOf(values);
            std::vector<Values> midway;
            for (int j = 0; j < degree; ++j) {
                midway.push_back(f(series.PointAt(std::numbers::pi * (2 * j + 1) / (2 * degree))));
            }
            if (series.Meets(values, midway, relativeTolerance)) {
                return series;
            }
            values = Interleave(values, midway);
        }
        return std::nullopt;
    }

    Values At(double x) const {
        const double u = std::clamp((2 * x - start - end) * inverseSpan, -1.0, 1.0);
        return ClenshawAt(u, std::make_index_sequence<N>{});
    }

    int Degree() const { return static_cast<int>(coefficients.size()) - 1; }

    // The series of the functions' derivatives on the same interval, of one degree less, by the
    // recurrence c'(k-1) = c'(k+1) + 2 k c(k), in the variable x.
    ChebyshevSeries Derivative() const {
        ChebyshevSeries derivative(start, end);
        const std::size_t n = coefficients.size();
        derivative.coefficients.assign(std::max<std::size_t>(n - 1, 1), Values{});
        for (std::size_t k = n - 1; k > 0; --k) {
            for (std::size_t i = 0; i < N; ++i) {
                const double above = k + 1 < n - 1 ? derivative.coefficients[k + 1][i] : 0;
                derivative.coefficients[k - 1][i] =
                    above + 2 * static_cast<double>(k) * coefficients[k][i];
            }
        }
        // The recurrence gives twice the constant term, and u = (2x - start - end) / span.
        for (std::size_t i = 0; i < N; ++i) {
            derivative.coefficients[0][i] /= 2;
        }
        for (Values& c : derivative.coefficients) {
            for (double& value : c) {
                value *= 2 * inverseSpan;
            }
        }
        return derivative;
    }

private:
    static constexpr int kFirstDegree = 8;

    ChebyshevSeries(double start, double end)
        : start(start), end(end), inverseSpan(end > start ? 1 / (end - start) : 0) {}

    // Clenshaw's recurrence, written out per function so that its terms stay in registers.
    template <std::size_t... I>
    Values ClenshawAt(double u, std::index_sequence<I...>) const {
        Values later{};
        Values latest{};
        for (std::size_t k = coefficients.size() - 1; k > 0; --k) {
            const Values& c = coefficients[k];
            ((later[I] = std::exchange(latest[I], c[I] + 2 * u * latest[I] - later[I])), ...);
        }
        return {(coefficients[0][I] + u * latest[I] - later[I])...};
    }

    double PointAt(double angle) const {
        return 0.5 * (start + end) + 0.5 * (end - start) * std::cos(angle);
    }

    // The discrete cosine transform of the values at cos(pi j / n), j = 0..n.
    static std::vector<Values> CoefficientsOf(const std::vector<Values>& values) {
        const std::size_t n = values.size() - 1;
        std::vector<double> cosines(2 * n);
        for (std::size_t m = 0; m < 2 * n; ++m) {
            cosines[m] = std::cos(std::numbers::pi * static_cast<double>(m) / n);
        }
        std::vector<Values> out(n + 1, Values{});
        for (std::size_t k = 0; k <= n; ++k) {
            for (std::size_t j = 0; j <= n; ++j) {
                const double weight = (j == 0 || j == n) ? 0.5 : 1.0;
                for (std::size_t i = 0; i < N; ++i) {
                    out[k][i] += weight * values[j][i] * cosines[(j * k) % (2 * n)];
                }
            }
            const double scale = (k == 0 || k == n) ? 1.0 / n : 2.0 / n;
            for (double& c : out[k]) {
                c *= scale;
            }
        }
        return out;
    }

    bool Meets(const std::vector<Values>& values, const std::vector<Values>& midway,
               double relativeTolerance) const {
        const std::size_t degree = midway.size();
        for (std::size_t i = 0; i < N; ++i) {
            double largest = 0;
            for (const Values& v : values) {
                largest = std::max(largest, std::abs(v[i]));
            }
            for (std::size_t j = 0; j < degree; ++j) {
                const double angle = std::numbers::pi * (2 * j + 1) / (2 * degree);
                const double error = std::abs(At(PointAt(angle))[i] - midway[j][i]);
                // Written so that a NaN anywhere fails the fit.
                if (!(error <= relativeTolerance * largest)) {
                    return false;
                }
            }
        }
        return true;
    }

    static std::vector<Values> Interleave(const std::vector<Values>& even,
                                          const std::vector<Values>& odd) {
        std::vector<Values> out;
        for (std::size_t j = 0; j < odd.size(); ++j) {
            out.push_back(even[j]);
            out.push_back(odd[j]);
        }
        out.push_back(even.back());
        return out;
    }

    double start;
    double end;
    double inverseSpan;
    std::vector<Values> coefficients;
};

}  // namespace ostrel
