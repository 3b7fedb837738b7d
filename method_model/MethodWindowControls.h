#pragma once

#include <string>
#include <vector>

#include "FigureTableChange.h"
#include "PlotContent.h"
#include "display/NumberText.h"

namespace ostrel {

class ProgramFigures;

// What becomes of edited inputs that another method would replace.
enum class UnsavedChoice { Save, Discard, Cancel };

// What the oven program window's model needs of the window's controls, addressed by the ids of
// ids/MethodWindowIds.h. The Qt window implements it on widgets, tests implement it in memory.
// Texts are UTF-8.
//
// Every write here is a program write: it raises no user-action notification, so no handler is
// re-entered by it.
class MethodWindowControls {
public:
    virtual ~MethodWindowControls() = default;

    // Number boxes. A box shows its value at its decimals and holds the exact value written to
    // it, until the user edits its text: then it holds what the text reads as by ReadNumberText
    // (display/NumberText.h), outside its range too, or NaN with the fault of a text that is no
    // number. A value written or stepped to outside the range is pinned to the nearer end.
    virtual void SetNumberFormat(int boxId, int decimals, double minimum, double maximum) = 0;
    virtual void SetNumberMaximum(int boxId, double maximum) = 0;
    virtual double NumberValue(int boxId) const = 0;
    virtual NumberTextFault NumberFault(int boxId) const = 0;
    // value NaN empties the box.
    virtual void SetNumberValue(int boxId, double value) = 0;

    // Any control: a label's or button's text, a tab page's title, the window's caption.
    virtual void SetControlText(int controlId, const std::string& text) = 0;
    virtual void EnableControl(int controlId, bool enabled) = 0;
    virtual bool IsControlVisible(int controlId) const = 0;

    // Drop-down lists. Items are appended in call order.
    virtual void AppendComboItem(int comboId, const std::string& text) = 0;
    virtual void SetComboSelection(int comboId, int index) = 0;
    virtual int GetComboSelection(int comboId) const = 0;  // -1 when none

    // Tables of texts: the ramps the user types, the translated program. A title's lines are
    // separated by '\n'.
    virtual void SetColumnTitles(int tableId, const std::vector<std::string>& titles) = 0;
    virtual int TableRowCount(int tableId) const = 0;
    virtual std::string TableCellText(int tableId, int row, int column) const = 0;
    virtual void SetTableCellText(int tableId, int row, int column, const std::string& text) = 0;
    virtual void AppendTableRow(int tableId, const std::vector<std::string>& cells) = 0;
    // A row put before row (at the end when row is the count); a selection moves with its row.
    virtual void InsertTableRow(int tableId, int row, const std::vector<std::string>& cells) = 0;
    virtual void RemoveTableRow(int tableId, int row) = 0;
    // The row the user selected; -1 when none.
    virtual int SelectedTableRow(int tableId) const = 0;
    // Row selected alone, as the user's next action finds it.
    virtual void SelectTableRow(int tableId, int row) = 0;
    virtual void SetTableRows(int tableId, const std::vector<std::vector<std::string>>& rows) = 0;

    // The table of figures, its texts read from figures when shown; figures stays where it is
    // for as long as the window lives. change says which of its rows and cells are new.
    virtual void ShowFigures(int tableId, const ProgramFigures& figures,
                             const FigureTableChange& change) = 0;

    virtual void ShowPlot(int plotId, const PlotContent& plot) = 0;

    // The path the user chooses for a file of the type (its name and extension, "CSV", "csv"),
    // offering suggestedName with the extension in folder (the user's documents folder when
    // empty). A name typed without an extension gets it before the user is asked whether to
    // replace a file of that name. Empty when the user cancels.
    virtual std::string ChooseSavePath(const std::string& title, const std::string& typeName,
                                       const std::string& extension,
                                       const std::string& suggestedName,
                                       const std::string& folder) = 0;
    // The existing file the user chooses to open, of the type (its name and extension), starting
    // in folder (the user's documents folder when empty); empty when the user cancels.
    virtual std::string ChooseOpenPath(const std::string& title, const std::string& typeName,
                                       const std::string& extension, const std::string& folder) = 0;
    // The user's answer to question, on buttons of these texts; closing the question cancels.
    virtual UnsavedChoice AskToSaveChanges(const std::string& question, const std::string& saveText,
                                           const std::string& discardText,
                                           const std::string& cancelText) = 0;
    // The plot drawn as a raster image of kPlotImageWidthPx by kPlotImageHeightPx, its caption's
    // lines under it as the SVG file has them: the bytes of a PNG file, which the model writes.
    // Empty when it cannot be drawn.
    virtual std::string RenderPlotPng() = 0;
    // The plots one above the other, each drawn as RenderPlotPng draws one, into a PNG image
    // kPlotImageHeightPx taller per plot.
    virtual std::string RenderPlotsPng(const std::vector<PlotContent>& plots) = 0;
    virtual void ShowWarning(const std::string& text) = 0;

    // A string of the current resources; empty when absent.
    virtual std::string LoadString(int stringId) const = 0;
};

}  // namespace ostrel
