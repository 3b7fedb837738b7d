// A header that keeps its size: always the size a plain header would work out now.
#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTableView>

#include "method_window/TitleHeader.h"

namespace ostrel {
namespace {

// The table's header and the plain QHeaderView show one model, so the plain one works as the
// reference: after each change their sizeHint must agree, whatever the platform's fonts and style.
class TitleHeaderTest : public testing::Test {
protected:
    TitleHeaderTest() : model(3, 4) {
        model.setHorizontalHeaderLabels({"Time\nmin", "Oven\n°C", "Flow\nmL/min", "Holdup"});
        table.setHorizontalHeader(header);
        table.setModel(&model);
        plain.setModel(&model);
    }

    void ExpectPlainSize(const char* after) const {
        EXPECT_EQ(header->sizeHint(), plain.sizeHint()) << after;
    }

    // The order of these members matters: the model comes first and so is destroyed after the
    // views on it, and the table must exist before the header takes it as parent.
    QStandardItemModel model;
    QTableView table;
    TitleHeader* header = new TitleHeader(&table);
    QHeaderView plain{Qt::Horizontal};
};

TEST_F(TitleHeaderTest, KeepsItsSizeWhileRowsComeAndGo) {
    const QSize before = header->sizeHint();
    // The row count goes from 3 to 43 and then to 23, while the column titles stay as they were.
    model.insertRows(3, 40);
    model.removeRows(0, 20);
    EXPECT_EQ(header->sizeHint(), before);
    ExpectPlainSize("rows added and removed");
}

TEST_F(TitleHeaderTest, WorksItsSizeOutAgainWhenWhatItShowsChanges) {
    const QSize first = header->sizeHint();
    model.setHeaderData(3, Qt::Horizontal, "Holdup\ntime\nmin");
    EXPECT_GT(header->sizeHint().height(), first.height());
    ExpectPlainSize("a title on three lines");

    model.insertColumn(4);
    model.setHeaderData(4, Qt::Horizontal, "A much wider title than the others");
    EXPECT_GT(header->sizeHint().width(), first.width());
    ExpectPlainSize("a wider column added");

    QFont larger = header->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    header->setFont(larger);
    // The plain header is a widget of its own, so the font has to be set on it too or the
    // comparison would fail.
    plain.setFont(larger);
    ExpectPlainSize("a larger font");

    // Setting the model already in place must not stop the header from noticing later changes, so
    // a five-line title follows at once.
    header->setModel(&model);
    model.setHeaderData(0, Qt::Horizontal, "Time\nin\nminutes\nsince\ninjection");
    EXPECT_EQ(header->sizeHint(), plain.sizeHint()) << "the same model set again, then a title";

    QStandardItemModel other(1, 1);
    other.setHorizontalHeaderLabels({"x"});
    table.setModel(&other);
    plain.setModel(&other);
    ExpectPlainSize("another model");
}

}  // namespace
}  // namespace ostrel
