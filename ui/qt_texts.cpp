#include "qt_texts.h"

#include <QCoreApplication>
#include <QTranslator>

#include "exception.h"

namespace tessarin {

void InstallRussianQtTexts(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    // The file is a resource of the program: a translation that did not
    // load is a broken build, not something a user can mend.
    if (!translator->load(QStringLiteral(":/tessarin/translations/qtbase_ru.qm")))
        throw Exception("Qt's Russian translation is missing from the program");
    QCoreApplication::installTranslator(translator);
}

} // namespace tessarin
