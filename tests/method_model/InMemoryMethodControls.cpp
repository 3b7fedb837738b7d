/*
 * Plays the method window's controls in memory, so that tests can act as the user and read back
 * what the window shows without a screen. Texts, combos, tables and plots are stored by control
 * id: the writers make an entry on first use, while the const readers look ids up without making
 * one and answer an unknown id with an empty value, -1 or zero. Choosers and the unsaved-changes
 * question return an answer set beforehand and record what they were asked, and warnings and
 * rendered images are logged for later checks. The figure table is the exception to the copying:
 * it is kept as a pointer, and its rows are read only when a test asks for them.
 */
#include "InMemoryMethodControls.h"

#include <algorithm>

#include "display/NumberText.h"
#include "method_model/ProgramFigures.h"

namespace ostrel {

namespace {

// The English module's strings of the window: the gases, the units, and the window's own.
const std::map<int, std::string>& EnglishStrings() {
    // Built once, on the first call, and shared by every later one. The ids need not stand in
    // order, since the map sorts them, but each must be listed once, because a map keeps a single
    // text per key. The texts are stored raw: the & of a shortcut key and the %1 places stay in
    // them. Places are numbered because a text may use one twice, as 434 does with the unit in %2.
    // Text 477 filled with a name, 1000, 8.50 and 1008.50 gives the "not eluted within 1000 min"
    // warning that the chromatogram test expects.
    static const std::map<int, std::string> strings{
        {111, "Helium"},
        {112, "Hydrogen"},
        {113, "Nitrogen"},
        {114, "Argon/Methane"},
        {121, "kPa"},
        {122, "psi"},
        {123, "bar"},
        {126, "kgf/cm²"},
        {300, "Oven program and method translation"},
        {301, "Oven program and method translation..."},
        {302, "Program"},
        {303, "Method translation"},
        {304, "Carrier gas"},
        {305, "Column length, m"},
        {306, "Inner diameter, mm"},
        {307, "Film thickness, µm"},
        {308, "Column outlet"},
        {309, "1 atm"},
        {310, "Vacuum"},
        {311, "Other"},
        {312, "Outlet pressure, absolute (%1)"},
        {313, "Inlet pressure, gauge (%1)"},
        {314, "Flow at %1 °C and 1 atm, mL/min"},
        {315, "Initial temperature, °C"},
        {316, "Initial hold, min"},
        {317, "Rate, °C/min"},
        {318, "Final temperature, °C"},
        {319, "Hold, min"},
        {320, "Add ramp"},
        {321, "Remove ramp"},
        {322, "Table step, min"},
        {323, "X axis"},
        {324, "Time, min"},
        {325, "Temperature, °C"},
        {326, "Quantity"},
        {328, "Average velocity, cm/s"},
        {329, "Inlet pressure, %1"},
        {330, "Holdup time, min"},
        {331, "Constant pressure"},
        {332, "Constant flow"},
        {333, "Marker, min"},
        {334, "&Save table (CSV)..."},
        {335, "Save plot (PNG)..."},
        {336, "Save plot (SVG)..."},
        {337, "New column"},
        {338, "Criterion"},
        {339, "Speed gain G"},
        {340, "Lock retention times (G = 1)"},
        {341, "Inlet pressure"},
        {342, "Flow"},
        {343, "Average velocity"},
        {344, "Criterion value"},
        {345, "G = %1; inlet pressure %2 %3; flow %4 mL/min; velocity %5 cm/s; holdup time %6 min"},
        {346, "Run time: %1 min → %2 min"},
        {347, "Phase ratio β: %1 → %2"},
        {348, "The phase ratios differ by more than 1 %: elution order may change"},
        {349, "Segment"},
        {350, "Initial"},
        {351, "Ramp %1"},
        {352, "Oven, °C"},
        {353, "%1: %2"},
        {354, "none"},
        {355, "Could not save the file %1: %2"},
        {360, "Column length"},
        {361, "Inner diameter"},
        {362, "Film thickness"},
        {363, "Outlet pressure"},
        {364, "Inlet temperature"},
        {365, "Initial temperature"},
        {366, "Initial hold"},
        {367, "Rate of ramp %1"},
        {368, "Final temperature of ramp %1"},
        {369, "Hold of ramp %1"},
        {370, "Program"},
        {371, "Inlet pressure or flow"},
        {372, "Table step"},
        {373, "Marker"},
        {374, "Speed gain G"},
        {375, "Criterion value"},
        {376, "New column: %1"},
        {380, "not a number"},
        {381, "must be above zero"},
        {382, "must not be negative"},
        {383, "the film fills the whole bore"},
        {384, "at or below absolute zero"},
        {385, "inlet pressure not above the outlet pressure"},
        {386, "the program lasts no time"},
        {387, "the ramp never reaches its final temperature"},
        {388, "too many rows"},
        {389, "outside the program"},
        {390, "no physical answer"},
        {391, "a decimal comma is not read: use a point as the decimal separator"},
        {392, "must not be above %1"},
        {393, "m"},
        {394, "mm"},
        {395, "µm"},
        {396, "°C"},
        {397, "min"},
        {398, "°C/min"},
        {450, "Apply to program"},
        {451, "Undo"},
        {452, "At %1 min: oven %2 °C"},
        {453, "%1: inlet %2 %3, %4 mL/min, %5 cm/s, holdup %6 min"},
        {454, "Take the calculator's column"},
        {500, "Chromatogram"},
        {501, "Compounds"},
        {502, "Signal, % of the tallest peak"},
        {503, "Compound"},
        {504, "Retention time, min"},
        {505, "σ, s"},
        {506, "Resolution to next"},
        {507, "Original method"},
        {508, "Translated method"},
        {509, "Compounds: %1"},
        {550, "Save chromatograms (P&NG)..."},
        {551, "Save chromatograms (&SVG)..."},
        {552, "Chromatograms"},
        {420, "Column: %1 m × %2 mm × %3 µm"},
        {421, "Carrier gas: %1"},
        {422, "Column outlet: %1"},
        {423, "%1 %2, absolute"},
        {424, "Constant pressure: inlet %1 %2, gauge"},
        {425, "Constant flow: %1 mL/min, the starting flow at constant pressure"},
        {426, "Program: %1"},
        {427, "%1 °C, hold %2 min"},
        {428, "%1 °C/min to %2 °C, hold %3 min"},
        {429, "Flows at %1 °C and 1 atm"},
        {430, "%1: %2"},
        {431,
         "inlet pressure as low as %1 %2, gauge, is below ambient: the inlet cannot deliver it"},
        {432, "average velocity as low as %1 cm/s is below the optimum range of %2, %3–%4 cm/s"},
        {433, "average velocity as high as %1 cm/s is above the optimum range of %2, %3–%4 cm/s"},
        {434, "inlet pressure as high as %1 %2 is above the instrument's limit, %3 %2"},
        {435, "The oven reaches %1 °C, above the phase's limit of %2 °C"},
        {436, "A ramp of %1 °C/min is faster than the oven can heat, at most %2 °C/min"},
        {437, "Speed gain G = %1 needs a ramp of %2 °C/min; the oven heats at most %3 °C/min"},
        {438, "The oven reaches %1 °C, above its maximum of %2 °C"},
        {470,
         "the carrier would pass the speed of sound (%1 m/s at %2 °C) over %3 % of the column: "
         "the laminar flow law does not hold, and the figures are not what the column gives"},
        {471,
         "Reynolds number as high as %1 (at %2 °C) is above the laminar limit of %3: the flow "
         "would be turbulent, and the laminar flow law does not hold"},
        {472, "Note"},
        {473, "after the program, %1 °C"},
        {474, "does not elute"},
        {475, "simulation failed"},
        {476, "%1: after the program's end at %2 min, at its final temperature of %3 °C"},
        {477,
         "%1: not eluted within %2 min of the program's end at %3 min, where the simulation stops "
         "(%4 min)"},
        {478, "%1: the simulation failed, no retention time"},
        {400, "Open method..."},
        {401, "Save method..."},
        {402, "Ostrel method"},
        {403, "Could not read the file %1: %2"},
        {404, "The file %1 is damaged: it is not a JSON document"},
        {405, "The file %1 is not an Ostrel method"},
        {406,
         "The file %1 is a method of a later Ostrel (format version %2); this version opens "
         "version %3"},
        {407, "The method %1 was not opened: the value “%2” is missing or out of range"},
        {408, "The method %1 was not opened: “%2”: %3"},
        {560, "Could not save the file %1: %2. The old file is unchanged"},
        {561, "the disk is full"},
        {562, "access is denied"},
        {563, "the file system is read-only"},
        {564, "it is a folder, a pipe or a device, not a regular file"},
        {565, "the folder does not exist"},
        {566, "the file does not exist"},
        {567, "it is larger than %1 MiB"},
        {568, "The method %1 was not opened: the name “%2” appears twice in one object"},
        {569,
         "The method opened last could not be opened, so the window starts from the calculator's "
         "values. %1"},
        {580, "Untitled"},
        {581, "The method has changes that are not saved. Save them before another method opens?"},
        {582, "&Save"},
        {583, "&Don't save"},
        {584, "Cancel"},
    };
    return strings;
}

}  // namespace

// Takes a copy of the shared table, so SetString on one object changes no other. Assigning a newly
// constructed object over a used one therefore also restores the English texts.
InMemoryMethodControls::InMemoryMethodControls() : strings(EnglishStrings()) {}

// Number boxes have a store of their own: this method and those down to NumberText only forward to
// numbers. Their texts are not in the map that SetControlText fills, so ControlText does not find
// them; read them with NumberText.
void InMemoryMethodControls::SetNumberFormat(int boxId, int decimals, double minimum,
                                             double maximum) {
    numbers.SetFormat(boxId, decimals, minimum, maximum);
}

void InMemoryMethodControls::SetNumberMaximum(int boxId, double maximum) {
    numbers.SetMaximum(boxId, maximum);
}

double InMemoryMethodControls::NumberValue(int boxId) const {
    return numbers.Value(boxId);
}

NumberTextFault InMemoryMethodControls::NumberFault(int boxId) const {
    return numbers.Fault(boxId);
}

void InMemoryMethodControls::SetNumberValue(int boxId, double value) {
    numbers.SetValue(boxId, value);
}

void InMemoryMethodControls::EnterNumber(int boxId, double value) {
    numbers.EnterNumber(boxId, value);
}

void InMemoryMethodControls::EnterText(int boxId, const std::string& text) {
    numbers.EnterText(boxId, text);
}

std::string InMemoryMethodControls::NumberText(int boxId) const {
    return numbers.Text(boxId);
}

void InMemoryMethodControls::SetControlText(int controlId, const std::string& text) {
    texts[controlId] = text;
}

// Only the disabled ids are stored, so a control nobody has touched counts as enabled. Repeating a
// call changes nothing, as the set holds an id at most once.
void InMemoryMethodControls::EnableControl(int controlId, bool enabled) {
    if (enabled) {
        disabled.erase(controlId);
    } else {
        disabled.insert(controlId);
    }
}

// Visibility is stored the other way round from enabling: a control is visible only while its id
// is in the set. A test that needs a page to be shown has to say so with SetVisible first.
bool InMemoryMethodControls::IsControlVisible(int controlId) const {
    return visible.count(controlId) > 0;
}

// Adds the item without touching the selection, so a combo's items must be appended before one of
// them can be selected.
void InMemoryMethodControls::AppendComboItem(int comboId, const std::string& text) {
    combos[comboId].items.push_back(text);
}

void InMemoryMethodControls::SetComboSelection(int comboId, int index) {
    Combo& combo = combos[comboId];
    // An index outside the items clears the selection instead of keeping the old one. With three
    // items, 2 selects the last, while 3 and -1 both give -1. The test with no compounds chosen
    // relies on this.
    combo.selection = index >= 0 && index < static_cast<int>(combo.items.size()) ? index : -1;
}

// The result -1 stands both for a combo with nothing selected and for an id that has no combo yet.
int InMemoryMethodControls::GetComboSelection(int comboId) const {
    const auto found = combos.find(comboId);
    return found == combos.end() ? -1 : found->second.selection;
}

void InMemoryMethodControls::SetColumnTitles(int tableId, const std::vector<std::string>& titles) {
    tables[tableId].titles = titles;
}

int InMemoryMethodControls::TableRowCount(int tableId) const {
    const auto found = tables.find(tableId);
    return found == tables.end() ? 0 : static_cast<int>(found->second.rows.size());
}

// Rows may differ in length, so a column past the end of its row reads as empty text, just like a
// row or table that is not there. A test that must tell a blank cell from a missing one has to
// look at TableRows.
std::string InMemoryMethodControls::TableCellText(int tableId, int row, int column) const {
    const auto found = tables.find(tableId);
    if (found == tables.end() || row < 0 || row >= TableRowCount(tableId) || column < 0) {
        return {};
    }
    const std::vector<std::string>& cells = found->second.rows[static_cast<std::size_t>(row)];
    return column < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column)] : "";
}

