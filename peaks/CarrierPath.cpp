#include "CarrierPath.h"

#include <algorithm>
#include <cmath>

#include "flow/Units.h"

namespace ostrel {

namespace {

// The series' error as a share of the error the integration allows a step.
constexpr double kShareOfStepTolerance = 1e-4;

// The degree of the series on one piece of a stretch: a stretch that needs more is halved,
// since the cost of a series grows with its degree and not with the number of pieces.
constexpr int kPieceDegree = 8;

// How many times a stretch may be halved; a stretch that still needs more is worked out
// directly.
constexpr int kMaxHalvings = 8;

// Step of the difference that gives the inlet pressure's rate where neither form follows the
// carrier, s: far below any change of the program and far above rounding of the time.
constexpr double kRateStepS = 1e-3;

// How closely a piece taken for linear must meet the carrier midway, relative.
constexpr double kLineTolerance = 1e-13;

// The program's changes of course and the end, seconds, increasing.
std::vector<double> StretchEnds(const TemperatureProgram& program, double endS) {
    std::vector<double> ends;
    for (const double timeMin : ProgramBreakpoints(program)) {
        const double timeS = timeMin * kSecondsPerMinute;
        if (timeS > 0 && timeS < endS) {
            ends.push_back(timeS);
        }
    }
    ends.push_back(endS);
    return ends;
}

bool Near(double value, double expected, double tolerance) {
    return std::abs(value - expected) <= tolerance * std::abs(expected);
}

}  // namespace

CarrierPath::CarrierPath(const PeakRun& run, double endS)
    : run(run),
      viscosity(ViscosityCurveOf(run.column.gas, run.viscosity)),
      stretchEndsS(StretchEnds(run.program, endS)) {
    double startS = 0;
    for (const double stretchEndS : stretchEndsS) {
        AppendPieces(startS, stretchEndS, kMaxHalvings);
        startS = stretchEndS;
    }
}

CarrierMoment CarrierPath::At(double timeS, double stretchEndS) const {
    const Piece& piece = PieceAt(timeS, stretchEndS);
    return piece.direct ? Directly(piece, timeS) : OnPiece(piece, timeS);
}

void CarrierPath::AppendPieces(double startS, double endS, int halvings) {
    const Piece piece = PieceOf(startS, endS);
    const bool seriesFailed = run.carrier.mode != ControlMode::ConstantPressure && !piece.series;
    if (seriesFailed && viscosity && halvings > 0) {
        const double midS = 0.5 * (startS + endS);
        AppendPieces(startS, midS, halvings - 1);
        AppendPieces(midS, endS, halvings - 1);
        return;
    }
    pieceEndsS.push_back(endS);
    pieces.push_back(piece);
}

CarrierPath::Piece CarrierPath::PieceOf(double startS, double endS) const {
    const FlowState start = FlowStateAt(run, startS / kSecondsPerMinute);
    const FlowState end = FlowStateAt(run, endS / kSecondsPerMinute);
    Piece piece{.startS = startS,
                .endS = endS,
                .startTempC = start.tempC,
                .tempCPerS = (end.tempC - start.tempC) / (endS - startS),
                .startInletDyn = start.inletAbsDyn,
                .inletDynPerS = (end.inletAbsDyn - start.inletAbsDyn) / (endS - startS),
                .series = std::nullopt,
                .rates = std::nullopt,
                .direct = false};
    if (run.carrier.mode != ControlMode::ConstantPressure) {
        const auto carrierAt = [this](double timeS) {
            const FlowState state = FlowStateAt(run, timeS / kSecondsPerMinute);
            return Series::Values{state.inletAbsDyn, state.viscosityPoise};
        };
        piece.series = Series::Fit(carrierAt, startS, endS,
                                   kShareOfStepTolerance * run.relativeTolerance, kPieceDegree);
        if (piece.series) {
            piece.rates = piece.series->Derivative();
        }
    }
    piece.direct = !viscosity || !(endS > startS) ||
                   (run.carrier.mode != ControlMode::ConstantPressure && !piece.series) ||
                   !FollowsMidway(piece);
    return piece;
}

// The temperature, and a set inlet pressure, change linearly on every stretch of a program, and
// so on every piece; checked midway all the same.
bool CarrierPath::FollowsMidway(const Piece& piece) const {
    const double midS = 0.5 * (piece.startS + piece.endS);
    const FlowState expected = FlowStateAt(run, midS / kSecondsPerMinute);
    const FlowState onPiece = OnPiece(piece, midS).flow;
    return Near(onPiece.tempC + kKelvinOffset, expected.tempC + kKelvinOffset, kLineTolerance) &&
           Near(onPiece.inletAbsDyn, expected.inletAbsDyn, kLineTolerance);
}

// Within the stretch, the piece that starts at a shared end; at and past the stretch's end, the
// piece that ends there or beyond.
const CarrierPath::Piece& CarrierPath::PieceAt(double timeS, double stretchEndS) const {
    const auto end = timeS < stretchEndS
                         ? std::upper_bound(pieceEndsS.begin(), pieceEndsS.end(), timeS)
                         : std::lower_bound(pieceEndsS.begin(), pieceEndsS.end(), timeS);
    return pieces[std::min<std::size_t>(end - pieceEndsS.begin(), pieces.size() - 1)];
}

CarrierMoment CarrierPath::OnPiece(const Piece& piece, double timeS) const {
    const double sinceS = std::clamp(timeS, piece.startS, piece.endS) - piece.startS;
    CarrierMoment moment;
    moment.flow.tempC = piece.startTempC + piece.tempCPerS * sinceS;
    moment.flow.outletAbsDyn = run.column.outletAbsDyn;
    const double kelvin = moment.flow.tempC + kKelvinOffset;
    moment.logKelvin = std::log(kelvin);
    if (piece.series) {
        const Series::Values values = piece.series->At(timeS);
        moment.flow.inletAbsDyn = values[0];
        moment.flow.viscosityPoise = values[1];
        moment.inletDynPerS = piece.rates->At(timeS)[0];
    } else {
        moment.flow.inletAbsDyn = piece.startInletDyn + piece.inletDynPerS * sinceS;
        moment.flow.viscosityPoise = ViscosityPoiseAt(*viscosity, kelvin, moment.logKelvin);
        moment.inletDynPerS = piece.inletDynPerS;
    }
    return moment;
}

// The rate by a difference taken inside the piece.
CarrierMoment CarrierPath::Directly(const Piece& piece, double timeS) const {
    const FlowState flow = FlowStateAt(run, timeS / kSecondsPerMinute);
    const double stepS = timeS + kRateStepS <= piece.endS ? kRateStepS : -kRateStepS;
    const FlowState next = FlowStateAt(run, (timeS + stepS) / kSecondsPerMinute);
    return {.flow = flow,
            .logKelvin = std::log(flow.tempC + kKelvinOffset),
            .inletDynPerS = (next.inletAbsDyn - flow.inletAbsDyn) / stepS};
}

}  // namespace ostrel
