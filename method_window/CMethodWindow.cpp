#include "CMethodWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <utility>

#include "ColumnEditor.h"
#include "CopyableTable.h"
#include "FigureTable.h"
#include "MethodWindowBinding.h"
#include "PageScrollArea.h"
#include "ProgramPlot.h"
#include "ProgramTableModel.h"
#include "TranslationPanel.h"
#include "WarningsArea.h"
#include "WidthShare.h"
#include "WrappedLabel.h"
#include "method_model/ImageFile.h"

namespace ostrel {

namespace {

using namespace method_ids;

// Room for the table under the plot, still within a 768 px screen.
constexpr int kOpeningHeight = 600;
// Room for the plot and the figures beside the editor, as far as the screen has it.
constexpr int kOpeningWidth = 1200;
constexpr int kRampColumns = 3;
constexpr int kMarkerLines = 3;  // the time, then a line per control mode
// Room left on the screen for the window's frame and title bar.
constexpr QSize kFrameAllowance(16, 48);
// Lines of warnings the window keeps room for, and shows at most before they scroll.
constexpr int kFewestWarningLines = 2;
constexpr int kMostWarningLines = 10;
constexpr int kPeakColumns = 5;
constexpr int kPeakTableMostPercent = 50;  // of the plot's row

QLabel* NewLabel(WidgetsById& widgets, int id, QWidget* parent) {
    auto* label = new QLabel(parent);
    RegisterControl(widgets, id, label);
    return label;
}

}  // namespace

CMethodWindow::CMethodWindow(const ResourceDocument& resources, const MethodWindowStart& start,
                             QWidget* shownOver, MethodWindowModel::CalculatorReader calculator,
                             MethodFileMemory* methodFiles)
    : QDialog(nullptr, Qt::Window),
      resources(resources),
      controls(widgets, this->resources, *this),
      model(controls, start, std::move(calculator), methodFiles) {
    // Created in Tab order: the tabs, the program's page, then the translation's.
    auto* tabs = new QTabWidget(this);
    auto* programTab = new QWidget(this);
    QWidget* editor = BuildProgramEditor();
    QWidget* plotPane = BuildPlotPane();
    QWidget* tablePane = BuildTablePane();
    translation = new TranslationPanel(widgets, this);
    tabs->addTab(new PageScrollArea(programTab, tabs), QString());
    tabs->addTab(new PageScrollArea(translation, tabs), QString());
    RegisterControl(widgets, kMethodWindow, this);
    RegisterControl(widgets, kProgramPage, programTab);
    RegisterControl(widgets, kTranslationPage, translation);
    model.SetUpControls();
    // Laid out once every control has its texts and formats: a splitter asks its panes for their
    // sizes as they come, and the layouts keep what they were told until the window is shown.
    LayOutProgramTab(programTab, editor, plotPane, tablePane);
    (new QVBoxLayout(this))->addWidget(tabs);
    AddTabSwitchKeys(tabs, this);
    // Wide enough for any run time; a box of fixed size takes a new maximum with every edit of
    // the program without laying the window out again.
    marker->setFixedSize(marker->sizeHint());
    BindMethodWindow(widgets, model);
    // A keystroke never waits for the chromatogram: its peaks come from the model's worker
    // thread, back through the event loop.
    model.SimulatePeaksOffThread([this](std::function<void()> task) {
        QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
    });
    connect(translation, &TranslationPanel::Shown, this, [this] { model.OnTranslationShown(); });
    AddUndoShortcut();
    AddFileShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), kOpenMethodButton);
    AddFileShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), kSaveMethodButton);
    model.StartUp();
    // Once, not on every edit: columns as wide as their titles and first figures.
    table->resizeColumnsToContents();
    if (shownOver) setScreen(shownOver->screen());
    resize(OpeningSize(screen()));
    PlaceOver(shownOver);
}

// As large as the pages ask, and tall enough for the table under the plot, within the room the
// screen has: the pages scroll in a smaller window.
QSize CMethodWindow::OpeningSize(const QScreen* shownOn) const {
    const QSize wanted(std::max(sizeHint().width(), kOpeningWidth),
                       std::max(sizeHint().height(), kOpeningHeight));
    return wanted.boundedTo(shownOn->availableGeometry().size() - kFrameAllowance);
}

// Centred over the window it opens from, as a dialog over its parent, kept on the screen.
void CMethodWindow::PlaceOver(const QWidget* shownOver) {
    if (!shownOver) return;
    const QRect room = screen()->availableGeometry();
    QRect placed(QPoint(), size() + kFrameAllowance);
    placed.moveCenter(shownOver->frameGeometry().center());
    // A window larger than the room keeps its caption on the screen.
    placed.moveLeft(
        std::max(room.left(), std::min(placed.left(), room.right() + 1 - placed.width())));
    placed.moveTop(
        std::max(room.top(), std::min(placed.top(), room.bottom() + 1 - placed.height())));
    move(placed.topLeft());
}