void InMemoryMethodControls::SetTableCellText(int tableId, int row, int column,
                                              const std::string& text) {
    Table& table = tables[tableId];
    // A row that does not exist is ignored, not created; only columns grow on demand.
    if (row < 0 || row >= static_cast<int>(table.rows.size()) || column < 0) return;
    std::vector<std::string>& cells = table.rows[static_cast<std::size_t>(row)];
    // The check keeps resize from cutting a longer row short. Writing column 4 of a row with two
    // cells makes it five cells long, with columns 2 and 3 empty.
    if (column >= static_cast<int>(cells.size()))
        cells.resize(static_cast<std::size_t>(column) + 1);
    cells[static_cast<std::size_t>(column)] = text;
}

void InMemoryMethodControls::AppendTableRow(int tableId, const std::vector<std::string>& cells) {
    tables[tableId].rows.push_back(cells);
}

void InMemoryMethodControls::InsertTableRow(int tableId, int row,
                                            const std::vector<std::string>& cells) {
    Table& table = tables[tableId];
    // A row equal to the row count is allowed and appends at the end; anything beyond it is
    // ignored.
    if (row < 0 || row > static_cast<int>(table.rows.size())) return;
    table.rows.insert(table.rows.begin() + row, cells);
    // Keeps the selection on the same row's content when that row moves down. With row 2 selected,
    // inserting at 1 or 2 moves the selection to 3, and inserting at 3 leaves it at 2. With
    // nothing selected, -1 is below every valid row and stays.
    if (table.selectedRow >= row) ++table.selectedRow;
}

