#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace ostrel {

// A balloon tip as an edit shows one: a rounded box in the tooltip colours with a bold title over
// a wrapped text, its pointer at the anchor's lower edge. A child of the window drawn over its
// controls: it moves with the window, takes neither the focus nor clicks, so typing goes on in
// the anchor.
class BalloonTip : public QWidget {
    Q_OBJECT

public:
    explicit BalloonTip(QWidget* parent);

    void ShowAt(QWidget* anchor, const QString& title, const QString& text);
    // The widget the shown or last shown tip points at.
    QWidget* Anchor() const { return anchor; }
    QString Title() const { return title; }
    QString Text() const { return text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TitleRect() const;
    QRect TextRect() const;
    QFont TitleFont() const;
    void Place();

    QPointer<QWidget> anchor;
    QString title;
    QString text;
};

}  // namespace ostrel
