#pragma once

#include <optional>
#include <vector>

#include "CarrierSchedule.h"
#include "ChebyshevSeries.h"
#include "PeakRun.h"

namespace ostrel {

// The carrier of a run over time, for the many moments a simulation asks about. It changes only
// with time, never with the compound, so it is worked out once per run: on each stretch of the
// oven program between two changes of course it is smooth, and where the inlet pressure is
// solved for a set flow or velocity a Chebyshev series in time stands for it there. The series
// meet the carrier to 1e-4 of the relative error the integration allows a step, so no retention
// time or width moves by them; a set pressure, and a stretch no series of modest degree can
// follow to that, are worked out directly at every moment.
class CarrierPath {
public:
    // The run is assumed checked; the path ends at endS, after the program.
    CarrierPath(const PeakRun& run, double endS);

    // The carrier at timeS; before the start and after the end, the carrier there.
    FlowState At(double timeS) const;

    // The ends of the stretches, seconds, increasing; the last is the path's end.
    const std::vector<double>& StretchEndsS() const { return stretchEndsS; }

private:
    // The oven temperature, inlet pressure and viscosity.
    using Series = ChebyshevSeries<3>;

    // The series of the stretch that holds timeS; none to work the carrier out directly.
    const Series* SeriesAt(double timeS) const;

    const PeakRun& run;
    std::vector<double> stretchEndsS;
    // One per stretch, none where the carrier is worked out directly; empty under a set
    // pressure.
    std::vector<std::optional<Series>> stretches;
};

}  // namespace ostrel