void InMemoryMethodControls::RemoveTableRow(int tableId, int row) {
    Table& table = tables[tableId];
    if (row < 0 || row >= static_cast<int>(table.rows.size())) return;
    table.rows.erase(table.rows.begin() + row);
    // Removing any row clears the selection, even if another row was selected, so a caller that
    // wants one afterwards must select it again.
    table.selectedRow = -1;
}

int InMemoryMethodControls::SelectedTableRow(int tableId) const {
    const auto found = tables.find(tableId);
    return found == tables.end() ? -1 : found->second.selectedRow;
}

void InMemoryMethodControls::SelectTableRow(int tableId, int row) {
    Table& table = tables[tableId];
    // Unlike in a combo, an index out of range leaves the present selection as it is, so -1 does
    // not clear it.
    if (row >= 0 && row < static_cast<int>(table.rows.size())) table.selectedRow = row;
}

// Replaces the rows as a whole, and an empty list empties the table. The titles are stored apart
// from the rows and stay.
void InMemoryMethodControls::SetTableRows(int tableId,
                                          const std::vector<std::vector<std::string>>& rows) {
    tables[tableId].rows = rows;
}

// Keeps the address of the figures and not a copy, so they must outlive every later call of
// FigureRows. The table id is ignored: there is one set of figures, and the last one shown counts.
void InMemoryMethodControls::ShowFigures(int, const ProgramFigures& shown,
                                         const FigureTableChange& change) {
    figures = &shown;
    lastFigureChange = change;
}

