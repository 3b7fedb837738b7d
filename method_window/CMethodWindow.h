#pragma once

#include <QDialog>

#include "MethodWidgets.h"
#include "QtMethodControls.h"
#include "method_model/MethodWindowModel.h"
#include "resources/ResourceDocument.h"

class QComboBox;
class QFormLayout;
class QKeySequence;
class QLabel;
class QPlainTextEdit;
class QScreen;
class QTableView;
class QTableWidget;

namespace ostrel {

class ColumnEditor;
class ProgramPlot;
class TranslationPanel;

// The oven program window on Qt widgets: the program editor, the table and plot of both control
// modes side by side, and method translation. The window model decides what each shows and
// does; the window lays the widgets out, paints the table and plot, and forwards each user
// action to the model.
class CMethodWindow : public QDialog {
    Q_OBJECT

public:
    // shownOver: the window it opens centred over, on that one's screen; not its parent, since
    // a child window would stay in front of it. calculator: the values of the calculator the
    // window serves, read when the user takes its column; none for a window on its own.
    // methodFiles keeps the last method file for the next run; without it none is kept.
    CMethodWindow(const ResourceDocument& resources, const MethodWindowStart& start,
                  QWidget* shownOver = nullptr, MethodWindowModel::CalculatorReader calculator = {},
                  MethodFileMemory* methodFiles = nullptr);

    // Shows the method of a file as Open does, or says in a message why it cannot.
    void OpenMethodFile(const QString& path);
    // Before the program ends: the window shown with its unsaved edits, if it holds any, and the
    // user asked whether to save them; true when the program may end.
    bool SettleEditsBeforeQuitting();

    bool SaveTableCsv(const QString& path) const;
    bool SavePlotPng(const QString& path);
    bool SavePlotSvg(const QString& path);
    // Whether the chromatogram shows the peaks of the inputs now: they are simulated off the
    // window's thread.
    bool PeaksCurrent() const { return model.PeaksCurrent(); }

    // What the window shows now, for tests.
    QTableView* Table() const { return table; }
    ProgramPlot* Plot() const { return plot; }
    QLabel* Status() const { return status; }
    ColumnEditor* Column() const { return column; }
    QComboBox* Quantity() const { return quantity; }
    QComboBox* Compounds() const { return compounds; }
    QTableWidget* Peaks() const { return peaks; }
    QTableWidget* Ramps() const { return ramps; }
    QPlainTextEdit* MarkerValues() const { return markerValues; }
    TranslationPanel* Translation() const { return translation; }

private:
    QSize OpeningSize(const QScreen* shownOn) const;
    void PlaceOver(const QWidget* shownOver);
    void LayOutProgramTab(QWidget* tab, QWidget* editor, QWidget* plotPane, QWidget* tablePane);
    QWidget* BuildProgramEditor();
    void AddColumnActions(QFormLayout* form);
    void AddUndoShortcut();
    QWidget* BuildPlotPane();
    QWidget* BuildMarkerValues(QWidget* parent);
    QWidget* BuildPlotControls(QWidget* parent);
    QWidget* BuildCompoundChooser(QWidget* parent);
    QWidget* BuildPeakTable(QWidget* parent);
    QWidget* BuildTablePane();
    QWidget* BuildWarnings(QWidget* parent);
    QWidget* BuildSaveButtons(QWidget* parent);
    void AddFileShortcut(const QKeySequence& keys, int buttonId);

    const ResourceDocument resources;
    WidgetsById widgets;
    QtMethodControls controls;
    MethodWindowModel model;
    ColumnEditor* column = nullptr;
    QTableWidget* ramps = nullptr;
    QComboBox* quantity = nullptr;
    QWidget* marker = nullptr;
    QComboBox* compounds = nullptr;
    QTableWidget* peaks = nullptr;
    QTableView* table = nullptr;
    ProgramPlot* plot = nullptr;
    QPlainTextEdit* markerValues = nullptr;
    QLabel* status = nullptr;
    TranslationPanel* translation = nullptr;
};

}  // namespace ostrel
