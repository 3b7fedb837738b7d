#pragma once

#include <QScrollArea>

namespace ostrel {

// Room for a label of wrapped lines that grows with them: never less than a few lines, so that
// one warning coming or going moves nothing, and as many as the label has up to a cap, past which
// it scrolls.
class WarningsArea : public QScrollArea {
public:
    WarningsArea(QWidget* label, int fewestLines, int mostLines, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitHeight();

    int fewestLines;
    int mostLines;
};

}  // namespace ostrel
