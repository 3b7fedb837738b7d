#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

class QTextLayout;

namespace ostrel {

// A word-wrapped label of plain text whose size answers cost one layout of a new text, not the
// standard label's several (a search for a pleasing width, a try at no width, one at each width
// asked): a scroll area that fits it to its width asks for them on every new text, and for two
// lines of warnings they were most of what a keystroke did. Its answers are the standard
// label's: from one layout with every paragraph on a line of its own, which is the layout at
// any width at least as wide as its widest paragraph; a narrower width is laid out as the
// standard label does. Its size hint once shown is that of the first text it was asked about
// then: a scroll area that resizes its widget keeps the hint it took while the window was laid
// out, and what it asks for later does not use it. Wherever that layout is the one the standard
// label would paint, top left and every paragraph on a line, it paints it rather than another.
class WrappedLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappedLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the label's size answers depend on besides a width.
    struct Shown {
        QString text;
        QFont font;
        QMargins margins;
        int margin = 0;

        bool operator==(const Shown&) const = default;
    };
    // The text with each paragraph on one line; sizes in pixels, margins included.
    struct Unwrapped {
        Shown shown;
        std::shared_ptr<QTextLayout> layout;  // its glyphs kept for painting
        QSize size;                           // widest paragraph, all the lines
        int widestPiece = 0;                  // between two places where a line may break
    };

    Shown Now() const;
    const Unwrapped& Measure() const;
    int Extra() const;
    bool PaintsAsTheStandardLabel(const QRect& area) const;

    mutable std::optional<QSize> shownHint;
    mutable std::optional<Unwrapped> unwrapped;
};

}  // namespace ostrel
