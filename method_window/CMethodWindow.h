#pragma once

#include <QDialog>

#include "ProgramTableModel.h"
#include "flow/PressureUnit.h"
#include "method/ProgramTable.h"
#include "resources/ResourceDocument.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTableView;
class QTableWidget;

namespace ostrel {

class ColumnEditor;
class ColumnState;
class ProgramPlot;
class TranslationPanel;

// Where the window starts: the calculator's column, gas, unit and pressures; the calculator's
// column temperature becomes the program's initial temperature.
struct MethodWindowStart {
    ColumnSetup setup;
    double inletGaugeDyn = 0;  // dyn/cm^2
    PressureUnit unit = PressureUnit::Kpa;
    double ovenTempC = 0;
};

MethodWindowStart MethodStartOf(const ColumnState& calculator);

// The oven program window: the program editor, the table and plot of both control modes side
// by side (constant pressure, and constant flow from the same start), and method translation.
// Everything is recomputed on every edit; what is shown is only touched where it changed, so
// that a keystroke repaints little more than the figures it changed.
class CMethodWindow : public QDialog {
    Q_OBJECT

public:
    CMethodWindow(const ResourceDocument& resources, const MethodWindowStart& start,
                  QWidget* parent = nullptr);

    bool SaveTableCsv(const QString& path) const;
    bool SavePlotPng(const QString& path) const;
    bool SavePlotSvg(const QString& path) const;

    // What the window shows now, for tests and for saving.
    QTableView* Table() const { return table; }
    const ProgramTableModel* Rows() const { return rows; }
    ProgramPlot* Plot() const { return plot; }
    QLabel* Status() const { return status; }
    ColumnEditor* Column() const { return column; }
    QComboBox* Quantity() const { return quantity; }
    QTableWidget* Ramps() const { return ramps; }
    TranslationPanel* Translation() const { return translation; }

private:
    QWidget* BuildProgramTab();
    QWidget* BuildProgramEditor();
    QWidget* BuildPlotPane();
    QWidget* BuildPlotControls(QWidget* parent);
    QWidget* BuildTablePane();
    QWidget* BuildSaveButtons(QWidget* parent);
    ProgramTableModel::Titles ColumnTitles() const;
    void AddRamp(double rate, double finalTemp, double hold);
    TemperatureProgram Program() const;
    void Recompute();
    void ShowPlot();
    void Save(int kindId, const QString& filter, bool (CMethodWindow::*save)(const QString&) const);
    QString Text(int id) const { return resources.String(id); }

    const ResourceDocument resources;
    PressureUnit unit;
    ColumnEditor* column;
    QDoubleSpinBox* inletPressure;
    QDoubleSpinBox* initialTemp;
    QDoubleSpinBox* initialHold;
    QTableWidget* ramps;
    QDoubleSpinBox* step;
    QComboBox* xAxis;
    QComboBox* quantity;
    QDoubleSpinBox* marker;
    ProgramTableModel* rows;
    QTableView* table;
    ProgramPlot* plot;
    QLabel* status;
    TranslationPanel* translation;
};

}  // namespace ostrel
