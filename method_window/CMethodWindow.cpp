#include "CMethodWindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextStream>
#include <algorithm>

#include "ColumnEditor.h"
#include "FigureTable.h"
#include "MethodTexts.h"
#include "ProgramPlot.h"
#include "TranslationPanel.h"
#include "calculator/ColumnState.h"
#include "display/FigurePrecision.h"
#include "method/ColumnPoint.h"

namespace ostrel {

namespace {

using namespace method_ids;

constexpr double kLargest = 1e6;
constexpr QSize kImageSize{1200, 700};
// Room for the table under the plot, still within a 768 px screen.
constexpr int kOpeningHeight = 600;
enum Quantity { kFlowCurve, kVelocityCurve, kPressureCurve, kHoldupCurve };

QString Fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

}  // namespace

MethodWindowStart MethodStartOf(const ColumnState& calculator) {
    const double factor = PressureUnitFactor(calculator.pressureUnit);
    MethodWindowStart start;
    start.setup.gas = calculator.carrierGas;
    start.setup.lengthM = calculator.columnLengthM;
    start.setup.innerDiameterMm = calculator.innerDiameterMm;
    start.setup.filmUm = calculator.filmThicknessUm;
    start.setup.outletAbsDyn = calculator.OutletPressureDyn(factor);
    start.setup.inletTempC = calculator.inletTemperatureC;
    start.inletGaugeDyn = calculator.inletPressureInUnit * factor;
    start.unit = calculator.pressureUnit;
    start.ovenTempC = calculator.columnTemperatureC;
    return start;
}

CMethodWindow::CMethodWindow(const ResourceDocument& resources, const MethodWindowStart& start,
                             QWidget* parent)
    : QDialog(parent), resources(resources), unit(start.unit) {
    setWindowTitle(Text(kWindowTitle));
    auto* tabs = new QTabWidget(this);
    tabs->addTab(BuildProgramTab(), Text(kProgramTab));
    translation = new TranslationPanel(resources, start.unit, this);
    tabs->addTab(translation, Text(kTranslationTab));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);

    column->SetSetup(start.setup);
    inletPressure->setValue(start.inletGaugeDyn / PressureUnitFactor(unit));
    initialTemp->setValue(start.ovenTempC);
    initialHold->setValue(2);
    AddRamp(10, start.ovenTempC + 150, 1);
    AddRamp(20, start.ovenTempC + 250, 5);
    Recompute();
    // Once, not on every edit: columns as wide as their titles and first figures.
    table->resizeColumnsToContents();
    resize(sizeHint().width(), std::max(sizeHint().height(), kOpeningHeight));
}

// The editor on the left; the plot over the table on the right.
QWidget* CMethodWindow::BuildProgramTab() {
    auto* tab = new QWidget(this);
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(BuildProgramEditor());
    auto* right = new QSplitter(Qt::Vertical, tab);
    right->addWidget(BuildPlotPane());
    right->addWidget(BuildTablePane());
    right->setStretchFactor(0, 1);
    right->setStretchFactor(1, 1);
    layout->addWidget(right, 1);
    return tab;
}

QWidget* CMethodWindow::BuildProgramEditor() {
    column = new ColumnEditor(resources, unit, this);
    QFormLayout* form = column->Form();
    inletPressure =
        NewNumberBox(FigureDecimals(Figure::Pressure, unit), -kLargest, kLargest, column);
    form->addRow(resources.String(kInletPressure).arg(UnitName(resources, unit)), inletPressure);
    initialTemp = NewNumberBox(1, -kLargest, kLargest, column);
    form->addRow(Text(kInitialTemperature), initialTemp);
    initialHold = NewNumberBox(2, -kLargest, kLargest, column);
    form->addRow(Text(kInitialHold), initialHold);
    ramps = new QTableWidget(0, 3, column);
    ramps->setHorizontalHeaderLabels({UnitOnItsOwnLine(Text(kRate)),
                                      UnitOnItsOwnLine(Text(kFinalTemperature)),
                                      UnitOnItsOwnLine(Text(kHold))});
    ramps->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ramps->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    form->addRow(ramps);
    auto* add = new QPushButton(Text(kAddRamp), column);
    auto* remove = new QPushButton(Text(kRemoveRamp), column);
    form->addRow(add, remove);
    step = NewNumberBox(2, -kLargest, kLargest, column);
    step->setValue(1);
    form->addRow(Text(kTableStep), step);

    connect(column, &ColumnEditor::Changed, this, &CMethodWindow::Recompute);
    for (QDoubleSpinBox* box : {inletPressure, initialTemp, initialHold, step}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &CMethodWindow::Recompute);
    }
    connect(ramps, &QTableWidget::cellChanged, this, &CMethodWindow::Recompute);
    connect(add, &QPushButton::clicked, this, [this] {
        const double last =
            Program().ramps.empty() ? initialTemp->value() : Program().ramps.back().finalTempC;
        AddRamp(10, last + 50, 0);
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (ramps->rowCount() > 0) ramps->removeRow(ramps->rowCount() - 1);
        Recompute();
    });
    return column;
}

