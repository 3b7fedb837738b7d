// Method documents: what the writer writes the reader reads back, and the reader refuses, by
// name, every document that is not a method it can run.
#include <gtest/gtest.h>

#include "flow/CarrierGasTable.h"
#include "flow/PressureUnit.h"
#include "flow/Units.h"
#include "method_model/MethodDocument.h"

namespace ostrel {
namespace {

// Pressures are held in dyn/cm^2 but written in kPa, so every pressure here passes through this
// factor: 100 * kKpa is 1,000,000 in the struct and 100 in the text.
constexpr double kKpa = 10000;  // dyn/cm^2

// What the window shows with the method: a library on another phase than its first, the
// chromatogram against temperature, and a translation of its own.
MethodDocument Example() {
    // The numbers below are also the search text of the tests that look for or replace pieces of
    // the written document. Changing one here means changing the matching strings there, such as
    // "\"lengthM\": 30".
    MethodDocument method;
    method.setup.gas = CarrierGasTable::Entry(0);
    method.setup.lengthM = 30;
    method.setup.innerDiameterMm = 0.25;
    method.setup.filmUm = 0.25;
    // This constant is written as the outlet mode "atmosphere" with no pressure beside it. That is
    // why changing the mode to "other" in the refusal table leaves absoluteKpa missing.
    method.setup.outletAbsDyn = kStandardAtmosphereDyn;
    method.setup.inletTempC = 250;
    method.control = {ControlMode::ConstantPressure, 100 * kKpa};
    // Initial temperature, initial hold, then each ramp as rate, final temperature and hold. The
    // two ramps share no number, so a replacement such as "\"rateCPerMin\": 20" can only hit the
    // second one.
    method.program = {50, 2, {{10, 200, 1}, {20, 300, 5}}};
    method.tableStepMin = 1;
    method.compoundLibrary = "Leppert2020b";
    method.compoundPhase = "FS5ms";
    // The column is given in member order: gas, length, inner diameter, film, outlet pressure,
    // inlet temperature. Its outlet of 0 is written as mode "vacuum", so the example covers a
    // different outlet mode in each of its two columns.
    method.translation = TranslationSettings{
        {CarrierGasTable::Entry(1), 20, 0.18, 0.18, 0, 250}, TranslationCriterion::SpeedGain, 2.5};
    // The plot members keep their defaults, which the writer spells as "flow" against "time".
    return method;
}

// Numbers are compared with exact equality, not within a tolerance, because the document has to
// keep every digit. Gases are compared by nameId alone. A failed ASSERT leaves only this helper,
// so the calling test carries on with its next step.
void ExpectSameMethod(const MethodDocument& read, const MethodDocument& written) {
    EXPECT_EQ(read.setup.gas.nameId, written.setup.gas.nameId);
    EXPECT_EQ(read.setup.lengthM, written.setup.lengthM);
    EXPECT_EQ(read.setup.innerDiameterMm, written.setup.innerDiameterMm);
    EXPECT_EQ(read.setup.filmUm, written.setup.filmUm);
    EXPECT_EQ(read.setup.outletAbsDyn, written.setup.outletAbsDyn);
    EXPECT_EQ(read.setup.inletTempC, written.setup.inletTempC);
    EXPECT_EQ(read.control.mode, written.control.mode);
    EXPECT_EQ(read.control.setPoint, written.control.setPoint);
    EXPECT_EQ(read.program.initialTempC, written.program.initialTempC);
    EXPECT_EQ(read.program.initialHoldMin, written.program.initialHoldMin);
    // The sizes must agree before the loop, since it indexes both lists by the length of the one
    // read.
    ASSERT_EQ(read.program.ramps.size(), written.program.ramps.size());
    for (std::size_t i = 0; i < read.program.ramps.size(); ++i) {
        EXPECT_EQ(read.program.ramps[i].rateCPerMin, written.program.ramps[i].rateCPerMin);
        EXPECT_EQ(read.program.ramps[i].finalTempC, written.program.ramps[i].finalTempC);
        EXPECT_EQ(read.program.ramps[i].holdMin, written.program.ramps[i].holdMin);
    }
    EXPECT_EQ(read.tableStepMin, written.tableStepMin);
    EXPECT_EQ(read.compoundLibrary, written.compoundLibrary);
    EXPECT_EQ(read.compoundPhase, written.compoundPhase);
    EXPECT_EQ(read.plotQuantity, written.plotQuantity);
    EXPECT_EQ(read.plotAxis, written.plotAxis);
    // Once both are known to be present or both absent, checking one of them is enough before the
    // two are dereferenced below.
    ASSERT_EQ(read.translation.has_value(), written.translation.has_value());
    if (!read.translation) return;
    const ColumnSetup& column = read.translation->column;
    const ColumnSetup& writtenColumn = written.translation->column;
    EXPECT_EQ(column.gas.nameId, writtenColumn.gas.nameId);
    EXPECT_EQ(column.lengthM, writtenColumn.lengthM);
    EXPECT_EQ(column.innerDiameterMm, writtenColumn.innerDiameterMm);
    EXPECT_EQ(column.filmUm, writtenColumn.filmUm);
    EXPECT_EQ(column.outletAbsDyn, writtenColumn.outletAbsDyn);
    EXPECT_EQ(column.inletTempC, writtenColumn.inletTempC);
    EXPECT_EQ(read.translation->criterion, written.translation->criterion);
    EXPECT_EQ(read.translation->value, written.translation->value);
}

// Five copies of the example are each bent towards a different edge: outlet modes, an empty ramp
// list, zeros that are allowed, and fractions that are hard to print. Each is written, read and
// compared, so a fault in either direction shows up as a difference.
TEST(MethodDocumentTest, WhatIsWrittenReadsBackToTheLastDigit) {
    std::vector<MethodDocument> methods(5, Example());
    methods[1].setup.gas = CarrierGasTable::Entry(1);
    // Zero is the vacuum outlet. The 50 kPa given to methods[2] is neither vacuum nor atmosphere,
    // so its pressure has to be written out as a number.
    methods[1].setup.outletAbsDyn = 0;
    methods[1].program.ramps.clear();
    methods[2].setup.gas = CarrierGasTable::Entry(2);
    methods[2].setup.outletAbsDyn = 50 * kKpa;
    // 0.1 and 1.0 / 3 have no exact binary form, and a double can need 17 significant digits to
    // come back unchanged. A writer that rounded to fewer, say 0.333333, would fail the exact
    // comparison.
    methods[2].program = {-30.125, 0, {{0.1, 1.0 / 3, 0}, {7.77, 321.5, 1e-3}, {99, 400, 12}}};
    // A table step of zero is accepted, as is the zero film below, while a zero column length or
    // ramp rate is refused.
    methods[2].tableStepMin = 0;
    methods[3].setup.gas = CarrierGasTable::Entry(3);
    methods[3].control.setPoint = -50 * kKpa;  // below ambient, for a vacuum outlet
    methods[3].setup.filmUm = 0;
    methods[4].setup.lengthM = 0.1;
    methods[4].setup.innerDiameterMm = 0.053;
    methods[4].tableStepMin = 0.7;
    // Every criterion with its value, every plot, and the libraries on other phases.
    const TranslationCriterion criteria[] = {
        TranslationCriterion::LockRetention, TranslationCriterion::InletPressure,
        TranslationCriterion::Flow, TranslationCriterion::Velocity};
    // Paired by index with the criteria above. The inlet pressure is 123.456789 * 10000 =
    // 1,234,567.89 dyn/cm^2, so the conversion to kPa and back must also return the same double.
    // The 1 beside LockRetention is compared like the others and has to survive too.
    const double values[] = {1, 123.456789 * kKpa, 1.2345678, 41.25};
    // The loop stops before methods[4], which keeps the example's speed gain of 2.5 and so covers
    // the fifth criterion.
    for (int i = 0; i < 4; ++i) {
        methods[i].translation->criterion = criteria[i];
        methods[i].translation->value = values[i];
        // The cast gives the quantities with values 1 to 4, so it depends on the enum having a
        // quantity at each of them. methods[4] keeps the default, Flow.
        methods[i].plotQuantity = static_cast<PlotQuantity>(i + 1);
        methods[i].plotAxis = i % 2 ? PlotAxis::Temperature : PlotAxis::Time;
    }
    // Library and phase have to change together: the reader looks the phase up in the named
    // library and refuses one that the library lacks.
    methods[1].compoundLibrary = "Blumberg2017";
    methods[1].compoundPhase = "Wax";
    // The translation's column has an outlet of its own, so a pressure that must be written as a
    // number is tried there as well.
    methods[2].translation->column.outletAbsDyn = 31.5 * kKpa;
    for (const MethodDocument& method : methods) {
        const std::string text = WriteMethodDocument(method);
        const MethodReading reading = ReadMethodDocument(text);
        // The pointer refers into reading, which must therefore outlive it. It is null when the
        // reader returned a refusal, and the text is then printed with the failure.
        const auto* read = std::get_if<MethodDocument>(&reading);
        ASSERT_NE(read, nullptr) << text;
        ExpectSameMethod(*read, method);
    }
}

// The pieces are matched as plain text, so spacing, member order within a piece and the short form
// of numbers (30, not 30.0) are all pinned. The replacements in ExampleWith lean on the same
// layout.
TEST(MethodDocumentTest, TheDocumentNamesItsFormatVersionAndUnits) {
    const std::string text = WriteMethodDocument(Example());
    for (const char* part :
         {"\"format\": \"ostrel-method\"", "\"version\": 2", "\"gas\": \"He\"", "\"lengthM\": 30",
          "\"innerDiameterMm\": 0.25", "\"mode\": \"atmosphere\"",
          "\"mode\": \"constant-pressure\", \"inletGaugeKpa\": 100", "\"initialTempC\": 50",
          "{ \"rateCPerMin\": 20, \"finalTempC\": 300, \"holdMin\": 5 }", "\"tableStepMin\": 1",
          "\"compounds\": { \"library\": \"Leppert2020b\", \"phase\": \"FS5ms\" }",
          "\"plot\": { \"quantity\": \"flow\", \"xAxis\": \"time\" }",
          "\"criterion\": { \"mode\": \"speed-gain\", \"speedGain\": 2.5 }"}) {
        // EXPECT rather than ASSERT, so one run reports every piece that is missing.
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    }
}

// A written document with one piece of its text replaced.
std::string ExampleWith(const std::string& from, const std::string& to) {
    // Only the first match is replaced. "\"inletTempC\": 250" stands in both columns, and the
    // method's own column is written first, so the refusal is expected at column.inletTempC and
    // not under translation.
    std::string text = WriteMethodDocument(Example());
    const std::size_t at = text.find(from);
    // ASSERT cannot be used in a function that returns a value. A piece that is not found fails
    // the calling test here, and the text goes back unchanged.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct BadDocument {
    std::string name;
    std::string text;
    // Fault, path of the field, version, and for some cases an InputError. The version is non-zero
    // only for FutureVersion. Ramps in a path count from 1, so program.ramps[2] is the ramp with
    // rate 20.
    MethodFileRefusal refusal;
};

// The cases also fix the order of the checks. Text that does not parse is NotJson whatever it
// holds, a missing or foreign format is NotAMethod even if the version is odd too, and only then
// do the version and the fields count.
TEST(MethodDocumentTest, RefusesWhatItCannotRunByName) {
    using enum MethodFileFault;
    const std::string good = WriteMethodDocument(Example());
    // Some edits keep the JSON balanced so that a field is blamed: "ramps" becomes 3 and the old
    // array moves under "r". An inserted 7 becomes ramps[1] ahead of the real ramps. A repeated
    // member is refused even when both values agree, as with the two holds of 5. A length of 1e7
    // is a valid number above the input limit, so its refusal carries an InputError, while a
    // length of 0 carries none.
    const std::vector<BadDocument> cases = {
        {"empty", "", {NotJson, {}, 0}},
        {"cut short", good.substr(0, good.size() / 2), {NotJson, {}, 0}},
        {"trailing comma", ExampleWith("\n}", ",\n}"), {NotJson, {}, 0}},
        {"binary", std::string("\x89PNG\r\n\x1a\n", 8), {NotJson, {}, 0}},
        {"an array", "[1, 2]", {NotAMethod, {}, 0}},
        {"other JSON", "{\"version\": {\"product\": \"1.1.0.1\"}}", {NotAMethod, {}, 0}},
        {"another format", ExampleWith("ostrel-method", "ostrel-table"), {NotAMethod, {}, 0}},
        {"later version", ExampleWith("\"version\": 2", "\"version\": 3"), {FutureVersion, {}, 3}},
        {"version zero", ExampleWith("\"version\": 2", "\"version\": 0"), {BadField, "version", 0}},
        {"version text",
         ExampleWith("\"version\": 2", "\"version\": \"2\""),
         {BadField, "version", 0}},
        {"version fraction",
         ExampleWith("\"version\": 2", "\"version\": 1.5"),
         {BadField, "version", 0}},
        {"no column", ExampleWith("\"column\"", "\"columns\""), {BadField, "column", 0}},
        {"unknown gas", ExampleWith("\"He\"", "\"Xe\""), {BadField, "column.gas", 0}},
        {"zero length",
         ExampleWith("\"lengthM\": 30", "\"lengthM\": 0"),
         {BadField, "column.lengthM", 0}},
        {"length as text",
         ExampleWith("\"lengthM\": 30", "\"lengthM\": \"30\""),
         {BadField, "column.lengthM", 0}},
        {"huge length",
         ExampleWith("\"lengthM\": 30", "\"lengthM\": 1e7"),
         {BadField, "column.lengthM", 0,
          InputError{MethodInput::ColumnLength, InputFault::AboveLimit, SetupSide::Original, 0}}},
        {"a rate above what the window takes",
         ExampleWith("\"rateCPerMin\": 10", "\"rateCPerMin\": 2000000"),
         {BadField, "program.ramps[1].rateCPerMin", 0,
          InputError{MethodInput::RampRate, InputFault::AboveLimit, SetupSide::Original, 1}}},
        {"no diameter",
         ExampleWith("\"innerDiameterMm\"", "\"diameter\""),
         {BadField, "column.innerDiameterMm", 0}},
        {"negative film",
         ExampleWith("\"filmUm\": 0.25", "\"filmUm\": -0.25"),
         {BadField, "column.filmUm", 0}},
        {"inlet at absolute zero",
         ExampleWith("\"inletTempC\": 250", "\"inletTempC\": -273.15"),
         {BadField, "column.inletTempC", 0}},
        {"outlet unknown", ExampleWith("\"atmosphere\"", "\"sea\""), {BadField, "outlet.mode", 0}},
        {"other outlet without pressure",
         ExampleWith("\"atmosphere\"", "\"other\""),
         {BadField, "outlet.absoluteKpa", 0}},
        {"flow control",
         ExampleWith("constant-pressure", "constant-flow"),
         {BadField, "control.mode", 0}},
        {"inlet below vacuum",
         ExampleWith("\"inletGaugeKpa\": 100", "\"inletGaugeKpa\": -102"),
         {BadField, "control.inletGaugeKpa", 0}},
        {"null hold",
         ExampleWith("\"initialHoldMin\": 2", "\"initialHoldMin\": null"),
         {BadField, "program.initialHoldMin", 0}},
        {"unbalanced", ExampleWith("\"ramps\": [", "\"ramps\": {\"x\": ["), {NotJson, {}, 0}},
        {"ramps an object",
         ExampleWith("\"ramps\": [", "\"ramps\": 3, \"r\": ["),
         {BadField, "program.ramps", 0}},
        {"zero rate",
         ExampleWith("\"rateCPerMin\": 20", "\"rateCPerMin\": 0"),
         {BadField, "program.ramps[2].rateCPerMin", 0}},
        {"ramp not an object",
         ExampleWith("{ \"rateCPerMin\": 10", "7, { \"rateCPerMin\": 10"),
         {BadField, "program.ramps[1]", 0}},
        {"negative hold",
         ExampleWith("\"holdMin\": 1", "\"holdMin\": -1"),
         {BadField, "program.ramps[1].holdMin", 0}},
        {"no step", ExampleWith("\"tableStepMin\"", "\"step\""), {BadField, "tableStepMin", 0}},
        {"no compounds", ExampleWith("\"compounds\"", "\"compound\""), {BadField, "compounds", 0}},
        {"a library not shipped",
         ExampleWith("\"Leppert2020b\"", "\"Leppert1999\""),
         {BadField, "compounds.library", 0}},
        {"a phase the library lacks",
         ExampleWith("\"FS5ms\"", "\"DB-1\""),
         {BadField, "compounds.phase", 0}},
        {"unknown quantity",
         ExampleWith("\"quantity\": \"flow\"", "\"quantity\": \"noise\""),
         {BadField, "plot.quantity", 0}},
        {"unknown axis",
         ExampleWith("\"xAxis\": \"time\"", "\"xAxis\": 1"),
         {BadField, "plot.xAxis", 0}},
        {"no translation",
         ExampleWith("\"translation\"", "\"translated\""),
         {BadField, "translation", 0}},
        {"new column without gas",
         ExampleWith("\"column\": { \"gas\": \"H2\"", "\"column\": { \"formula\": \"H2\""),
         {BadField, "translation.column.gas", 0}},
        {"new outlet unknown",
         ExampleWith("\"outlet\": { \"mode\": \"vacuum\" }", "\"outlet\": { \"mode\": \"sea\" }"),
         {BadField, "translation.outlet.mode", 0}},
        {"unknown criterion",
         ExampleWith("\"mode\": \"speed-gain\"", "\"mode\": \"fastest\""),
         {BadField, "translation.criterion.mode", 0}},
        {"gain without its value",
         ExampleWith("\"speedGain\": 2.5", "\"gain\": 2.5"),
         {BadField, "translation.criterion.speedGain", 0}},
        {"format twice",
         ExampleWith("\"tableStepMin\"", "\"format\": \"ostrel-method\", \"tableStepMin\""),
         {DuplicatedField, "format", 0}},
        {"length twice",
         ExampleWith("\"lengthM\": 30", "\"lengthM\": 30, \"lengthM\": 3"),
         {DuplicatedField, "column.lengthM", 0}},
        {"a ramp's hold twice",
         ExampleWith("\"holdMin\": 5", "\"holdMin\": 5, \"holdMin\": 5"),
         {DuplicatedField, "program.ramps[2].holdMin", 0}},
        {"two byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + good, {NotJson, {}, 0}},
    };
    for (const BadDocument& bad : cases) {
        const MethodReading reading = ReadMethodDocument(bad.text);
        const auto* refusal = std::get_if<MethodFileRefusal>(&reading);
        ASSERT_NE(refusal, nullptr) << bad.name;
        // The whole refusal is compared, including the InputError, so a case listed without one
        // also demands that none is reported.
        EXPECT_EQ(*refusal, bad.refusal) << bad.name << ": " << refusal->field;
    }
}

// A document of the first version, as that version wrote it: what it lacks is the window's start.
TEST(MethodDocumentTest, AFirstVersionDocumentReadsWithTheStartForWhatItLacks) {
    // Compounds, plot and translation are absent. Version 1 may leave them out, whereas the same
    // gaps in a version 2 document are refused as bad fields.
    const std::string firstVersion = R"({
  "format": "ostrel-method",
  "version": 1,
  "column": { "gas": "H2", "lengthM": 15, "innerDiameterMm": 0.18, "filmUm": 0.18, "inletTempC": 250 },
  "outlet": { "mode": "atmosphere" },
  "control": { "mode": "constant-pressure", "inletGaugeKpa": 120 },
  "program": { "initialTempC": 35, "initialHoldMin": 0.5, "ramps": [
      { "rateCPerMin": 25, "finalTempC": 280, "holdMin": 3 }
    ] },
  "tableStepMin": 0.5
}
)";
    const MethodReading reading = ReadMethodDocument(firstVersion);
    const auto* read = std::get_if<MethodDocument>(&reading);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->setup.gas.nameId, CarrierGasTable::Entry(1).nameId);
    EXPECT_EQ(read->setup.lengthM, 15);
    EXPECT_EQ(read->control.setPoint, 120 * kKpa);
    ASSERT_EQ(read->program.ramps.size(), 1u);
    EXPECT_EQ(read->program.ramps[0].finalTempC, 280);
    EXPECT_EQ(read->tableStepMin, 0.5);
    EXPECT_EQ(read->compoundLibrary, "");
    EXPECT_EQ(read->plotQuantity, PlotQuantity::Flow);
    EXPECT_EQ(read->plotAxis, PlotAxis::Time);
    // Reading does not make up a translation. The writer supplies it further down, when the method
    // is saved again.
    EXPECT_FALSE(read->translation.has_value());
    // Written again, it is of this version, with the start's choices spelled out.
    const std::string again = WriteMethodDocument(*read);
    EXPECT_NE(again.find("\"version\": 2"), std::string::npos);
    EXPECT_NE(again.find("\"library\": \"Leppert2020b\""), std::string::npos);
    const MethodReading reread = ReadMethodDocument(again);
    const auto* second = std::get_if<MethodDocument>(&reread);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->translation.has_value());
    // The supplied translation starts from the method's own column, hence the length of 15 given
    // above, and locks retention.
    EXPECT_EQ(second->translation->column.lengthM, 15);
    EXPECT_EQ(second->translation->criterion, TranslationCriterion::LockRetention);
}

// Some editors put a byte order mark before UTF-8 text; it is no part of the document.
TEST(MethodDocumentTest, AByteOrderMarkIsPassedOver) {
    // Exactly one mark is dropped. A second one is left in the text and makes it NotJson, as the
    // refusal table checks.
    const MethodReading reading =
        ReadMethodDocument("\xEF\xBB\xBF" + WriteMethodDocument(Example()));
    const auto* read = std::get_if<MethodDocument>(&reading);
    ASSERT_NE(read, nullptr);
    ExpectSameMethod(*read, Example());
}

// An addition a later minor version may make is passed over.
TEST(MethodDocumentTest, MembersItDoesNotKnowArePassedOver) {
    // The unknown member holds an array, so the reader has to step over a nested value and still
    // find tableStepMin after it. Because unknown names are ignored, a misspelt required member is
    // reported as missing under its correct name: "step" gives a refusal at tableStepMin.
    const MethodReading reading =
        ReadMethodDocument(ExampleWith("\"tableStepMin\"", "\"note\": [\"x\"], \"tableStepMin\""));
    const auto* read = std::get_if<MethodDocument>(&reading);
    ASSERT_NE(read, nullptr);
    ExpectSameMethod(*read, Example());
}

}  // namespace
}  // namespace ostrel