// Stores a copy, so the caller may change or drop its own content afterwards.
void InMemoryMethodControls::ShowPlot(int plotId, const PlotContent& shown) {
    plots[plotId] = shown;
}

// The reference leads to the stored plot, which the next ShowPlot for the same id overwrites. A
// test that compares before and after has to copy the content first, as the refusal test does.
const PlotContent& InMemoryMethodControls::ShownPlot(int plotId) const {
    // Static, so that the reference returned for a plot never shown stays valid after the call.
    static const PlotContent none;
    const auto found = plots.find(plotId);
    return found == plots.end() ? none : found->second;
}

std::string InMemoryMethodControls::ChooseSavePath(const std::string& title, const std::string&,
                                                   const std::string& extension,
                                                   const std::string& suggestedName,
                                                   const std::string& folder) {
    chooserTitle = title;
    // The name is recorded with its extension joined on: "Chromatograms" and "svg" give
    // "Chromatograms.svg".
    offeredName = suggestedName + '.' + extension;
    chooserFolder = folder;
    // The path is not used up by the call: each later chooser, for saving or opening, returns the
    // same one until it is set anew.
    return chosenPath;
}

// Shares the recorded title and folder with ChooseSavePath, so they tell of the latest chooser of
// either kind. The offered name still belongs to the last save.
std::string InMemoryMethodControls::ChooseOpenPath(const std::string& title, const std::string&,
                                                   const std::string&, const std::string& folder) {
    chooserTitle = title;
    chooserFolder = folder;
    return chosenPath;
}

