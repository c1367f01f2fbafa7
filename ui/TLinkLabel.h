#pragma once
// A label that reports a click with the left mouse button, or a press
// through its accessibility interface.

#include <QLabel>

class TLinkLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Reports a click, as one with the mouse does.
    void Press() { emit Click(); }

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
