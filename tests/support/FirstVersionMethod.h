#pragma once

namespace ostrel::testing {

// A method as the first format version wrote it: hydrogen, 15 m x 0.18 mm, 120 kPa.
constexpr const char* kFirstVersionMethod = R"({
  "format": "ostrel-method", "version": 1,
  "column": { "gas": "H2", "lengthM": 15, "innerDiameterMm": 0.18, "filmUm": 0.18, "inletTempC": 250 },
  "outlet": { "mode": "atmosphere" },
  "control": { "mode": "constant-pressure", "inletGaugeKpa": 120 },
  "program": { "initialTempC": 35, "initialHoldMin": 0.5,
               "ramps": [ { "rateCPerMin": 25, "finalTempC": 280, "holdMin": 3 } ] },
  "tableStepMin": 0.5 })";

}  // namespace ostrel::testing
