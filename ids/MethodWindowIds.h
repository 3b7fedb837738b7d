#pragma once

// Ids of the oven program and method translation window: its strings, its refusal messages and
// its controls.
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
// The units of the limits a refusal names.
inline constexpr int kMetreUnit = 393;
inline constexpr int kMillimetreUnit = 394;
inline constexpr int kMicrometreUnit = 395;
inline constexpr int kDegreeUnit = 396;
inline constexpr int kMinuteUnit = 397;
inline constexpr int kRateUnit = 398;
inline constexpr int kApplyTranslation = 450;
inline constexpr int kUndo = 451;
inline constexpr int kMarkerAt = 452;
inline constexpr int kMarkerFigures = 453;
inline constexpr int kTakeCalculatorColumn = 454;

// The chromatogram of the method's compounds.
inline constexpr int kChromatogram = 500;
inline constexpr int kCompounds = 501;
inline constexpr int kSignal = 502;
inline constexpr int kCompound = 503;
inline constexpr int kRetentionTime = 504;
inline constexpr int kPeakSigma = 505;
inline constexpr int kResolutionToNext = 506;
inline constexpr int kOriginalMethod = 507;
inline constexpr int kTranslatedMethod = 508;
inline constexpr int kCompoundsCondition = 509;  // under a saved chromatogram
inline constexpr int kSaveChromatogramsPng = 550;
inline constexpr int kSaveChromatogramsSvg = 551;
inline constexpr int kChromatogramsFileName = 552;  // the name a save dialog suggests

// The conditions a table or plot was computed for, as the files carry them.
inline constexpr int kColumnCondition = 420;
inline constexpr int kGasCondition = 421;
inline constexpr int kOutletCondition = 422;
inline constexpr int kOtherOutletCondition = 423;
inline constexpr int kPressureCondition = 424;
inline constexpr int kFlowCondition = 425;
inline constexpr int kProgramCondition = 426;
inline constexpr int kInitialStepCondition = 427;
inline constexpr int kRampStepCondition = 428;
inline constexpr int kFlowReference = 429;

// Warnings beside the figures.
inline constexpr int kModeWarning = 430;
inline constexpr int kInletBelowAmbientWarning = 431;
inline constexpr int kVelocityBelowOptimumWarning = 432;
inline constexpr int kVelocityAboveOptimumWarning = 433;
inline constexpr int kInletAboveLimitWarning = 434;
inline constexpr int kOvenAbovePhaseLimitWarning = 435;
inline constexpr int kRampFasterThanOvenWarning = 436;
inline constexpr int kSpeedGainFasterThanOvenWarning = 437;
inline constexpr int kOvenAboveMaximumWarning = 438;
// Where the laminar flow law does not hold.
inline constexpr int kFasterThanSoundWarning = 470;
inline constexpr int kReynoldsAboveLaminarWarning = 471;
// Peaks that come after the program, not at all, or that the simulation lost: the peak table's
// note column and its texts, and the warnings (%1 the compounds' names).
inline constexpr int kPeakNote = 472;
inline constexpr int kAfterProgramNote = 473;
inline constexpr int kNotElutedNote = 474;
inline constexpr int kSimulationFailedNote = 475;
inline constexpr int kAfterProgramWarning = 476;
inline constexpr int kNotElutedWarning = 477;
inline constexpr int kSimulationFailedWarning = 478;
inline constexpr int kOpenMethod = 400;
inline constexpr int kSaveMethod = 401;
inline constexpr int kMethodFileType = 402;
inline constexpr int kMethodUnreadable = 403;
inline constexpr int kMethodDamaged = 404;
inline constexpr int kNotAMethod = 405;
inline constexpr int kLaterMethodVersion = 406;
inline constexpr int kBadMethodField = 407;
inline constexpr int kMethodFieldBeyond = 408;
// The caption of a method not yet saved, and the questions before Open replaces edited inputs
// and before the program ends with them.
inline constexpr int kUntitledMethod = 580;
inline constexpr int kUnsavedChangesQuestion = 581;
inline constexpr int kSaveChanges = 582;
inline constexpr int kDiscardChanges = 583;
inline constexpr int kCancelOpening = 584;
inline constexpr int kUnsavedChangesOnQuit = 585;

