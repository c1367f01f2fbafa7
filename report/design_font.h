#pragma once
// The window's design font.

#include <QFont>

namespace tessarin {

// Makes Tahoma available. On Windows it is the system's own. Elsewhere: a
// system Tahoma when fontconfig lists one, else
// the metric-compatible one shipped with Wine's fonts. Where neither is
// there, Qt falls back to the platform's sans-serif.
void EnsureDesignFont();

// Tahoma at a height in pixels.
QFont DesignFont(int pixelSize);

} // namespace tessarin