QWidget* CMethodWindow::BuildPlotPane() {
    auto* pane = new QWidget(this);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuildPlotControls(pane));
    plot = new ProgramPlot(pane);
    layout->addWidget(plot, 1);
    return pane;
}

QWidget* CMethodWindow::BuildPlotControls(QWidget* parent) {
    auto* bar = new QWidget(parent);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    quantity = new QComboBox(bar);
    quantity->addItems({Text(kFlow), Text(kVelocity),
                        resources.String(kInletPressureAxis).arg(UnitName(resources, unit)),
                        Text(kHoldupTime)});
    xAxis = new QComboBox(bar);
    xAxis->addItems({Text(kTime), Text(kTemperature)});
    marker = NewNumberBox(2, 0, kLargest, bar);
    // Wide enough for any run time; a box of fixed size takes a new maximum with every edit of
    // the program without laying the window out again.
    marker->setFixedSize(marker->sizeHint());
    layout->addWidget(new QLabel(Text(kQuantity), bar));
    layout->addWidget(quantity);
    layout->addWidget(new QLabel(Text(kXAxis), bar));
    layout->addWidget(xAxis);
    layout->addWidget(new QLabel(Text(kMarker), bar));
    layout->addWidget(marker);
    layout->addStretch();
    connect(quantity, &QComboBox::currentIndexChanged, this, &CMethodWindow::ShowPlot);
    connect(xAxis, &QComboBox::currentIndexChanged, this, &CMethodWindow::ShowPlot);
    connect(marker, &QDoubleSpinBox::valueChanged, this, &CMethodWindow::ShowPlot);
    return bar;
}

QWidget* CMethodWindow::BuildTablePane() {
    auto* pane = new QWidget(this);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    rows = new ProgramTableModel(ColumnTitles(), unit, this);
    table = new FigureTable(pane);
    table->setModel(rows);
    layout->addWidget(table, 1);
    status = new QLabel(pane);
    status->setWordWrap(true);
    status->setStyleSheet(QStringLiteral("color: #b00000"));
    layout->addWidget(status);
    layout->addWidget(BuildSaveButtons(pane));
    return pane;
}

QWidget* CMethodWindow::BuildSaveButtons(QWidget* parent) {
    auto* bar = new QWidget(parent);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    const struct {
        int id;
        const char* filter;
        bool (CMethodWindow::*save)(const QString&) const;
    } saves[] = {{kSaveCsv, "CSV (*.csv)", &CMethodWindow::SaveTableCsv},
                 {kSavePng, "PNG (*.png)", &CMethodWindow::SavePlotPng},
                 {kSaveSvg, "SVG (*.svg)", &CMethodWindow::SavePlotSvg}};
    for (const auto& save : saves) {
        auto* button = new QPushButton(Text(save.id), bar);
        connect(button, &QPushButton::clicked, this,
                [this, save] { Save(save.id, QString::fromLatin1(save.filter), save.save); });
        layout->addWidget(button);
    }
    return bar;
}

ProgramTableModel::Titles CMethodWindow::ColumnTitles() const {
    const QString constantP = Text(kConstantPressure);
    const QString constantF = Text(kConstantFlow);
    const QString inlet = resources.String(kInletPressureAxis).arg(UnitName(resources, unit));
    return {{{{}, Text(kTime)},
             {{}, Text(kOven)},
             {constantP, Text(kFlow)},
             {constantP, Text(kVelocity)},
             {constantP, Text(kHoldupTime)},
             {constantF, inlet},
             {constantF, Text(kVelocity)},
             {constantF, Text(kHoldupTime)}}};
}

void CMethodWindow::AddRamp(double rate, double finalTemp, double hold) {
    const QSignalBlocker blocker(ramps);
    const int row = ramps->rowCount();
    ramps->insertRow(row);
    const double values[] = {rate, finalTemp, hold};
    for (int columnIndex = 0; columnIndex < 3; ++columnIndex) {
        ramps->setItem(row, columnIndex, new QTableWidgetItem(Fixed(values[columnIndex], 1)));
    }
    Recompute();
}

// Cells that are not numbers read as NaN, which the program check refuses by name.
TemperatureProgram CMethodWindow::Program() const {
    TemperatureProgram program{initialTemp->value(), initialHold->value(), {}};
    for (int row = 0; row < ramps->rowCount(); ++row) {
        double values[3];
        for (int columnIndex = 0; columnIndex < 3; ++columnIndex) {
            const QTableWidgetItem* item = ramps->item(row, columnIndex);
            bool ok = false;
            const double value = item ? QLocale::c().toDouble(item->text().trimmed(), &ok) : 0;
            values[columnIndex] = ok ? value : NAN;
        }
        program.ramps.push_back({values[0], values[1], values[2]});
    }
    return program;
}

