// The yardstick of start-up: one plain top-level window of the calculator's
// size, built with the same compiler, flags and Qt. Without arguments it is
// that and nothing else. To weigh the cost of a window's controls, a count
// adds that many child widgets: plain ones, or with "controls" a mix of
// labels, edits, lists, check boxes and buttons in the calculator's
// proportions.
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
    case 0: case 1: case 2: case 3: case 4:
        return new QLineEdit(QStringLiteral("1234"), parent);
    case 5: case 6:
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
    const bool controls = argc > 2 && std::strcmp(argv[2], "controls") == 0;
    for (int i = 0; i < children; ++i) {
        QWidget* child = controls ? Control(i, &window) : new QWidget(&window);
        child->setGeometry(4 + (i % 8) * 100, 4 + (i / 8) * 24, 96, 22);
    }
    if (controls && children > 0)
        (new QTextEdit(&window))->setGeometry(400, 300, 400, 250);
    window.show();
    return QApplication::exec();
}
