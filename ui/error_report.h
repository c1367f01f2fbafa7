#pragma once
// The box that reports an error no handler deals with, and the guard that
// keeps exceptions out of Qt's event loop.

#include <QString>
#include <exception>

#include "exception.h"

class QWidget;

namespace tessarin {

// The message as the box shows it: a full stop is appended unless the
// message is empty or already ends in a character whose code is not above
// that of ".".
QString ErrorBoxText(const QString& message);

// The application title made from the executable's path: the file name
// without its folder, cut at its first full stop, every character after the
// first lower-cased.
QString ApplicationTitle(const QString& executablePath);

// A modal error box with the error icon and one OK button, captioned with
// the application title.
void StandardErrorReport(QWidget* parent, const QString& message);

// Runs one handler body. An error shows the error box and ends the handler;
// nothing propagates to the caller.
template <class Body>
void RunGuarded(QWidget* owner, Body&& body) noexcept
{
    try {
        try {
            body();
        } catch (const tessarin::Exception& error) {
            StandardErrorReport(owner, QString::fromStdString(error.message()));
        } catch (const std::exception& error) {
            StandardErrorReport(owner, QString::fromLocal8Bit(error.what()));
        } catch (...) {
            StandardErrorReport(owner, QString());
        }
    } catch (...) {
        // The box itself failed (out of memory): nothing more can be shown.
    }
}

} // namespace tessarin
