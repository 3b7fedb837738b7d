#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "InMemoryNumberBoxes.h"
#include "ids/MethodWindowIds.h"
#include "method_model/MethodWindowControls.h"

namespace ostrel {

// The oven program window's controls held in memory, behaving as the window's widgets do where
// the model relies on it: program writes raise no notification (a test runs the handler as the
// window would), a number box shows its value at its decimals and holds it exactly (pinned to its
// range when written, as typed when entered; a typed text that is no number holds NaN), a table
// reads an absent cell as empty text, and strings come from a table that starts as the English
// module's strings of the window.
class InMemoryMethodControls : public MethodWindowControls {
public:
    InMemoryMethodControls();

    void SetNumberFormat(int boxId, int decimals, double minimum, double maximum) override;
    void SetNumberMaximum(int boxId, double maximum) override;
    double NumberValue(int boxId) const override;
    NumberTextFault NumberFault(int boxId) const override;
    void SetNumberValue(int boxId, double value) override;

    void SetControlText(int controlId, const std::string& text) override;
    void EnableControl(int controlId, bool enabled) override;
    bool IsControlVisible(int controlId) const override;

    void AppendComboItem(int comboId, const std::string& text) override;
    // An index outside the list selects nothing.
    void SetComboSelection(int comboId, int index) override;
    int GetComboSelection(int comboId) const override;

    void SetColumnTitles(int tableId, const std::vector<std::string>& titles) override;
    int TableRowCount(int tableId) const override;
    std::string TableCellText(int tableId, int row, int column) const override;
    void SetTableCellText(int tableId, int row, int column, const std::string& text) override;
    void AppendTableRow(int tableId, const std::vector<std::string>& cells) override;
    void InsertTableRow(int tableId, int row, const std::vector<std::string>& cells) override;
    // Removing a row clears the table's selection.
    void RemoveTableRow(int tableId, int row) override;
    int SelectedTableRow(int tableId) const override;
    void SelectTableRow(int tableId, int row) override;
    void SetTableRows(int tableId, const std::vector<std::vector<std::string>>& rows) override;

    void ShowFigures(int tableId, const ProgramFigures& figures,
                     const FigureTableChange& change) override;
    void ShowPlot(int plotId, const PlotContent& plot) override;

    // The path set with SetChosenPath; records the title, the name and the folder offered.
    std::string ChooseSavePath(const std::string& title, const std::string& typeName,
                               const std::string& extension, const std::string& suggestedName,
                               const std::string& folder) override;
    // The path set with SetChosenPath; records the title and the folder.
    std::string ChooseOpenPath(const std::string& title, const std::string& typeName,
                               const std::string& extension, const std::string& folder) override;
    // The answer set with SetUnsavedAnswer; records the question and the buttons.
    UnsavedChoice AskToSaveChanges(const std::string& question, const std::string& saveText,
                                   const std::string& discardText,
                                   const std::string& cancelText) override;
    // Counts the images and records the plots of a stack; the bytes are kFakePng and the plot
    // count, not a real image.
    std::string RenderPlotPng() override;
    std::string RenderPlotsPng(const std::vector<PlotContent>& plots) override;
    void ShowWarning(const std::string& text) override;

    std::string LoadString(int stringId) const override;

    // What the user sees.
    std::string NumberText(int boxId) const;
    std::string ControlText(int controlId) const;
    bool IsEnabled(int controlId) const;
    std::vector<std::string> ComboItems(int comboId) const;
    std::vector<std::string> ColumnTitles(int tableId) const;
    std::vector<std::vector<std::string>> TableRows(int tableId) const;
    // The figure table as shown: the rows the last change left, read from the figures.
    std::vector<std::vector<std::string>> FigureRows() const;
    const FigureTableChange& LastFigureChange() const { return lastFigureChange; }
    // The program page's plot, and any plot by its id (empty when never shown).
    const PlotContent& ShownPlot() const { return ShownPlot(method_ids::kProgramPlot); }
    const PlotContent& ShownPlot(int plotId) const;
    const std::vector<std::string>& Warnings() const { return warnings; }
    int RenderedImages() const { return renderedImages; }
    // The plots of each image rendered as a stack, in order.
    const std::vector<std::vector<PlotContent>>& RenderedImagePlots() const {
        return renderedImagePlots;
    }
    static constexpr const char* kFakePng = "\x89PNG in memory, plots: ";
    const std::string& LastChooserTitle() const { return chooserTitle; }
    const std::string& LastOfferedName() const { return offeredName; }
    const std::string& LastChooserFolder() const { return chooserFolder; }
    // Each question asked, its text and its buttons' texts.
    const std::vector<std::vector<std::string>>& Questions() const { return questions; }

    // What the user does; the test then runs the handler the window would run.
    // A number typed in its shortest text, held exactly; any text, read as the window reads it.
    void EnterNumber(int boxId, double value);
    void EnterText(int boxId, const std::string& text);
    void Choose(int comboId, int index) { SetComboSelection(comboId, index); }
    void EditCell(int tableId, int row, int column, const std::string& text);
    void SelectRow(int tableId, int row) { tables[tableId].selectedRow = row; }
    void SetVisible(int controlId, bool visible);
    void SetChosenPath(const std::string& path) { chosenPath = path; }
    void SetUnsavedAnswer(UnsavedChoice answer) { unsavedAnswer = answer; }

    // The string table of the current resources.
    void SetString(int stringId, const std::string& text);

private:
    struct Combo {
        std::vector<std::string> items;
        int selection = -1;
    };
    struct Table {
        std::vector<std::string> titles;
        std::vector<std::vector<std::string>> rows;
        int selectedRow = -1;
    };

    InMemoryNumberBoxes numbers;
    std::map<int, std::string> texts;
    std::set<int> disabled;
    std::set<int> visible;
    std::map<int, Combo> combos;
    std::map<int, Table> tables;
    const ProgramFigures* figures = nullptr;
    FigureTableChange lastFigureChange;
    std::map<int, PlotContent> plots;
    std::string chosenPath;
    std::string chooserTitle;
    std::string offeredName;  // with its extension
    int renderedImages = 0;
    std::vector<std::vector<PlotContent>> renderedImagePlots;
    std::string chooserFolder;
    UnsavedChoice unsavedAnswer = UnsavedChoice::Cancel;
    std::vector<std::vector<std::string>> questions;
    std::vector<std::string> warnings;
    std::map<int, std::string> strings;
};

}  // namespace ostrel
