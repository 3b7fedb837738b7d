#pragma once

#include <QWidget>

#include "flow/PressureUnit.h"
#include "method/MethodTranslation.h"
#include "resources/ResourceDocument.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTableWidget;

namespace ostrel {

class ColumnEditor;

// The translation of the program window's method to a new column: the new setup, the
// criterion, and the result with the translated program. The new column starts as a copy of
// the original. While the panel is hidden, a new original only marks the result as old: it is
// computed when the panel is shown.
class TranslationPanel : public QWidget {
    Q_OBJECT

public:
    TranslationPanel(const ResourceDocument& resources, PressureUnit unit,
                     QWidget* parent = nullptr);

    void SetOriginal(const ColumnSetup& setup, const CarrierControl& control,
                     const TemperatureProgram& program);

    ColumnEditor* NewColumn() const { return newColumn; }
    QComboBox* Criterion() const { return criterion; }
    QDoubleSpinBox* CriterionValue() const { return value; }
    QLabel* Result() const { return result; }
    QLabel* Warning() const { return warning; }
    QTableWidget* ProgramTable() const { return program; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Recompute();
    TranslationRequest Request() const;
    void ShowTranslation(const MethodTranslation& translation);
    QString Text(int id) const { return resources.String(id); }

    const ResourceDocument& resources;
    PressureUnit unit;
    bool hasOriginal = false;
    bool resultIsOld = false;
    ColumnSetup originalSetup;
    CarrierControl originalControl;
    TemperatureProgram originalProgram;
    ColumnEditor* newColumn;
    QComboBox* criterion;
    QDoubleSpinBox* value;
    QLabel* result;
    QLabel* warning;
    QTableWidget* program;
};

}  // namespace ostrel
