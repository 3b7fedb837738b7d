#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "method/ColumnSetup.h"
#include "method/InputError.h"
#include "method/MethodTranslation.h"
#include "method/TemperatureProgram.h"

namespace ostrel {

// A method as the oven program window saves it: the column and its outlet, the carrier's
// control, the oven program and the table's step; from version 2 also what the window shows
// with it: the compounds, the plot, and the translation's new column and criterion. Held in a
// small versioned JSON document,
//
// { "format": "ostrel-method", "version": 2,
//   "column": { "gas": "He", "lengthM": 30, "innerDiameterMm": 0.25, "filmUm": 0.25,
//               "inletTempC": 250 },
//   "outlet": { "mode": "atmosphere" },     (or "vacuum", or "other" with "absoluteKpa")
//   "control": { "mode": "constant-pressure", "inletGaugeKpa": 100 },
//   "program": { "initialTempC": 50, "initialHoldMin": 2,
//                "ramps": [ { "rateCPerMin": 10, "finalTempC": 200, "holdMin": 1 } ] },
//   "tableStepMin": 1,
//   "compounds": { "library": "Leppert2020b", "phase": "FS5ms" },
//   "plot": { "quantity": "flow", "xAxis": "time" },
//        (quantity "flow", "velocity", "inlet-pressure", "holdup-time" or "chromatogram";
//         xAxis "time" or "temperature")
//   "translation": { "column": { ...as "column" }, "outlet": { ...as "outlet" },
//                    "criterion": { "mode": "lock-retention" } } }
//        (or "speed-gain" with "speedGain", "inlet-pressure" with "inletGaugeKpa", "flow" with
//         "flowMlMin", "velocity" with "velocityCmS")
//
// Gases by formula: "He", "H2", "N2", "Ar/CH4". Members the reader does not know are passed
// over, so that an addition older readers may skip needs no new version; a change they would
// misread raises the version. A version 1 document reads with the window's start for what it
// lacks: the first compound library, flow against time, and a translation to the method's own
// column with retention times locked.

// In the order of the window's quantity and x axis lists.
enum class PlotQuantity { Flow, Velocity, InletPressure, HoldupTime, Chromatogram };
enum class PlotAxis { Time, Temperature };

// The translation page's inputs: the new column (its outlet absolute) and what fixes its carrier,
// the value as the translation takes it (a gain; dyn/cm^2 gauge; mL/min; cm/s; unused when
// retention times are locked).
struct TranslationSettings {
    ColumnSetup column;
    TranslationCriterion criterion = TranslationCriterion::LockRetention;
    double value = 1;
};

struct MethodDocument {
    ColumnSetup setup;  // the outlet absolute, as in the window
    CarrierControl control;
    TemperatureProgram program;
    double tableStepMin = 0;
    // A shipped library and one of its phases; empty for the first the window offers.
    std::string compoundLibrary{};
    std::string compoundPhase{};
    PlotQuantity plotQuantity = PlotQuantity::Flow;
    PlotAxis plotAxis = PlotAxis::Time;
    // None for a translation to the method's own column with retention times locked.
    std::optional<TranslationSettings> translation{};
};

inline constexpr int kMethodFormatVersion = 2;
inline constexpr std::string_view kMethodFileExtension = "ostrel-method";

// Why a document was not read.
enum class MethodFileFault {
    NotJson,          // damaged: no JSON document at all
    NotAMethod,       // JSON, but of something else
    FutureVersion,    // a method of a later format than this reader's
    BadField,         // a member missing, of the wrong type, or out of its range
    DuplicatedField,  // an object names a member twice: which one is meant is not known
};

struct MethodFileRefusal {
    MethodFileFault fault;
    std::string field;   // the member's path ("program.ramps[2].holdMin") for BadField and
                         // DuplicatedField
    double version = 0;  // the document's, for FutureVersion
    // For BadField, a number above what the window takes: the input, as the window names it.
    std::optional<InputError> beyond = {};

    bool operator==(const MethodFileRefusal&) const = default;
};

using MethodReading = std::variant<MethodDocument, MethodFileRefusal>;

// The document as JSON text, every number at full precision.
std::string WriteMethodDocument(const MethodDocument& method);

// The method the text holds, or why it holds none; a leading UTF-8 byte order mark, as some
// editors write, is passed over. The setup must be one the window can run:
// every field finite, sizes above zero (film and holds not below), temperatures above absolute
// zero, rates above zero, an outlet not below vacuum, a compound library and phase it ships.
MethodReading ReadMethodDocument(std::string_view text);

}  // namespace ostrel
