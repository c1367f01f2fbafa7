/*
 * Runs one modal Qt file dialog set up from the request and returns its first selected path.
 */
#include "file_dialogs.h"

#include <QFileDialog>

namespace tessarin {

QString AskWithFileDialog(QWidget* parent, const FileNameRequest& request)
{
    QFileDialog dialog(parent, request.caption, request.suggested, request.filter);
    const bool saving = request.purpose == FileNameRequest::Purpose::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only an existing file; saving accepts any name, new or existing.
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace tessarin
