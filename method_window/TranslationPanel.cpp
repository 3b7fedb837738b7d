/*
 * Builds the translation page as two columns side by side and announces when it is shown. The
 * constructor makes the widgets, gives them Qt parents that own them, and registers the controls
 * by id in the shared table, through which code that knows only the ids can reach them. No
 * captions are set here.
 */
#include "TranslationPanel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "ColumnEditor.h"
#include "CopyableTable.h"
#include "ProgramPlot.h"

namespace ostrel {

namespace {

using namespace method_ids;

constexpr int kProgramColumns = 4;

// Wrapping lets a long text grow downwards instead of forcing the page wider.
QLabel* NewLabel(WidgetsById& widgets, int id, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    RegisterControl(widgets, id, label);
    return label;
}

}  // namespace

TranslationPanel::TranslationPanel(WidgetsById& widgets, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    // The editor gets the shared table as well; the title and criterion rows below join its own
    // form.
    newColumn = new ColumnEditor(kNewColumnEditor, widgets, this);
    QFormLayout* form = newColumn->Form();
    auto* title = new QLabel(newColumn);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    RegisterControl(widgets, kNewColumnTitle, title);
    // Row 0 puts the title above any rows the editor has already made; a widget inserted without a
    // label spans both form columns.
    form->insertRow(0, title);
    criterion = NewChoiceBox(newColumn);
    AddFormRow(form, widgets, kCriterionLabel, kCriterionCombo, criterion);
    value = NewNumberBox(newColumn);
    AddFormRow(form, widgets, kCriterionValueLabel, kCriterionValueBox, value);
    // At its own width, also above the figures where the page puts one above the other.
    layout->addWidget(newColumn, 0, Qt::AlignLeft);

    auto* right = new QVBoxLayout;
    result = NewLabel(widgets, kTranslationResultText, this);
    warning = NewLabel(widgets, kTranslationWarningText, this);
    warning->setStyleSheet(QStringLiteral("color: #b00000"));
    program = new CopyableTable(kProgramColumns, this);
    // Tab then moves on to the next control instead of stepping through the cells.
    program->setTabKeyNavigation(false);
    program->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    RegisterControl(widgets, kTranslatedProgramTable, program);
    right->addWidget(result);
    right->addWidget(warning);
    // As tall as its rows: the chromatograms below take the rest.
    program->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Maximum makes the size hint, which follows the contents, the upper limit: the table may
    // shrink and scroll but takes no spare height from the plots.
    program->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    right->addWidget(program);
    apply = NewButton(this);
    RegisterControl(widgets, kApplyTranslationButton, apply);
    right->addWidget(apply, 0, Qt::AlignRight);
    // One above the other, so that their lined-up time axes read straight down.
    original = new ProgramPlot(this);
    RegisterControl(widgets, kOriginalChromatogramPlot, original);
    translated = new ProgramPlot(this);
    RegisterControl(widgets, kTranslatedChromatogramPlot, translated);
    // Equal stretch factors share the spare height evenly between the two plots.
    right->addWidget(original, 1);
    right->addWidget(translated, 1);
    auto* saving = new QHBoxLayout;
    saving->addStretch(1);
    // No member keeps these two buttons; they are reached through their ids.
    for (const int id : {kSaveChromatogramsPngButton, kSaveChromatogramsSvgButton}) {
        QPushButton* save = NewButton(this);
        RegisterControl(widgets, id, save);
        saving->addWidget(save);
    }
    right->addLayout(saving);
    layout->addLayout(right, 1);
}

// Qt also sends this event when a minimized window is restored, so receivers of Shown must expect
// it repeatedly.
void TranslationPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit Shown();
}

}  // namespace ostrel
