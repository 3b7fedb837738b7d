#pragma once

// A method file as the oven program window saves it, for the tests that start the program on
// one: its column length, inlet pressure and initial temperature as the window shows them.
namespace ostrel {

inline constexpr const char* kSampleMethod = R"({"format": "ostrel-method", "version": 1,
  "column": {"gas": "He", "lengthM": 15, "innerDiameterMm": 0.18, "filmUm": 0.18,
             "inletTempC": 250},
  "outlet": {"mode": "atmosphere"}, "control": {"mode": "constant-pressure", "inletGaugeKpa": 120},
  "program": {"initialTempC": 35, "initialHoldMin": 0.5,
              "ramps": [{"rateCPerMin": 25, "finalTempC": 280, "holdMin": 3}]},
  "tableStepMin": 0.5})";
inline constexpr const char* kSampleLength = "15.00";
inline constexpr const char* kSampleInletPressure = "120.0";
inline constexpr const char* kSampleInitialTemperature = "35.0";

}  // namespace ostrel
