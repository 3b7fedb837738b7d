#pragma once

// String ids of the oven program and method translation window, and its refusal messages.
namespace ostrel::method_ids {

inline constexpr int kWindowTitle = 300;
inline constexpr int kMenuItem = 301;
inline constexpr int kProgramTab = 302;
inline constexpr int kTranslationTab = 303;
inline constexpr int kGas = 304;
inline constexpr int kLength = 305;
inline constexpr int kDiameter = 306;
inline constexpr int kFilm = 307;
inline constexpr int kOutlet = 308;
inline constexpr int kOneAtmosphere = 309;
inline constexpr int kVacuum = 310;
inline constexpr int kOtherOutlet = 311;
inline constexpr int kOutletPressure = 312;
inline constexpr int kInletPressure = 313;
inline constexpr int kFlow = 314;
inline constexpr int kInitialTemperature = 315;
inline constexpr int kInitialHold = 316;
inline constexpr int kRate = 317;
inline constexpr int kFinalTemperature = 318;
inline constexpr int kHold = 319;
inline constexpr int kAddRamp = 320;
inline constexpr int kRemoveRamp = 321;
inline constexpr int kTableStep = 322;
inline constexpr int kXAxis = 323;
inline constexpr int kTime = 324;
inline constexpr int kTemperature = 325;
inline constexpr int kQuantity = 326;
inline constexpr int kVelocity = 328;
inline constexpr int kInletPressureAxis = 329;
inline constexpr int kHoldupTime = 330;
inline constexpr int kConstantPressure = 331;
inline constexpr int kConstantFlow = 332;
inline constexpr int kMarker = 333;
inline constexpr int kSaveCsv = 334;
inline constexpr int kSavePng = 335;
inline constexpr int kSaveSvg = 336;
inline constexpr int kNewColumn = 337;
inline constexpr int kCriterion = 338;
inline constexpr int kSpeedGain = 339;
inline constexpr int kLockRetention = 340;
inline constexpr int kCriterionPressure = 341;
inline constexpr int kCriterionFlow = 342;
inline constexpr int kCriterionVelocity = 343;
inline constexpr int kCriterionValue = 344;
inline constexpr int kTranslationResult = 345;
inline constexpr int kRunTimes = 346;
inline constexpr int kPhaseRatios = 347;
inline constexpr int kPhaseRatioWarning = 348;
inline constexpr int kSegment = 349;
inline constexpr int kInitialSegment = 350;
inline constexpr int kRampSegment = 351;
inline constexpr int kOven = 352;
inline constexpr int kRefusal = 353;
inline constexpr int kNone = 354;
inline constexpr int kSaveFailed = 355;
inline constexpr int kFirstInputName = 360;  // in the order of MethodInput
inline constexpr int kNewColumnInput = 376;
inline constexpr int kFirstFault = 380;  // in the order of InputFault

}  // namespace ostrel::method_ids
