#pragma once

#include <optional>
#include <vector>

#include "CarrierSchedule.h"
#include "PeakRun.h"
#include "numerics/ChebyshevSeries.h"

namespace ostrel {

// The carrier at one moment, with the logarithm of the oven temperature in kelvin, which the
// retention factors need too.
struct CarrierMoment {
    FlowState flow;
    double logKelvin = 0;
    // The inlet pressure's rate of change, dyn/cm^2/s, on the stretch that holds the moment.
    double inletDynPerS = 0;
};

// The carrier of a run over time, for the many moments a simulation asks about. It changes only
// with time, never with the compound, so what can be is worked out once per run, stretch by
// stretch of the oven program between two changes of course. On each stretch the temperature
// changes linearly, and so does a set inlet pressure; the viscosity follows with the logarithm
// of the temperature. Where the inlet pressure is solved for a set flow or velocity, a
// Chebyshev series in time stands for it and the viscosity on each stretch, or on each of the
// pieces a stretch is halved into where one series of modest degree would not do, meeting them to
// 1e-4 of the relative error the integration allows a step, so that no retention time or width
// moves by it. A stretch that these forms do not follow is worked out directly.
class CarrierPath {
public:
    // The run is assumed checked; the path ends at endS, after the program.
    CarrierPath(const PeakRun& run, double endS);

    // The carrier at timeS, as seen from the stretch that ends at stretchEndS: at a change of
    // course, with that stretch's rates. Before the start and after the end, the carrier there.
    CarrierMoment At(double timeS, double stretchEndS) const;

    // The ends of the stretches, seconds, increasing; the last is the path's end.
    const std::vector<double>& StretchEndsS() const { return stretchEndsS; }

private:
    // The inlet pressure and the viscosity.
    using Series = ChebyshevSeries<2>;

    // A stretch, or a piece of one where a series of modest degree does not follow the whole.
    struct Piece {
        double startS = 0;
        double endS = 0;
        double startTempC = 0;
        double tempCPerS = 0;
        // Under a set pressure.
        double startInletDyn = 0;
        double inletDynPerS = 0;
        // Under a set flow or velocity, with the series of its rates.
        std::optional<Series> series;
        std::optional<Series> rates;
        // Neither form follows the carrier.
        bool direct = false;
    };

    // The piece from startS to endS, or its halves, each halved at most halvings times more.
    void AppendPieces(double startS, double endS, int halvings);
    Piece PieceOf(double startS, double endS) const;
    bool FollowsMidway(const Piece& piece) const;
    const Piece& PieceAt(double timeS, double stretchEndS) const;
    CarrierMoment OnPiece(const Piece& piece, double timeS) const;
    CarrierMoment Directly(const Piece& piece, double timeS) const;

    const PeakRun& run;
    std::optional<ViscosityCurve> viscosity;
    std::vector<double> stretchEndsS;
    std::vector<double> pieceEndsS;
    std::vector<Piece> pieces;
};

}  // namespace ostrel