// Why a file was not saved or read, as the second half of kSaveFailed, kReplaceFailed and
// kMethodUnreadable; a method that names a member twice; a last method that did not open.
inline constexpr int kReplaceFailed = 560;
inline constexpr int kNoSpaceReason = 561;
inline constexpr int kAccessDeniedReason = 562;
inline constexpr int kReadOnlyReason = 563;
inline constexpr int kNotRegularFileReason = 564;
inline constexpr int kFolderMissingReason = 565;
inline constexpr int kFileMissingReason = 566;
inline constexpr int kTooLargeReason = 567;
inline constexpr int kDuplicatedMethodField = 568;
inline constexpr int kLastMethodNotOpened = 569;

// The window itself (its caption) and its two tab pages (their tab titles).
inline constexpr int kMethodWindow = 3000;
inline constexpr int kProgramPage = 3001;
inline constexpr int kTranslationPage = 3002;

// The fields of one column editor; the window has two, the program's column and the new column
// of a translation.
struct ColumnEditorIds {
    int gasCombo;
    int gasLabel;
    int lengthBox;
    int lengthLabel;
    int diameterBox;
    int diameterLabel;
    int filmBox;
    int filmLabel;
    int outletCombo;
    int outletLabel;
    int outletPressureBox;
    int outletPressureLabel;
};

inline constexpr ColumnEditorIds kProgramColumn{3100, 3101, 3102, 3103, 3104, 3105,
                                                3106, 3107, 3108, 3109, 3110, 3111};
inline constexpr ColumnEditorIds kNewColumnEditor{3200, 3201, 3202, 3203, 3204, 3205,
                                                  3206, 3207, 3208, 3209, 3210, 3211};

// The program and its table.
inline constexpr int kInletPressureBox = 3120;
inline constexpr int kInletPressureLabel = 3121;
inline constexpr int kInitialTemperatureBox = 3122;
inline constexpr int kInitialTemperatureLabel = 3123;
inline constexpr int kInitialHoldBox = 3124;
inline constexpr int kInitialHoldLabel = 3125;
inline constexpr int kRampTable = 3126;  // rate, final temperature, hold
inline constexpr int kAddRampButton = 3127;
inline constexpr int kRemoveRampButton = 3128;
inline constexpr int kTableStepBox = 3129;
inline constexpr int kTableStepLabel = 3130;

// The plot, its choices, the figure table and the files.
inline constexpr int kQuantityCombo = 3140;
inline constexpr int kQuantityLabel = 3141;
inline constexpr int kXAxisCombo = 3142;
inline constexpr int kXAxisLabel = 3143;
inline constexpr int kMarkerBox = 3144;
inline constexpr int kMarkerLabel = 3145;
inline constexpr int kProgramPlot = 3146;
inline constexpr int kFigureTable = 3147;
inline constexpr int kStatusText = 3148;
inline constexpr int kSaveCsvButton = 3149;
inline constexpr int kSavePngButton = 3150;
inline constexpr int kSaveSvgButton = 3151;
inline constexpr int kWarningsText = 3170;

// Method files.
inline constexpr int kOpenMethodButton = 3160;
inline constexpr int kSaveMethodButton = 3161;

// The translation.
inline constexpr int kNewColumnTitle = 3220;
inline constexpr int kCriterionCombo = 3221;
inline constexpr int kCriterionLabel = 3222;
inline constexpr int kCriterionValueBox = 3223;
inline constexpr int kCriterionValueLabel = 3224;
inline constexpr int kTranslationResultText = 3225;
inline constexpr int kTranslationWarningText = 3226;
inline constexpr int kTranslatedProgramTable = 3227;  // segment, rate, final temperature, hold

// The values at the marker; applying a translation or the calculator's column, and undoing it.
inline constexpr int kMarkerValuesText = 3230;
inline constexpr int kApplyTranslationButton = 3231;
inline constexpr int kUndoButton = 3232;
inline constexpr int kTakeCalculatorButton = 3233;

// The chromatogram: the compounds shown, their peaks, and on the translation page the original
// and translated chromatograms.
inline constexpr int kCompoundsCombo = 3300;
inline constexpr int kCompoundsLabel = 3301;
inline constexpr int kPeakTable =
    3302;  // compound, retention time, sigma, resolution to next, note
inline constexpr int kOriginalChromatogramPlot = 3303;
inline constexpr int kTranslatedChromatogramPlot = 3304;
inline constexpr int kSaveChromatogramsPngButton = 3340;
inline constexpr int kSaveChromatogramsSvgButton = 3341;

}  // namespace ostrel::method_ids
