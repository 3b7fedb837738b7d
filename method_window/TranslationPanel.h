#pragma once

#include <QWidget>

#include "CopyableTable.h"
#include "MethodWidgets.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace ostrel {

class ColumnEditor;
class ProgramPlot;

// The translation page: the new column, the criterion and its value on the left; the result,
// a warning, the translated program, the button that applies it, and the original and translated
// chromatograms on the right. What they show is the window model's.
class TranslationPanel : public QWidget {
    Q_OBJECT

public:
    TranslationPanel(WidgetsById& widgets, QWidget* parent = nullptr);

    ColumnEditor* NewColumn() const { return newColumn; }
    QComboBox* Criterion() const { return criterion; }
    QDoubleSpinBox* CriterionValue() const { return value; }
    QLabel* Result() const { return result; }
    QLabel* Warning() const { return warning; }
    CopyableTable* ProgramTable() const { return program; }
    QPushButton* Apply() const { return apply; }
    ProgramPlot* OriginalChromatogram() const { return original; }
    ProgramPlot* TranslatedChromatogram() const { return translated; }

signals:
    // The page has come into view: a result that went old while it was hidden is due.
    void Shown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ColumnEditor* newColumn;
    QComboBox* criterion;
    QDoubleSpinBox* value;
    QLabel* result;
    QLabel* warning;
    CopyableTable* program;
    QPushButton* apply;
    ProgramPlot* original;
    ProgramPlot* translated;
};

}  // namespace ostrel
