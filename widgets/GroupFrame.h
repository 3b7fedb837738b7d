#pragma once

#include <QGroupBox>

namespace ostrel {

// A group box drawn as dialogs draw it: a frame whose top edge runs through the middle of the
// title. It only frames: the controls it surrounds are its siblings, and clicks pass through.
class GroupFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit GroupFrame(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ostrel
