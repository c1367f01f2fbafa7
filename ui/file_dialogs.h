#pragma once
// Asking the user for a file name. The window asks through a function that
// tests replace, so that no modal file dialog stands in their way.

#include <QString>
#include <functional>

class QWidget;

namespace tessarin {

struct FileNameRequest {
    enum class Purpose { Open, Save };
    Purpose purpose = Purpose::Open;
    QString caption;
    QString filter;
    QString defaultSuffix;  // added to a name typed without one (saving)
    QString suggested;      // folder or file the dialog starts at
};

// The chosen file's path, or an empty text when the user cancels.
using AskFileName = std::function<QString(QWidget* parent, const FileNameRequest& request)>;

// Qt's file dialog; a save dialog asks before replacing a file.
QString AskWithFileDialog(QWidget* parent, const FileNameRequest& request);

} // namespace tessarin
