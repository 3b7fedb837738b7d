/*
 * Checks the reading of compound tables from CSV text held in memory. ReadCompoundCsv finds its
 * columns by header name and returns either every compound or one error with its line and message,
 * never a part of the table. Good input is tested for quoting, line ends and missing formulas, and
 * bad input one fault at a time.
 */
#include <gtest/gtest.h>

#include "peaks/CompoundCsv.h"

namespace ostrel {
namespace {

constexpr const char* kHeader = "Name,CAS,Phase,Tchar,thetachar,DeltaCp,phi0,Formula\n";

TEST(CompoundCsvTest, ReadsQuotedNamesOptionalFormulasAndLineEnds) {
    // One text covers a byte order mark, CRLF and LF line ends, a blank line, a comma inside
    // quotes, doubled quotes and a last line without an end.
    const CompoundCsv csv = ReadCompoundCsv(
        "\xEF\xBB\xBF"
        "Name,CAS,Phase,Tchar,thetachar,DeltaCp,phi0,Formula\r\n"
        "\"1,3-Dichlorobenzene\",541-73-1,Rxi5SilMS,136.27,37.551,62.696,0.002,C6H4Cl2\r\n"
        "\r\n"
        "\"say \"\"x\"\"\",,Rxi5SilMS,-20,10,-5.5,1e-3,\n"
        "Decane,,Rxi5SilMS,106.44,28.588,76.602,0.001,C10H22");
    ASSERT_FALSE(csv.error) << csv.error->message;
    // The blank line is skipped and is not taken for a row with too few fields.
    ASSERT_EQ(csv.compounds.size(), 3u);
    const Compound& first = csv.compounds[0];
    EXPECT_EQ(first.name, "1,3-Dichlorobenzene");
    EXPECT_EQ(first.phase, "Rxi5SilMS");
    // Exact comparison is right here: the text and the literal are the same decimal, and a
    // correctly rounded reading gives the same double.
    EXPECT_EQ(first.retention.tcharC, 136.27);
    EXPECT_EQ(first.retention.thetacharC, 37.551);
    EXPECT_EQ(first.retention.deltaCpJMolK, 62.696);
    EXPECT_EQ(first.retention.phi0, 0.002);
    EXPECT_EQ(first.formula, ParseMolecularFormula("C6H4Cl2"));
    EXPECT_EQ(csv.compounds[1].name, "say \"x\"");
    // An empty formula field means that no formula is known, which is not an error.
    EXPECT_FALSE(csv.compounds[1].formula);
    EXPECT_EQ(csv.compounds[1].retention.deltaCpJMolK, -5.5);
    EXPECT_TRUE(csv.compounds[2].formula);
}

TEST(CompoundCsvTest, AFileWithoutTheFormulaColumnGivesNoFormulas) {
    // The CAS column is missing here too, so neither it nor Formula is required, and the remaining
    // columns are found by name and not by position.
    const CompoundCsv csv =
        ReadCompoundCsv("Name,Phase,Tchar,thetachar,DeltaCp,phi0\nC10,FS5ms,118,32,112,0.001\n");
    ASSERT_FALSE(csv.error);
    ASSERT_EQ(csv.compounds.size(), 1u);
    EXPECT_FALSE(csv.compounds[0].formula);
}

TEST(CompoundCsvTest, RefusesTheWholeFileAtItsFirstFaultNamingTheLine) {
    struct Case {
        std::string text;
        int line;
        const char* says;
    };
    const std::string h = kHeader;
    const std::string good = "A,,P,100,30,80,0.001,C8H18\n";
    const Case cases[] = {
        {"", 1, "no column Name"},
        {"Name,Phase,Tchar,thetachar,DeltaCp\n", 1, "no column phi0"},
        {"Name,Name,Phase,Tchar,thetachar,DeltaCp,phi0\n", 1, "appears twice"},
        {h, 1, "no compound"},
        {h + good + "B,,P,100,30,80\n", 3, "6 fields, the header 8"},
        {h + "B,,P,1OO,30,80,0.001,\n", 2, "Tchar \"1OO\" is not a number"},
        {h + "B,,P,100,30,80,0.001 ,\n", 2, "phi0 \"0.001 \" is not a number"},
        {h + "B,,P,100,30,nan,0.001,\n", 2, "DeltaCp \"nan\" is not a number"},
        {h + "B,,P,100,30,1e999,0.001,\n", 2, "not a number"},
        {h + "B,,P,-300,30,80,0.001,\n", 2, "absolute zero"},
        {h + "B,,P,100,0,80,0.001,\n", 2, "above 0"},
        {h + "B,,P,100,30,80,-0.001,\n", 2, "above 0"},
        {h + ",,P,100,30,80,0.001,\n", 2, "a name and a phase"},
        {h + "B,,,100,30,80,0.001,\n", 2, "a name and a phase"},
        {h + "B,,P,100,30,80,0.001,C8H18O2X\n", 2, "formula \"C8H18O2X\""},
        {h + good + good, 3, "A on P appears twice"},
        {h + "\"B,,P,100,30,80,0.001,\n", 2, "not closed"},
        {h + "B\"x\",,P,100,30,80,0.001,\n", 2, "quote inside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CompoundCsv csv = ReadCompoundCsv(c.text);
        ASSERT_TRUE(csv.error);
        EXPECT_EQ(csv.error->line, c.line);
        // Only a telling part of the message is required, so the rest of its wording can change
        // freely.
        EXPECT_NE(csv.error->message.find(c.says), std::string::npos) << csv.error->message;
        // The compounds read before the fault are dropped as well, as in the case where a good row
        // comes first.
        EXPECT_TRUE(csv.compounds.empty());
    }
}

// A compound is identified by its name and phase together. The same pair twice is an error in the
// test above.
TEST(CompoundCsvTest, TheSameNameOnAnotherPhaseIsAnotherCompound) {
    const CompoundCsv csv =
        ReadCompoundCsv(std::string(kHeader) + "A,,P,100,30,80,0.001,\nA,,Q,110,30,80,0.001,\n");
    ASSERT_FALSE(csv.error);
    EXPECT_EQ(csv.compounds.size(), 2u);
}

}  // namespace
}  // namespace ostrel
