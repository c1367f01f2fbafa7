#include "design_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

namespace {

const QString kFamily = QStringLiteral("Tahoma");

#ifndef _WIN32
// Debian's fonts-wine keeps its fonts outside fontconfig's path.
const char* const kWineFonts[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};
#endif

} // namespace

namespace tessarin {

void EnsureDesignFont()
{
#ifdef _WIN32
    // Tahoma is one of Windows' own fonts.
#else
    if (QFontDatabase::families().contains(kFamily, Qt::CaseInsensitive))
        return;
    for (const char* path : kWineFonts) {
        if (QFile::exists(QString::fromLatin1(path)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    }
#endif
}

QFont DesignFont(int pixelSize)
{
    QFont font(kFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace tessarin
