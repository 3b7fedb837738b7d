#pragma once

#include <functional>
#include <map>
#include <set>

#include "Win32Api.h"
#include "method_model/MethodWindowControls.h"

namespace ostrel::win32 {

class PlotView;

// The oven program window's controls on real Win32 controls, found by id: number boxes are edits
// with an up-down beside them, lists are drop-down combo boxes, tables are report list views (the
// figure table a virtual one that asks for the texts of the rows it shows), the tab pages are
// titled in the tab control. Windows raises notifications for some program writes too: the
// window asks IsWriting() and drops them while a write here runs.
class Win32MethodControls : public MethodWindowControls {
public:
    Win32MethodControls(HWND window, HWND tabs, HINSTANCE resources);

    // The controls, as the window creates them.
    void AddControl(int id, HWND control);
    void AddNumberBox(int boxId, HWND edit, HWND upDown);
    void AddPlotView(int plotId, PlotView& view) { plotViews[plotId] = &view; }
    // The table shows only while it has rows; layOut runs when it comes or goes.
    void ShowWhenFilled(int tableId, std::function<void()> layOut);
    void SetPlotFont(HFONT font) { plotFont = font; }

    HWND Control(int id) const;
    HWND UpDownOf(int boxId) const;
    bool IsNumberBox(int id) const { return numbers.count(id) > 0; }
    bool IsWriting() const { return writing > 0; }

    // The user's edit of a box's text, read whole by the display layer's rule: true when the box
    // now holds another value or another fault (a text that is no number holds NaN, never the
    // value before it).
    bool TakeTypedNumber(int boxId);
    // An up-down arrow: the value moved by steps of one, pinned to the range; true when it moved.
    // A text that is no number does not step.
    bool StepNumber(int boxId, int steps);
    // A cell the user typed into.
    void SetCellText(int tableId, int row, int column, const std::string& text);
    // The figure table's text of a cell, for the list view's request.
    std::string FigureCell(int row, int column) const;
    // Tab-separated text of a table with its titles: the selected rows, or all when none is
    // selected.
    std::wstring TableText(int tableId) const;

    void SetNumberFormat(int boxId, int decimals, double minimum, double maximum) override;
    void SetNumberMaximum(int boxId, double maximum) override;
    double NumberValue(int boxId) const override;
    NumberTextFault NumberFault(int boxId) const override;
    void SetNumberValue(int boxId, double value) override;

    void SetControlText(int controlId, const std::string& text) override;
    void EnableControl(int controlId, bool enabled) override;
    bool IsControlVisible(int controlId) const override;

    void AppendComboItem(int comboId, const std::string& text) override;
    void SetComboSelection(int comboId, int index) override;
    int GetComboSelection(int comboId) const override;

    void SetColumnTitles(int tableId, const std::vector<std::string>& titles) override;
    int TableRowCount(int tableId) const override;
    std::string TableCellText(int tableId, int row, int column) const override;
    void SetTableCellText(int tableId, int row, int column, const std::string& text) override;
    void AppendTableRow(int tableId, const std::vector<std::string>& cells) override;
    void InsertTableRow(int tableId, int row, const std::vector<std::string>& cells) override;
    void RemoveTableRow(int tableId, int row) override;
    // In Win32TableSelection.cpp.
    int SelectedTableRow(int tableId) const override;
    void SelectTableRow(int tableId, int row) override;
    void SetTableRows(int tableId, const std::vector<std::vector<std::string>>& rows) override;

    void ShowFigures(int tableId, const ProgramFigures& figures,
                     const FigureTableChange& change) override;
    void ShowPlot(int plotId, const PlotContent& plot) override;

    std::string ChooseOpenPath(const std::string& title, const std::string& typeName,
                               const std::string& extension, const std::string& folder) override;

    std::string ChooseSavePath(const std::string& title, const std::string& typeName,
                               const std::string& extension, const std::string& suggestedName,
                               const std::string& folder) override;
    UnsavedChoice AskToSaveChanges(const std::string& question, const std::string& saveText,
                                   const std::string& discardText,
                                   const std::string& cancelText) override;
    std::string RenderPlotPng() override;
    std::string RenderPlotsPng(const std::vector<PlotContent>& plots) override;
    void ShowWarning(const std::string& text) override;

    std::string LoadString(int stringId) const override;

private:
    struct NumberBox {
        HWND edit = nullptr;
        HWND upDown = nullptr;
        int decimals = 2;
        double minimum = 0;
        double maximum = 99.99;
        NumberReading reading;
        bool typed = false;  // the text is the user's
    };

    // Marks the span of one program write.
    class Writing {
    public:
        explicit Writing(int& depth) : depth(depth) { ++depth; }
        ~Writing() { --depth; }
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;

    private:
        int& depth;
    };

    void WriteNumber(NumberBox& box, double value);
    void InsertRow(HWND list, int row, const std::vector<std::string>& cells);
    void RemoveRowsFrom(HWND list, int first);
    void WriteChangedCells(int tableId, int row, const std::vector<std::string>& cells);
    std::vector<std::wstring> ColumnTitles(HWND list) const;
    int CopiedRowCount(int tableId) const;
    std::vector<std::string> CopiedCells(int tableId, int row) const;
    void ShowFilled(HWND list, const std::vector<std::vector<std::string>>& rows);

    HWND window;
    HWND tabs;
    HINSTANCE resources;
    std::map<int, HWND> controls;
    std::map<int, NumberBox> numbers;
    std::map<int, PlotView*> plotViews;
    std::set<int> shownWhenFilled;
    std::map<HWND, std::vector<std::string>> filledNames;  // the rows' first cells
    std::function<void()> layOutAgain;
    HFONT plotFont = nullptr;
    const ProgramFigures* figures = nullptr;
    int writing = 0;
};

}  // namespace ostrel::win32
