#pragma once
// The window on the screen it opens on: at its design position where the
// whole of it fits there, otherwise moved just enough to fit. Windows does
// not move a window back that starts partly off the screen, and a laptop's
// screen (1366×768, or 1920×1080 at 150 %) is smaller than the design's.

#include <QPoint>
#include <QRect>

class QWidget;

namespace tessarin {

// The top left corner of a window frame once moved the least distance that
// puts it inside `available`. Where it is wider or taller than `available`,
// its left or top edge (the caption and its buttons) goes inside. The frame
// keeps its size.
QPoint FittedFramePosition(const QRect& frame, const QRect& available);

// Makes the window's native window (so that its frame is known) and moves
// it inside the available area of the screen under its position. Called
// before it is first shown.
void PlaceOnScreen(QWidget& window);

} // namespace tessarin
