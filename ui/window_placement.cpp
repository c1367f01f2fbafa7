#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tessarin {

namespace {

// One axis: the far edge goes inside first, then the near one, so that the
// near edge wins where the frame is longer than the area.
int Fitted(int start, int length, int areaStart, int areaLength)
{
    const int areaEnd = areaStart + areaLength;
    if (start + length > areaEnd)
        start = areaEnd - length;
    return std::max(start, areaStart);
}

} // namespace

QPoint FittedFramePosition(const QRect& frame, const QRect& available)
{
    return {Fitted(frame.x(), frame.width(), available.x(), available.width()),
            Fitted(frame.y(), frame.height(), available.y(), available.height())};
}

void PlaceOnScreen(QWidget& window)
{
    // The platform knows the frame's margins once the native window exists
    // (on X11 only once a window manager framed it: there they count as 0).
    window.winId();
    const QWindow* handle = window.windowHandle();
    const QMargins margins = handle ? handle->frameMargins() : QMargins();
    // A window's position is its frame's (QWidget::move).
    const QRect frame(window.pos(), window.size().grownBy(margins));
    const QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen && handle)
        screen = handle->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint fitted = FittedFramePosition(frame, screen->availableGeometry());
    if (fitted != frame.topLeft())
        window.move(fitted);
}

} // namespace tessarin
