#include "app/WindowReport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>

#include "tests/support/QtPrinters.h"

namespace ostrel {
namespace {

template <typename Control>
Control* AddControl(QWidget* parent, const QString& name) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    return control;
}

TEST(WindowReportTest, ListsCaptionThenTheTextOfEachControlById) {
    QDialog window;
    window.setWindowTitle("Калькулятор  1.1.0.1");
    AddControl<QPushButton>(&window, "1001")->setText("English");
    // A control inside a group is still found; its id is its name.
    auto* group = new QWidget(&window);
    AddControl<QLineEdit>(group, "1054")->setText("30.0");
    auto* gases = AddControl<QComboBox>(&window, "1010");
    gases->addItems({"Гелий", "Водород"});
    gases->setCurrentIndex(1);
    AddControl<QLabel>(&window, "1063")->setText("");
    // Not controls with texts: a slider, and widgets without an id.
    AddControl<QSlider>(&window, "1030");
    AddControl<QLabel>(&window, "qt_helper")->setText("hidden");
    new QLabel("unnamed", &window);

    EXPECT_EQ(DescribeWindow(window), (QStringList{"caption: Калькулятор  1.1.0.1", "1001: English",
                                                   "1054: 30.0", "1010: Водород", "1063: "}));
}

// A message box says its text itself: a script sees why a file was refused.
TEST(WindowReportTest, AMessageBoxGivesItsOwnText) {
    QMessageBox box(QMessageBox::Warning, "Программа термостата",
                    "Не удалось прочитать файл /tmp/a.ostrel-method");
    EXPECT_EQ(DescribeWindow(box).mid(0, 2),
              (QStringList{"caption: Программа термостата",
                           "text: Не удалось прочитать файл /tmp/a.ostrel-method"}));
}

}  // namespace
}  // namespace ostrel
