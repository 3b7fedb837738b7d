#include "TranslationPanel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "ColumnEditor.h"
#include "MethodTexts.h"
#include "display/FigurePrecision.h"

namespace ostrel {

namespace {

using namespace method_ids;

constexpr double kLargest = 1e6;
constexpr int kProgramColumns = 4;

// In the order of the criterion list.
constexpr TranslationCriterion kCriteria[] = {
    TranslationCriterion::LockRetention, TranslationCriterion::SpeedGain,
    TranslationCriterion::InletPressure, TranslationCriterion::Flow,
    TranslationCriterion::Velocity};

QString Fixed(double number, Figure figure, PressureUnit unit = PressureUnit::Kpa) {
    return QString::fromStdString(FormatFigure(number, figure, unit));
}

}  // namespace

TranslationPanel::TranslationPanel(const ResourceDocument& resources, PressureUnit unit,
                                   QWidget* parent)
    : QWidget(parent), resources(resources), unit(unit) {
    auto* layout = new QHBoxLayout(this);
    newColumn = new ColumnEditor(resources, unit, this);
    QFormLayout* form = newColumn->Form();
    form->insertRow(0, new QLabel(QStringLiteral("<b>%1</b>").arg(Text(kNewColumn)), newColumn));
    criterion = new QComboBox(newColumn);
    criterion->addItems({Text(kLockRetention), Text(kSpeedGain), Text(kCriterionPressure),
                         Text(kCriterionFlow), Text(kCriterionVelocity)});
    form->addRow(Text(kCriterion), criterion);
    value = NewNumberBox(3, -kLargest, kLargest, newColumn);
    value->setValue(1);
    form->addRow(Text(kCriterionValue), value);
    layout->addWidget(newColumn);

    auto* right = new QVBoxLayout;
    result = new QLabel(this);
    result->setWordWrap(true);
    warning = new QLabel(this);
    warning->setWordWrap(true);
    warning->setStyleSheet(QStringLiteral("color: #b00000"));
    program = new QTableWidget(0, kProgramColumns, this);
    program->setEditTriggers(QAbstractItemView::NoEditTriggers);
    program->verticalHeader()->hide();
    program->setHorizontalHeaderLabels({Text(kSegment), UnitOnItsOwnLine(Text(kRate)),
                                        UnitOnItsOwnLine(Text(kFinalTemperature)),
                                        UnitOnItsOwnLine(Text(kHold))});
    program->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    right->addWidget(result);
    right->addWidget(warning);
    right->addWidget(program, 1);
    layout->addLayout(right, 1);

    connect(newColumn, &ColumnEditor::Changed, this, &TranslationPanel::Recompute);
    connect(criterion, &QComboBox::currentIndexChanged, this, &TranslationPanel::Recompute);
    connect(value, &QDoubleSpinBox::valueChanged, this, &TranslationPanel::Recompute);
}

void TranslationPanel::SetOriginal(const ColumnSetup& setup, const CarrierControl& control,
                                   const TemperatureProgram& programToMove) {
    if (!hasOriginal) {
        newColumn->SetSetup(setup);
        hasOriginal = true;
    }
    originalSetup = setup;
    originalControl = control;
    originalProgram = programToMove;
    if (isVisible()) {
        Recompute();
    } else {
        resultIsOld = true;
    }
}

void TranslationPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (resultIsOld) Recompute();
}

TranslationRequest TranslationPanel::Request() const {
    TranslationRequest request{originalSetup,
                               originalControl,
                               originalProgram,
                               newColumn->Setup(),
                               kCriteria[std::max(0, criterion->currentIndex())],
                               value->value()};
    // The new inlet pressure is typed in the calculator's unit.
    if (request.criterion == TranslationCriterion::InletPressure) {
        request.value *= PressureUnitFactor(unit);
    }
    return request;
}

void TranslationPanel::Recompute() {
    if (!hasOriginal) return;
    resultIsOld = false;
    value->setEnabled(criterion->currentIndex() != 0);
    const Outcome<MethodTranslation> translation = TranslateMethod(Request());
    if (!translation.IsOk()) {
        result->setText(DescribeRefusal(resources, translation.Error()));
        warning->clear();
        program->setRowCount(0);
        return;
    }
    ShowTranslation(translation.Value());
}

void TranslationPanel::ShowTranslation(const MethodTranslation& translation) {
    const ColumnPoint& point = translation.newPoint;
    const auto ratio = [this](const std::optional<double>& beta) {
        return beta ? Fixed(*beta, Figure::PhaseRatio) : Text(kNone);
    };
    result->setText(
        Text(kTranslationResult)
            .arg(Fixed(translation.speedGain, Figure::SpeedGain),
                 Fixed(point.inletGaugeDyn / PressureUnitFactor(unit), Figure::Pressure, unit),
                 UnitName(resources, unit), Fixed(point.outletFlowMlMin, Figure::Flow),
                 Fixed(point.averageVelocityCmS, Figure::Velocity),
                 Fixed(point.holdupTimeMin, Figure::HoldupTime)) +
        QStringLiteral("\n") +
        Text(kRunTimes).arg(Fixed(translation.originalRunMin, Figure::Minutes),
                            Fixed(translation.newRunMin, Figure::Minutes)) +
        QStringLiteral("\n") +
        Text(kPhaseRatios)
            .arg(ratio(translation.originalPhaseRatio), ratio(translation.newPhaseRatio)));
    warning->setText(translation.phaseRatiosDiffer ? Text(kPhaseRatioWarning) : QString());

    const TemperatureProgram& moved = translation.program;
    program->setRowCount(static_cast<int>(moved.ramps.size()) + 1);
    const auto setRow = [this](int row, const QString& name, const QString& rate, double finalTemp,
                               double hold) {
        const QString cells[] = {name, rate, Fixed(finalTemp, Figure::ProgramTemperature),
                                 Fixed(hold, Figure::Minutes)};
        for (int columnIndex = 0; columnIndex < kProgramColumns; ++columnIndex) {
            program->setItem(row, columnIndex, new QTableWidgetItem(cells[columnIndex]));
        }
    };
    setRow(0, Text(kInitialSegment), QString(), moved.initialTempC, moved.initialHoldMin);
    for (std::size_t i = 0; i < moved.ramps.size(); ++i) {
        const OvenRamp& ramp = moved.ramps[i];
        setRow(static_cast<int>(i) + 1, Text(kRampSegment).arg(i + 1),
               Fixed(ramp.rateCPerMin, Figure::Rate), ramp.finalTempC, ramp.holdMin);
    }
}

}  // namespace ostrel
