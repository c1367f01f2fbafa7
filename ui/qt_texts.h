#pragma once
// Qt's own texts (the standard context menus, Qt's file and print dialogs,
// the buttons of message boxes, the command line's help) in Russian,
// whatever the system's language: the program is Russian throughout.

class QCoreApplication;

namespace tessarin {

// Installs Qt's Russian translation, built into the program, for the life
// of the application. Only the translation: the default locale stays the
// system's, and the report's numbers keep their ".".
void InstallRussianQtTexts(QCoreApplication& application);

} // namespace tessarin