UnsavedChoice InMemoryMethodControls::AskToSaveChanges(const std::string& question,
                                                       const std::string& saveText,
                                                       const std::string& discardText,
                                                       const std::string& cancelText) {
    // Stored in the order question, save, discard, cancel, one entry per call, so a test can check
    // both the wording and how often it was asked.
    questions.push_back({question, saveText, discardText, cancelText});
    return unsavedAnswer;
}

std::string InMemoryMethodControls::RenderPlotPng() {
    ++renderedImages;
    // The digit after the fake bytes is the number of plots in the image, here one, so a saved
    // file shows which kind of rendering it came from.
    return kFakePng + std::to_string(1);
}

// Besides counting the image, this keeps copies of the plots handed in, which RenderPlotPng does
// not. The parameter hides the member of the same name, so the size is that of the list passed in:
// two chromatograms end in "2".
std::string InMemoryMethodControls::RenderPlotsPng(const std::vector<PlotContent>& plots) {
    ++renderedImages;
    renderedImagePlots.push_back(plots);
    return kFakePng + std::to_string(plots.size());
}

// Warnings pile up in the order they were shown and none replaces another, so a test can compare
// the whole list, one entry for each refused save.
void InMemoryMethodControls::ShowWarning(const std::string& text) {
    warnings.push_back(text);
}

// An unknown id gives an empty text and no error, so a string left out of the table shows up as
// blank text in the window.
std::string InMemoryMethodControls::LoadString(int stringId) const {
    const auto found = strings.find(stringId);
    return found == strings.end() ? std::string() : found->second;
}

std::string InMemoryMethodControls::ControlText(int controlId) const {
    const auto found = texts.find(controlId);
    return found == texts.end() ? std::string() : found->second;
}

bool InMemoryMethodControls::IsEnabled(int controlId) const {
    return disabled.count(controlId) == 0;
}

std::vector<std::string> InMemoryMethodControls::ComboItems(int comboId) const {
    const auto found = combos.find(comboId);
    return found == combos.end() ? std::vector<std::string>() : found->second.items;
}

std::vector<std::string> InMemoryMethodControls::ColumnTitles(int tableId) const {
    const auto found = tables.find(tableId);
    return found == tables.end() ? std::vector<std::string>() : found->second.titles;
}

std::vector<std::vector<std::string>> InMemoryMethodControls::TableRows(int tableId) const {
    const auto found = tables.find(tableId);
    return found == tables.end() ? std::vector<std::vector<std::string>>() : found->second.rows;
}

std::vector<std::vector<std::string>> InMemoryMethodControls::FigureRows() const {
    std::vector<std::vector<std::string>> rows;
    // Without figures the loop ends at once and the result is empty. The row count comes from the
    // last change reported to ShowFigures and the cells from the figures as they are now, so the
    // two must belong together.
    for (int row = 0; figures && row < lastFigureChange.newRowCount; ++row) {
        rows.push_back(figures->RowCells(row));
    }
    return rows;
}

void InMemoryMethodControls::EditCell(int tableId, int row, int column, const std::string& text) {
    // Here a missing row is an error of the test: at() throws for it, and for a negative row too,
    // which becomes a huge index. SetTableCellText ignores such a row instead.
    std::vector<std::string>& cells = tables[tableId].rows.at(static_cast<std::size_t>(row));
    // Taking the larger size lets the row grow but never shrink: with three cells, column 1 keeps
    // three and column 4 makes five.
    cells.resize(std::max(cells.size(), static_cast<std::size_t>(column) + 1));
    cells[static_cast<std::size_t>(column)] = text;
}

void InMemoryMethodControls::SetVisible(int controlId, bool shown) {
    if (shown) {
        visible.insert(controlId);
    } else {
        visible.erase(controlId);
    }
}

// Changes what LoadString returns from now on, and adds the id if it is new. Texts already loaded
// were returned by value and stay as they were.
void InMemoryMethodControls::SetString(int stringId, const std::string& text) {
    strings[stringId] = text;
}

}  // namespace ostrel
