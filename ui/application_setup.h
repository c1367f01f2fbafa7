#pragma once
// What the window needs of the application as a whole. It is set once,
// where the application is made, and lasts as long as the application.

class QApplication;
class QString;
class TFormCalc;

namespace tessarin {

// Puts Qt's own texts in Russian, makes the design font available, tells
// screen readers about the controls whose Qt defaults say the wrong thing,
// and sets the hint timing: a hint shows a quarter second after the pointer
// comes to rest and stays five seconds.
void SetUpApplication(QApplication& application);

// Shows the window and opens the estimate file named on the command line,
// if any, as Ctrl+O opens one: a file that cannot be opened shows its box
// and leaves the window at its start-up values. The window opens at its
// design position, or as near it as keeps it whole on the screen.
void ShowWindow(TFormCalc& form, const QString& estimateFile);

} // namespace tessarin
