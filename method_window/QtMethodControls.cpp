/*
 * Carries out the window logic's requests on Qt widgets that are looked up by number, and converts
 * between std::string and QString on the way. Find returns a widget of the wanted type or nullptr,
 * and the methods built on it then do nothing or return a neutral value, so a window may lack a
 * control. Methods that change a number box, a combo box or a QTableWidget's cells, rows or
 * selection block that widget's signals meanwhile, so that the program's own change is not taken
 * for the user's. The dialogs run modally over the window and return an empty path or Cancel when
 * dismissed.
 */
#include "QtMethodControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "NumberBox.h"
#include "ProgramPlot.h"
#include "ProgramTableModel.h"
#include "ids/MethodWindowIds.h"
#include "resources/ResourceDocument.h"

namespace ostrel {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The folder given, else the user's documents folder.
QString StartFolder(const std::string& folder) {
    return folder.empty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                          : QString::fromStdString(folder);
}

// The tab widget that shows page as one of its tabs, the page itself or in a scroll area, and
// the tab's index; nullptr when none.
std::pair<QTabWidget*, int> TabOf(QWidget* page) {
    // The outer loop climbs from the page, the inner one looks for a tab widget above each step.
    // For a page in a scroll area, the page and then the viewport are no tabs themselves; the
    // scroll area is, and its index is returned.
    for (QWidget* shown = page; shown; shown = shown->parentWidget()) {
        for (QWidget* parent = shown->parentWidget(); parent; parent = parent->parentWidget()) {
            auto* tabs = qobject_cast<QTabWidget*>(parent);
            if (tabs && tabs->indexOf(shown) >= 0) return {tabs, tabs->indexOf(shown)};
        }
    }
    return {nullptr, -1};
}

// Only the lines that changed, when as many come as are shown: the whole text again lays every
// line out and sizes the document anew, where a new marker value changes a line or two.
void ShowLines(QPlainTextEdit& shown, const QString& text) {
    const QStringList lines = text.split('\n');
    QTextDocument* document = shown.document();
    // An empty text splits into one empty line and an empty document has one block, so the counts
    // agree in that case too.
    if (document->blockCount() != lines.size()) {
        shown.setPlainText(text);
        return;
    }
    // Read-only text has nothing to undo, and the edits kept for it would only grow.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    // One edit block makes the document report all replaced lines as a single change.
    cursor.beginEditBlock();
    for (int number = 0; number < lines.size(); ++number) {
        // Looked up anew for each line, since replacing an earlier line with a longer or shorter
        // one moves the positions after it.
        const QTextBlock block = document->findBlockByNumber(number);
        if (block.text() == lines[number]) continue;
        cursor.setPosition(block.position());
        // A block's length counts its separator, which must stay outside the selection or the line
        // would merge with the next. "abc" at position 10 has length 4, so 10 to 13 is selected.
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        cursor.insertText(lines[number]);
    }
    cursor.endEditBlock();
}

void SetCells(QTableWidget* table, int row, const std::vector<std::string>& cells) {
    for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
        // The table takes ownership of the item and deletes the one it replaces. The row must
        // already exist.
        table->setItem(row, column, new QTableWidgetItem(Text(cells[column])));
    }
}

}  // namespace

QtMethodControls::QtMethodControls(const WidgetsById& widgets, const ResourceDocument& resources,
                                   QWidget& window)
    : widgets(widgets), resources(resources), window(window) {}

template <typename Widget>
Widget* QtMethodControls::Find(int id) const {
    const auto found = widgets.find(id);
    // An unknown number and a widget of another type both give nullptr. A base class matches too:
    // a QTableWidget is also found as a QTableView.
    return found == widgets.end() ? nullptr : qobject_cast<Widget*>(found->second);
}

void QtMethodControls::SetNumberFormat(int boxId, int decimals, double minimum, double maximum) {
    if (auto* box = Find<NumberBox>(boxId)) {
        // Narrower limits can change the box's value, and that change would otherwise be signalled
        // like typing.
        const QSignalBlocker blocker(box);
        box->SetFormat(decimals, minimum, maximum);
    }
}