// The editor on the left; the plot over the table on the right.
void CMethodWindow::LayOutProgramTab(QWidget* tab, QWidget* editor, QWidget* plotPane,
                                     QWidget* tablePane) {
    auto* layout = new QHBoxLayout(tab);
    // At its own width, also above the plot where the page puts one above the other.
    layout->addWidget(editor, 0, Qt::AlignLeft);
    auto* right = new QSplitter(Qt::Vertical, tab);
    right->addWidget(plotPane);
    right->addWidget(tablePane);
    right->setStretchFactor(0, 1);
    right->setStretchFactor(1, 1);
    // Neither the plot nor the table goes out of sight under the other.
    right->setChildrenCollapsible(false);
    layout->addWidget(right, 1);
}

QWidget* CMethodWindow::BuildProgramEditor() {
    column = new ColumnEditor(kProgramColumn, widgets, this);
    QFormLayout* form = column->Form();
    AddColumnActions(form);
    AddFormRow(form, widgets, kInletPressureLabel, kInletPressureBox, NewNumberBox(column));
    AddFormRow(form, widgets, kInitialTemperatureLabel, kInitialTemperatureBox,
               NewNumberBox(column));
    AddFormRow(form, widgets, kInitialHoldLabel, kInitialHoldBox, NewNumberBox(column));
    ramps = new QTableWidget(0, kRampColumns, column);
    ramps->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ramps->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Tab leaves the table for the next control; arrows move between cells.
    ramps->setTabKeyNavigation(false);
    RegisterControl(widgets, kRampTable, ramps);
    form->addRow(ramps);
    QPushButton* add = NewButton(column);
    QPushButton* remove = NewButton(column);
    RegisterControl(widgets, kAddRampButton, add);
    RegisterControl(widgets, kRemoveRampButton, remove);
    form->addRow(add, remove);
    AddFormRow(form, widgets, kTableStepLabel, kTableStepBox, NewNumberBox(column));
    // The method files under the program: the row of exports has no room for them in Russian
    // or on a scaled screen.
    QPushButton* open = NewButton(column);
    QPushButton* save = NewButton(column);
    RegisterControl(widgets, kOpenMethodButton, open);
    RegisterControl(widgets, kSaveMethodButton, save);
    form->addRow(open, save);
    return column;
}

void CMethodWindow::AddColumnActions(QFormLayout* form) {
    QPushButton* take = NewButton(column);
    QPushButton* undo = NewButton(column);
    RegisterControl(widgets, kTakeCalculatorButton, take);
    RegisterControl(widgets, kUndoButton, undo);
    form->addRow(take, undo);
}

// Ctrl+Z anywhere but in a box, which undoes its own typing first.
void CMethodWindow::AddUndoShortcut() {
    auto* undo = new QAction(this);
    undo->setShortcut(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, [this] {
        if (widgets.at(kUndoButton)->isEnabled()) model.OnButtonClicked(kUndoButton);
    });
    addAction(undo);
}

QWidget* CMethodWindow::BuildPlotPane() {
    auto* pane = new QWidget(this);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuildPlotControls(pane));
    layout->addWidget(BuildCompoundChooser(pane));
    plot = new ProgramPlot(pane);
    RegisterControl(widgets, kProgramPlot, plot);
    auto* plotRow = new QHBoxLayout;
    plotRow->addWidget(plot, 1);
    plotRow->addWidget(BuildPeakTable(pane));
    new WidthShare(pane, peaks, kPeakTableMostPercent);
    layout->addLayout(plotRow, 1);
    layout->addWidget(BuildMarkerValues(pane));
    return pane;
}

// Read-only text rather than a label: new values repaint it alone, where a label's new text lays
// the window out again; a narrow window wraps its lines and scrolls them, never cuts them.
QWidget* CMethodWindow::BuildMarkerValues(QWidget* parent) {
    markerValues = new QPlainTextEdit(parent);
    markerValues->setReadOnly(true);
    markerValues->setTabChangesFocus(true);
    markerValues->setFocusPolicy(Qt::ClickFocus);
    markerValues->setFrameShape(QFrame::NoFrame);
    markerValues->setBackgroundRole(QPalette::Window);
    markerValues->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int margins = 2 * static_cast<int>(markerValues->document()->documentMargin()) +
                        2 * markerValues->frameWidth() + 2;
    markerValues->setFixedHeight(markerValues->fontMetrics().lineSpacing() * kMarkerLines +
                                 margins);
    RegisterControl(widgets, kMarkerValuesText, markerValues);
    return markerValues;
}

// A row of its own: the plot's row of choices already takes a laptop screen's width.
QWidget* CMethodWindow::BuildCompoundChooser(QWidget* parent) {
    auto* bar = new QWidget(parent);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    compounds = NewChoiceBox(bar);
    RegisterControl(widgets, kCompoundsCombo, compounds);
    QLabel* label = NewLabel(widgets, kCompoundsLabel, bar);
    label->setBuddy(compounds);
    layout->addWidget(label);
    layout->addWidget(compounds);
    layout->addStretch();
    return bar;
}

