// The yardstick of start-up: one plain top-level window of the calculator's
// size, built with the same compiler, flags and Qt. Without arguments it is
// that and nothing else: it shows no text, so it never loads a font.
//
//   bench_bare_window [COUNT [plain|labels|controls]]
//
// adds COUNT child widgets, to weigh the cost of a window's contents:
// plain widgets (the default), labels with text ("1 labels" is the least
// window that shows text, and so pays for the fonts), or a mix of labels,
// edits, lists, check boxes and buttons in the calculator's proportions
// and a text pane.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace {

QWidget* Control(int index, QWidget* parent)
{
    // Of every 20 controls of the calculator, about 11 are labels, 5 edits,
    // 2 lists, 1 a check box and 1 a button.
    switch (index % 20) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return new QLineEdit(QStringLiteral("1234"), parent);
    case 5:
    case 6:
        return new QComboBox(parent);
    case 7:
        return new QCheckBox(QStringLiteral("Check"), parent);
    case 8:
        return new QPushButton(QStringLiteral("Button"), parent);
    default:
        return new QLabel(QStringLiteral("Label"), parent);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(BENCH_WINDOW_WIDTH, BENCH_WINDOW_HEIGHT);
    const int children = argc > 1 ? std::atoi(argv[1]) : 0;
    const char* kind = argc > 2 ? argv[2] : "plain";
    const bool controls = std::strcmp(kind, "controls") == 0;
    const bool labels = std::strcmp(kind, "labels") == 0;
    for (int i = 0; i < children; ++i) {
        QWidget* child = controls ? Control(i, &window)
                         : labels ? new QLabel(QStringLiteral("Label"), &window)
                                  : new QWidget(&window);
        // A label takes the size of its text, as in a laid-out window: its
        // font is loaded before the window is shown.
        if (labels)
            child->move(4 + (i % 8) * 100, 4 + (i / 8) * 24);
        else
            child->setGeometry(4 + (i % 8) * 100, 4 + (i / 8) * 24, 96, 22);
    }
    if (controls && children > 0)
        (new QTextEdit(&window))->setGeometry(400, 300, 400, 250);
    window.show();
    return QApplication::exec();
}