void QtMethodControls::SetNumberMaximum(int boxId, double maximum) {
    auto* box = Find<NumberBox>(boxId);
    // An unchanged maximum leaves the box alone, so repeated calls cost nothing.
    if (!box || box->maximum() == maximum) return;
    const QSignalBlocker blocker(box);
    box->SetMaximumKept(maximum);
}

double QtMethodControls::NumberValue(int boxId) const {
    const auto* box = Find<NumberBox>(boxId);
    // 0 also stands for a missing box, so a caller cannot tell the two apart.
    return box ? box->ExactValue() : 0;
}

NumberTextFault QtMethodControls::NumberFault(int boxId) const {
    const auto* box = Find<NumberBox>(boxId);
    return box ? box->Fault() : NumberTextFault::None;
}

void QtMethodControls::SetNumberValue(int boxId, double value) {
    if (auto* box = Find<NumberBox>(boxId)) {
        const QSignalBlocker blocker(box);
        box->SetExactValue(value);
    }
}

// A label, button or read-only text shows the text; a tab page is titled with it, the window
// captioned.
void QtMethodControls::SetControlText(int controlId, const std::string& text) {
    const auto found = widgets.find(controlId);
    if (found == widgets.end()) return;
    QWidget* control = found->second;
    // The more specific kinds are tried first; the tab search is left for a plain widget that is
    // not a window. A control that fits none of them stays as it is.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(Text(text));
    } else if (auto* shown = qobject_cast<QPlainTextEdit*>(control)) {
        ShowLines(*shown, Text(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(Text(text));
    } else if (control->isWindow()) {
        control->setWindowTitle(Text(text));
    } else if (const auto [tabs, index] = TabOf(control); tabs) {
        tabs->setTabText(index, Text(text));
    }
}

void QtMethodControls::EnableControl(int controlId, bool enabled) {
    const auto found = widgets.find(controlId);
    if (found != widgets.end()) found->second->setEnabled(enabled);
}

bool QtMethodControls::IsControlVisible(int controlId) const {
    const auto found = widgets.find(controlId);
    // Qt counts a widget as visible only when its ancestors are shown too, so a control on a tab
    // that is not current gives false.
    return found != widgets.end() && found->second->isVisible();
}

void QtMethodControls::AppendComboItem(int comboId, const std::string& text) {
    if (auto* combo = Find<QComboBox>(comboId)) {
        // The first item added to an empty combo box becomes current, which would otherwise be
        // signalled as a choice.
        const QSignalBlocker blocker(combo);
        combo->addItem(Text(text));
    }
}

void QtMethodControls::SetComboSelection(int comboId, int index) {
    if (auto* combo = Find<QComboBox>(comboId)) {
        const QSignalBlocker blocker(combo);
        // An index of -1 clears the selection, matching what GetComboSelection returns for none.
        combo->setCurrentIndex(index);
    }
}

int QtMethodControls::GetComboSelection(int comboId) const {
    const auto* combo = Find<QComboBox>(comboId);
    // -1 means that nothing is selected or that there is no such combo box.
    return combo ? combo->currentIndex() : -1;
}

void QtMethodControls::SetColumnTitles(int tableId, const std::vector<std::string>& titles) {
    QStringList labels;
    for (const std::string& title : titles) labels << Text(title);
    // QTableWidget is tried first because it is a QTableView as well, and its built-in model is
    // not a ProgramTableModel.
    if (auto* table = Find<QTableWidget>(tableId)) {
        table->setHorizontalHeaderLabels(labels);
    } else if (auto* view = Find<QTableView>(tableId)) {
        if (auto* model = qobject_cast<ProgramTableModel*>(view->model())) model->SetTitles(labels);
    }
}

int QtMethodControls::TableRowCount(int tableId) const {
    // Counts rows of a QTableWidget alone; a table shown through ProgramTableModel gives 0.
    const auto* table = Find<QTableWidget>(tableId);
    return table ? table->rowCount() : 0;
}

std::string QtMethodControls::TableCellText(int tableId, int row, int column) const {
    const auto* table = Find<QTableWidget>(tableId);
    // item is null for a cell outside the table and for one that was not filled, and both read as
    // an empty string.
    const QTableWidgetItem* item = table ? table->item(row, column) : nullptr;
    return item ? item->text().toStdString() : std::string();
}

void QtMethodControls::SetTableCellText(int tableId, int row, int column, const std::string& text) {
    auto* table = Find<QTableWidget>(tableId);
    QTableWidgetItem* item = table ? table->item(row, column) : nullptr;
    // SetTableCellText does not create items: a cell without one stays empty. Equal text is
    // skipped to spare the view an update.
    if (!item || item->text() == Text(text)) return;
    // Blocks the table's own signals, such as cellChanged. The model behind it still tells the
    // view, so the cell is repainted.
    const QSignalBlocker blocker(table);
    item->setText(Text(text));
}

void QtMethodControls::AppendTableRow(int tableId, const std::vector<std::string>& cells) {
    auto* table = Find<QTableWidget>(tableId);
    if (!table) return;
    const QSignalBlocker blocker(table);
    // Taken before the insertion, the old count is the new last row's index.
    const int row = table->rowCount();
    table->insertRow(row);
    SetCells(table, row, cells);
}

void QtMethodControls::InsertTableRow(int tableId, int row, const std::vector<std::string>& cells) {
    auto* table = Find<QTableWidget>(tableId);
    // A row equal to the count is allowed and appends; RemoveTableRow below has to refuse it, as
    // no such row exists.
    if (!table || row < 0 || row > table->rowCount()) return;
    const QSignalBlocker blocker(table);
    table->insertRow(row);
    SetCells(table, row, cells);
}

void QtMethodControls::RemoveTableRow(int tableId, int row) {
    auto* table = Find<QTableWidget>(tableId);
    if (!table || row < 0 || row >= table->rowCount()) return;
    const QSignalBlocker blocker(table);
    table->removeRow(row);
}

// The current cell's row when it is selected, else the first selected row: a click on a button
// takes the focus, not the selection.
int QtMethodControls::SelectedTableRow(int tableId) const {
    const auto* table = Find<QTableWidget>(tableId);
    const QItemSelectionModel* selection = table ? table->selectionModel() : nullptr;
    if (!selection || !selection->hasSelection()) return -1;
    // The current cell can lie outside the selection, so it is tested rather than assumed.
    if (selection->isSelected(table->currentIndex())) return table->currentRow();
    // Qt does not sort selectedIndexes, so with several rows selected this need not be the
    // topmost. The check for a selection above ensures that front exists.
    return selection->selectedIndexes().front().row();
}

// The row's first cell current, as a click there makes it.
void QtMethodControls::SelectTableRow(int tableId, int row) {
    auto* table = Find<QTableWidget>(tableId);
    if (!table || row < 0 || row >= table->rowCount()) return;
    const QSignalBlocker blocker(table);
    table->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void QtMethodControls::SetTableRows(int tableId,
                                    const std::vector<std::vector<std::string>>& rows) {
    auto* table = Find<QTableWidget>(tableId);
    if (!table) return;
    const QSignalBlocker blocker(table);
    const int count = static_cast<int>(rows.size());
    // Done while the model's signals still flow, because the view has to learn of added and
    // removed rows.
    table->setRowCount(count);
    // Without rows there is no last cell to name in the dataChanged signal below.
    if (count == 0) return;
    // The cells as one change: a view fitting its columns to their contents measures every row
    // again on each change it is told of.
    QAbstractItemModel* cells = table->model();
    {
        // Silences the model itself, not just the table, so the view hears nothing while the cells
        // are filled. The block ends before the emit, which would otherwise be swallowed and leave
        // the view stale.
        const QSignalBlocker quiet(cells);
        for (int row = 0; row < count; ++row) SetCells(table, row, rows[row]);
    }
    emit cells->dataChanged(cells->index(0, 0), cells->index(count - 1, table->columnCount() - 1));
}

void QtMethodControls::ShowFigures(int tableId, const ProgramFigures& figures,
                                   const FigureTableChange& change) {
    const auto* view = Find<QTableView>(tableId);
    if (auto* model = view ? qobject_cast<ProgramTableModel*>(view->model()) : nullptr) {
        model->Show(figures, change);
    }
}

void QtMethodControls::ShowPlot(int plotId, const PlotContent& plot) {
    // The content is converted on each call; SetData then decides whether the plot needs
    // repainting.
    if (auto* shown = Find<ProgramPlot>(plotId)) shown->SetData(PlotDataOf(plot));
}

// The dialog adds the default suffix itself, so that it asks before replacing the file that
// will be written, not the one named without it.
std::string QtMethodControls::ChooseSavePath(const std::string& title, const std::string& typeName,
                                             const std::string& extension,
                                             const std::string& suggestedName,
                                             const std::string& folder) {
    // The two-argument form of arg replaces both places in one pass, so a percent sign in the type
    // name is not taken for a place. "Table" and "csv" give "Table (*.csv)".
    const QString filter = QStringLiteral("%1 (*.%2)").arg(Text(typeName), Text(extension));
    QFileDialog dialog(&window, Text(title), StartFolder(folder), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(Text(extension));
    dialog.selectFile(Text(suggestedName) + '.' + Text(extension));
    // An empty path tells the caller that the user cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

std::string QtMethodControls::ChooseOpenPath(const std::string& title, const std::string& typeName,
                                             const std::string& extension,
                                             const std::string& folder) {
    const QString filter = QStringLiteral("%1 (*.%2)").arg(Text(typeName), Text(extension));
    QFileDialog dialog(&window, Text(title), StartFolder(folder), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Accepts just one file that exists, so no default suffix is needed here as it is for saving.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

// Escape and the window's close button cancel, as the Cancel button does.
UnsavedChoice QtMethodControls::AskToSaveChanges(const std::string& question,
                                                 const std::string& saveText,
                                                 const std::string& discardText,
                                                 const std::string& cancelText) {
    // Starts without standard buttons, because the three added below carry the caller's texts.
    QMessageBox box(QMessageBox::Warning, window.windowTitle(), Text(question),
                    QMessageBox::NoButton, &window);
    QPushButton* save = box.addButton(Text(saveText), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(Text(discardText), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(Text(cancelText), QMessageBox::RejectRole);
    // Enter saves, so a hasty key press does not discard the changes.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    // exec's return value does not tell custom buttons apart, so the clicked button is compared by
    // pointer. Anything other than Save or Discard counts as Cancel.
    if (box.clickedButton() == save) return UnsavedChoice::Save;
    if (box.clickedButton() == discard) return UnsavedChoice::Discard;
    return UnsavedChoice::Cancel;
}

std::string QtMethodControls::RenderPlotPng() {
    const auto* plot = Find<ProgramPlot>(method_ids::kProgramPlot);
    // The string holds binary data: toStdString keeps the array's length, so zero bytes inside the
    // PNG survive. A missing plot gives an empty string.
    return plot ? plot->Png().toStdString() : std::string();
}

std::string QtMethodControls::RenderPlotsPng(const std::vector<PlotContent>& plots) {
    std::vector<PlotData> data;
    for (const PlotContent& plot : plots) data.push_back(PlotDataOf(plot));
    // Draws from the given contents without touching the plot on screen; an empty list gives an
    // empty string.
    return ProgramPlot::StackedPng(data).toStdString();
}

void QtMethodControls::ShowWarning(const std::string& text) {
    QMessageBox::warning(&window, window.windowTitle(), Text(text));
}

std::string QtMethodControls::LoadString(int stringId) const {
    return resources.String(stringId).toStdString();
}

}  // namespace ostrel
