#pragma once

#include <QHeaderView>

namespace ostrel {

// A table's column header that works its size out once per set of titles, font and style: the
// table asks for it whenever rows come or go, and each answer laid out every title again.
class TitleHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit TitleHeader(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    void Forget() { kept = QSize(); }

    mutable QSize kept;
};

}  // namespace ostrel
