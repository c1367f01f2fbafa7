/*
 * Turns a drag's data into an estimate path, checking the file count, locality and suffix before
 * asking the file system.
 */
#include "estimate_drop.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace tessarin {

QString DroppedEstimate(const QMimeData& data)
{
    if (!data.hasUrls())
        return {};
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    const QString path = urls.constFirst().toLocalFile();
    // The isDir check rejects a folder whose name ends like an estimate file.
    if (!path.endsWith(QStringLiteral(".tessarin"), Qt::CaseInsensitive) || QFileInfo(path).isDir())
        return {};
    return path;
}

} // namespace tessarin