void CMethodWindow::Recompute() {
    const ColumnSetup setup = column->Setup();
    const TemperatureProgram program = Program();
    const CarrierControl pressure{ControlMode::ConstantPressure,
                                  inletPressure->value() * PressureUnitFactor(unit)};
    const auto pressureTable =
        ComputeProgramTable(setup, program, pressure, {StepKind::Minutes, step->value()});
    if (!pressureTable.IsOk()) {
        status->setText(DescribeRefusal(resources, pressureTable.Error()));
        return;
    }
    // Constant flow from the same start: the flow that the pressure gives at the first row.
    const CarrierControl flow{ControlMode::ConstantFlow,
                              pressureTable.Value().front().point.outletFlowMlMin};
    const auto flowTable =
        ComputeProgramTable(setup, program, flow, {StepKind::Minutes, step->value()});
    if (!flowTable.IsOk()) {
        status->setText(DescribeRefusal(resources, flowTable.Error()));
        return;
    }
    // setText leaves an equal text alone; clear() would lay the whole window out again.
    status->setText({});
    const double duration = ProgramDuration(program);
    if (marker->maximum() != duration) marker->setMaximum(duration);
    rows->SetRows(pressureTable.Value(), flowTable.Value());
    ShowPlot();
    translation->SetOriginal(setup, pressure, program);
}

void CMethodWindow::ShowPlot() {
    const bool byTemperature = xAxis->currentIndex() == 1;
    const int shown = quantity->currentIndex();
    const double factor = PressureUnitFactor(unit);
    const auto valueOf = [&](const ColumnPoint& point) {
        switch (shown) {
            case kVelocityCurve:
                return point.averageVelocityCmS;
            case kPressureCurve:
                return point.inletGaugeDyn / factor;
            case kHoldupCurve:
                return point.holdupTimeMin;
            default:
                return point.outletFlowMlMin;
        }
    };
    const auto curveOf = [&](const std::vector<ProgramRow>& programRows, int nameId, QColor color) {
        PlotCurve curve{Text(nameId), color, {}};
        for (const ProgramRow& row : programRows) {
            curve.points.emplace_back(byTemperature ? row.point.ovenTempC : row.timeMin,
                                      valueOf(row.point));
        }
        return curve;
    };
    PlotData data{byTemperature ? Text(kTemperature) : Text(kTime),
                  quantity->currentText(),
                  {curveOf(rows->PressureRows(), kConstantPressure, QColor(0x1f, 0x5f, 0xbf)),
                   curveOf(rows->FlowRows(), kConstantFlow, QColor(0xc0, 0x30, 0x20))},
                  std::nullopt};
    data.markerX = byTemperature ? OvenTemperatureAt(Program(), marker->value()) : marker->value();
    plot->SetData(std::move(data));
}

bool CMethodWindow::SaveTableCsv(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&file);
    const auto csvCell = [](const QString& text) {
        return text.contains(QLatin1Char(',')) ? QLatin1Char('"') + text + QLatin1Char('"') : text;
    };
    for (int columnIndex = 0; columnIndex < rows->columnCount(); ++columnIndex) {
        out << (columnIndex ? "," : "") << csvCell(rows->Title(columnIndex));
    }
    out << '\n';
    for (int row = 0; row < rows->rowCount(); ++row) {
        for (int columnIndex = 0; columnIndex < rows->columnCount(); ++columnIndex) {
            out << (columnIndex ? "," : "") << rows->Cell(row, columnIndex);
        }
        out << '\n';
    }
    return out.status() == QTextStream::Ok && file.flush();
}

bool CMethodWindow::SavePlotPng(const QString& path) const {
    QImage image(kImageSize, QImage::Format_ARGB32);
    QPainter painter(&image);
    plot->Render(painter, QRectF(QPointF(0, 0), kImageSize));
    painter.end();
    return image.save(path, "PNG");
}

bool CMethodWindow::SavePlotSvg(const QString& path) const {
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(kImageSize);
    generator.setViewBox(QRect(QPoint(0, 0), kImageSize));
    generator.setTitle(Text(kWindowTitle));
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    plot->Render(painter, QRectF(QPointF(0, 0), kImageSize));
    return painter.end();
}

void CMethodWindow::Save(int kindId, const QString& filter,
                         bool (CMethodWindow::*save)(const QString&) const) {
    const QString path = QFileDialog::getSaveFileName(this, Text(kindId), QString(), filter);
    if (path.isEmpty()) return;
    if (!(this->*save)(path)) {
        QMessageBox::warning(this, windowTitle(), resources.String(kSaveFailed).arg(path));
    }
}

}  // namespace ostrel
