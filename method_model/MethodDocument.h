#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "method/ColumnSetup.h"
#include "method/TemperatureProgram.h"

namespace ostrel {

// A method as the oven program window saves it: the column and its outlet, the carrier's
// control, the oven program and the table's step. Held in a small versioned JSON document,
//
// { "format": "ostrel-method", "version": 1,
//   "column": { "gas": "He", "lengthM": 30, "innerDiameterMm": 0.25, "filmUm": 0.25,
//               "inletTempC": 250 },
//   "outlet": { "mode": "atmosphere" },     (or "vacuum", or "other" with "absoluteKpa")
//   "control": { "mode": "constant-pressure", "inletGaugeKpa": 100 },
//   "program": { "initialTempC": 50, "initialHoldMin": 2,
//                "ramps": [ { "rateCPerMin": 10, "finalTempC": 200, "holdMin": 1 } ] },
//   "tableStepMin": 1 }
//
// Gases by formula: "He", "H2", "N2", "Ar/CH4". Members the reader does not know are passed
// over, so that an addition older readers may skip needs no new version; a change they would
// misread raises the version.
struct MethodDocument {
    ColumnSetup setup;  // the outlet absolute, as in the window
    CarrierControl control;
    TemperatureProgram program;
    double tableStepMin = 0;
};

inline constexpr int kMethodFormatVersion = 1;
inline constexpr std::string_view kMethodFileExtension = "ostrel-method";

// Why a document was not read.
enum class MethodFileFault {
    NotJson,        // damaged: no JSON document at all
    NotAMethod,     // JSON, but of something else
    FutureVersion,  // a method of a later format than this reader's
    BadField,       // a member missing, of the wrong type, or out of its range
};

struct MethodFileRefusal {
    MethodFileFault fault;
    std::string field;   // the member's path ("program.ramps[2].holdMin") for BadField
    double version = 0;  // the document's, for FutureVersion

    bool operator==(const MethodFileRefusal&) const = default;
};

using MethodReading = std::variant<MethodDocument, MethodFileRefusal>;

// The document as JSON text, every number at full precision.
std::string WriteMethodDocument(const MethodDocument& method);

// The method the text holds, or why it holds none. The setup must be one the window can run:
// every field finite, sizes above zero (film and holds not below), temperatures above absolute
// zero, rates above zero, an outlet not below vacuum.
MethodReading ReadMethodDocument(std::string_view text);

}  // namespace ostrel