// Beside the plot while it has peaks to list, out of the way otherwise; as wide as its columns
// while the plot keeps the most of the row.
QWidget* CMethodWindow::BuildPeakTable(QWidget* parent) {
    peaks = new CopyableTable(kPeakColumns, parent);
    peaks->setTabKeyNavigation(false);
    peaks->verticalHeader()->hide();
    peaks->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    peaks->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    peaks->hide();
    const auto showWhenFilled = [this] { peaks->setVisible(peaks->rowCount() > 0); };
    connect(peaks->model(), &QAbstractItemModel::rowsInserted, this, showWhenFilled);
    connect(peaks->model(), &QAbstractItemModel::rowsRemoved, this, showWhenFilled);
    RegisterControl(widgets, kPeakTable, peaks);
    return peaks;
}

// The quantity on a row of its own, the axis and the marker under it: one row was wider than a
// scaled screen leaves beside the editor.
QWidget* CMethodWindow::BuildPlotControls(QWidget* parent) {
    auto* bar = new QWidget(parent);
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout* layout = nullptr;
    quantity = NewChoiceBox(bar);
    RegisterControl(widgets, kQuantityCombo, quantity);
    auto* xAxis = NewChoiceBox(bar);
    RegisterControl(widgets, kXAxisCombo, xAxis);
    marker = NewNumberBox(bar);
    RegisterControl(widgets, kMarkerBox, marker);
    const std::pair<int, QWidget*> fields[] = {
        {kQuantityLabel, quantity}, {kXAxisLabel, xAxis}, {kMarkerLabel, marker}};
    for (const auto& [labelId, field] : fields) {
        if (labelId != kMarkerLabel) {
            if (layout) layout->addStretch();
            rows->addLayout(layout = new QHBoxLayout);
        }
        QLabel* label = NewLabel(widgets, labelId, bar);
        label->setBuddy(field);
        layout->addWidget(label);
        layout->addWidget(field);
    }
    layout->addStretch();
    return bar;
}

QWidget* CMethodWindow::BuildTablePane() {
    auto* pane = new QWidget(this);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    table = new FigureTable(pane);
    table->setModel(new ProgramTableModel(this));
    RegisterControl(widgets, kFigureTable, table);
    layout->addWidget(table, 1);
    status = NewLabel(widgets, kStatusText, pane);
    status->setWordWrap(true);
    status->setStyleSheet(QStringLiteral("color: #b00000"));
    layout->addWidget(status);
    layout->addWidget(BuildWarnings(pane));
    layout->addWidget(BuildSaveButtons(pane));
    return pane;
}

// Beside the figures, never in their way: room for a few lines kept, so that a warning that
// comes or goes with a keystroke moves nothing else, and more as more warnings come.
QWidget* CMethodWindow::BuildWarnings(QWidget* parent) {
    auto* warnings = new WrappedLabel;
    RegisterControl(widgets, kWarningsText, warnings);
    warnings->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    warnings->setStyleSheet(QStringLiteral("color: #8a5a00"));
    return new WarningsArea(warnings, kFewestWarningLines, kMostWarningLines, parent);
}

QWidget* CMethodWindow::BuildSaveButtons(QWidget* parent) {
    auto* bar = new QWidget(parent);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto addButton = [&](int id) {
        QPushButton* button = NewButton(bar);
        RegisterControl(widgets, id, button);
        layout->addWidget(button);
    };
    // The exports of the figures at the right, under them.
    layout->addStretch();
    for (const int id : {kSaveCsvButton, kSavePngButton, kSaveSvgButton}) addButton(id);
    return bar;
}

// The keys press the button, so that they do nothing while it is disabled.
void CMethodWindow::AddFileShortcut(const QKeySequence& keys, int buttonId) {
    auto* button = qobject_cast<QPushButton*>(widgets.at(buttonId));
    auto* action = new QAction(this);
    action->setShortcut(keys);
    addAction(action);
    connect(action, &QAction::triggered, button, &QPushButton::click);
}

void CMethodWindow::OpenMethodFile(const QString& path) {
    if (const auto refusal = model.OpenMethodFile(path.toStdString()))
        controls.ShowWarning(*refusal);
}

bool CMethodWindow::SettleEditsBeforeQuitting() {
    if (!model.HasUnsavedEdits()) return true;
    // Restored if minimised: the question is its child, and some window managers hide both.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    return model.SettleEditsBeforeQuitting();
}

bool CMethodWindow::SaveTableCsv(const QString& path) const {
    return model.SaveTableCsv(path.toStdString()).Succeeded();
}

bool CMethodWindow::SavePlotPng(const QString& path) {
    model.SettlePeaks();
    return WriteImageFile(path.toStdString(), plot->Png().toStdString()).Succeeded();
}

bool CMethodWindow::SavePlotSvg(const QString& path) {
    model.SettlePeaks();
    return model.SavePlotSvg(path.toStdString()).Succeeded();
}

}  // namespace ostrel
