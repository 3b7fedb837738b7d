#pragma once

// Resource ids: the main window, its controls, the strings the calculator and the language rules
// load, and what only the windows use (the About box, the icon and the About item).
namespace ostrel::ids {

// Sliders.
inline constexpr int kColumnLengthSlider = 1002;
inline constexpr int kInnerDiameterSlider = 1003;
inline constexpr int kFilmThicknessSlider = 1049;
inline constexpr int kColumnTemperatureSlider = 1004;
inline constexpr int kInletPressureSlider = 1005;
inline constexpr int kOutletFlowSlider = 1007;
inline constexpr int kAverageVelocitySlider = 1008;
inline constexpr int kOutletPressureSlider = 1009;

// Edit boxes.
inline constexpr int kColumnLengthEdit = 1054;
inline constexpr int kInnerDiameterEdit = 1055;
inline constexpr int kFilmThicknessEdit = 1050;
inline constexpr int kColumnTemperatureEdit = 1016;
inline constexpr int kInletPressureEdit = 1018;
inline constexpr int kOutletFlowEdit = 1020;
inline constexpr int kAverageVelocityEdit = 1022;
inline constexpr int kOutletPressureEdit = 1024;
inline constexpr int kSplitFlowEdit = 1032;
inline constexpr int kSplitRatioEdit = 1031;
inline constexpr int kHoldupTimeEdit = 1030;
inline constexpr int kInletTemperatureEdit = 1029;
inline constexpr int kInletFlowEdit = 1052;

// Spin buttons (up-downs), each under its edit.
inline constexpr int kColumnLengthSpin = 1011;
inline constexpr int kInnerDiameterSpin = 1013;
inline constexpr int kFilmThicknessSpin = 1051;
inline constexpr int kColumnTemperatureSpin = 1015;
inline constexpr int kInletPressureSpin = 1017;
inline constexpr int kOutletFlowSpin = 1019;
inline constexpr int kAverageVelocitySpin = 1021;
inline constexpr int kOutletPressureSpin = 1023;

// Radio buttons.
inline constexpr int kKpaRadio = 1026;
inline constexpr int kPsiRadio = 1027;
inline constexpr int kBarRadio = 1028;
inline constexpr int kKgfPerCm2Radio = 1071;
inline constexpr int kOneAtmosphereRadio = 1042;
inline constexpr int kVacuumRadio = 1043;
inline constexpr int kOtherOutletRadio = 1044;

// Labels, each naming its row.
inline constexpr int kColumnLengthLabel = 1033;
inline constexpr int kInnerDiameterLabel = 1034;
inline constexpr int kFilmThicknessLabel = 1056;
inline constexpr int kColumnTemperatureLabel = 1035;
inline constexpr int kInletPressureLabel = 1037;
inline constexpr int kOutletFlowLabel = 1038;
inline constexpr int kAverageVelocityLabel = 1039;
inline constexpr int kOutletPressureLabel = 1040;
inline constexpr int kSplitFlowLabel = 1057;
inline constexpr int kSplitRatioLabel = 1058;
inline constexpr int kHoldupTimeLabel = 1059;
inline constexpr int kInletTemperatureLabel = 1060;
inline constexpr int kInletFlowLabel = 1061;

// Other controls.
inline constexpr int kCarrierGasCombo = 1025;
inline constexpr int kOptimumVelocityText = 1048;
inline constexpr int kLanguageButton = 1001;

// Templates, the About item and the icon.
inline constexpr int kAboutDialog = 100;
inline constexpr int kAboutMenuString = 101;
inline constexpr int kMainDialog = 102;
inline constexpr int kAppIcon = 128;
// The About box's line with the program's name and version.
inline constexpr int kAboutVersionText = 1064;

// Strings of the language rules and the language button.
inline constexpr int kRestartMessageString = 118;
inline constexpr int kRussianButtonString = 119;
inline constexpr int kEnglishButtonString = 120;
inline constexpr int kLanguageNotSavedString = 127;
inline constexpr int kKpaNameString = 121;
inline constexpr int kPsiNameString = 122;
inline constexpr int kBarNameString = 123;
inline constexpr int kInletPressureLabelFormat = 124;
inline constexpr int kOutletPressureLabelFormat = 125;
inline constexpr int kKgfPerCm2NameString = 126;

// The balloon tip of a flow or velocity that no inlet pressure gives.
inline constexpr int kUnmetRequestTitle = 140;
inline constexpr int kUnmetFlowString = 141;
inline constexpr int kUnmetVelocityString = 142;
// The balloon tip beside the velocity where the laminar flow law does not hold.
inline constexpr int kLaminarFlowTitle = 160;
inline constexpr int kFasterThanSoundString = 161;
inline constexpr int kTurbulentFlowString = 162;
// The About box's version line; "%s" takes the product version.
inline constexpr int kAboutVersionFormat = 143;

}  // namespace ostrel::ids
