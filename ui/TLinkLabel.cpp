/*
 * Turns a left-button release inside the label into a Click signal.
 */
#include "TLinkLabel.h"

#include <QMouseEvent>

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Releasing after dragging off the label reports nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Press();
}
