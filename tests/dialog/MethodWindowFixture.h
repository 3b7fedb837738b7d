#pragma once

#include <QDoubleSpinBox>
#include <QTableView>
#include <QTableWidget>

#include "CalculatorWindow.h"

namespace ostrel {

// The calculator window with readers of the oven program window's cells and number boxes.
class MethodWindowTest : public CalculatorWindow {
protected:
    static QString Cell(QTableWidget* table, int row, int column) {
        return table->item(row, column)->text();
    }

    static QString Cell(QTableView* table, int row, int column) {
        return table->model()->index(row, column).data().toString();
    }

    static QDoubleSpinBox* Spin(QWidget* parent, int index) {
        return parent->findChildren<QDoubleSpinBox*>().at(index);
    }
};

}  // namespace ostrel
