/*
 * Builds the standard error box: a title made from the executable's name, and the text with a
 * closing full stop.
 */
#include "error_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace tessarin {

QString ErrorBoxText(const QString& message)
{
    // A final character whose code is at most that of '.', such as '!' or '.', keeps the text as
    // is; "Failed" becomes "Failed.".
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + u'.';
}

QString ApplicationTitle(const QString& executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    // Cut at the first full stop, so "CALC.EXE" becomes "CALC" and then "Calc".
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

void StandardErrorReport(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(QCoreApplication::applicationFilePath()),
                    ErrorBoxText(message), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("StandardErrorReport"));
    box.exec();
}

} // namespace tessarin
