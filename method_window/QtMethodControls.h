/*
 * Lets a window model that names its controls by integer id read and change Qt widgets without
 * handling a widget type itself. Texts, table cells and file paths cross this boundary as
 * std::string, and rows, columns and combo entries as plain indexes. The object holds only
 * references to the id table, the resources and the window, so all three must outlive it.
 */
#pragma once

#include "MethodWidgets.h"
#include "method_model/MethodWindowControls.h"

namespace ostrel {

class ResourceDocument;

// The oven program window model's control operations on the window's widgets. Every write is
// silent: no user-action signal of any widget is raised by it. A text or a box's maximum that a
// control already shows is left alone, so that it does not repaint.
class QtMethodControls : public MethodWindowControls {
public:
    // The id table comes in as const: controls are registered elsewhere, as the translation page
    // does in its constructor, and only looked up from here.
    QtMethodControls(const WidgetsById& widgets, const ResourceDocument& resources,
                     QWidget& window);

    void SetNumberFormat(int boxId, int decimals, double minimum, double maximum) override;
    void SetNumberMaximum(int boxId, double maximum) override;
    // The returned double has no room to say that the box's text is faulty; NumberFault reports
    // that separately.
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
    int SelectedTableRow(int tableId) const override;
    void SelectTableRow(int tableId, int row) override;
    void SetTableRows(int tableId, const std::vector<std::vector<std::string>>& rows) override;

    void ShowFigures(int tableId, const ProgramFigures& figures,
                     const FigureTableChange& change) override;
    void ShowPlot(int plotId, const PlotContent& plot) override;

    std::string ChooseSavePath(const std::string& title, const std::string& typeName,
                               const std::string& extension, const std::string& suggestedName,
                               const std::string& folder) override;
    std::string ChooseOpenPath(const std::string& title, const std::string& typeName,
                               const std::string& extension, const std::string& folder) override;
    UnsavedChoice AskToSaveChanges(const std::string& question, const std::string& saveText,
                                   const std::string& discardText,
                                   const std::string& cancelText) override;
    std::string RenderPlotPng() override;
    std::string RenderPlotsPng(const std::vector<PlotContent>& plots) override;
    void ShowWarning(const std::string& text) override;

    std::string LoadString(int stringId) const override;

private:
    // The widget class cannot be deduced from the id, so each call must spell it out, as in
    // Find<QLabel>(id).
    template <typename Widget>
    Widget* Find(int id) const;

    // A reference rather than a copy, so a control registered after this object was built is still
    // seen.
    const WidgetsById& widgets;
    const ResourceDocument& resources;
    QWidget& window;
};

}  // namespace ostrel
