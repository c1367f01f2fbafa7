#pragma once
// Opening an estimate by dropping its file on the window.

#include <QString>

class QMimeData;

namespace tessarin {

// The estimate file a drag carries: exactly one local file, not a folder,
// whose name ends in ".tessarin" in any letter case. Anything else (several
// files, a folder, another kind of file, a remote address, plain text) is
// no estimate: an empty text.
QString DroppedEstimate(const QMimeData& data);

} // namespace tessarin
