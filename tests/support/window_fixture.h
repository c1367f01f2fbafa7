#pragma once
// A fresh calculator window for one test, driven as the user drives it, with
// a watchdog that closes every modal box so that no test can hang on one.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>

#include "TCSpinEdit.h"
#include "Unit_calc_block.h"
#include "modal_watchdog.h"

// What a user sees of the window's state: the report, every input field
// and the caption. A test takes one before an action that must leave the
// window as it was and compares it with one taken after.
struct WindowSnapshot {
    QString report;
    QStringList inputs; // "objectName=text" of every line edit
    QString caption;

    bool operator==(const WindowSnapshot&) const = default;
};

// Found by QCOMPARE, which prints both sides when they differ.
inline char* toString(const WindowSnapshot& snapshot)
{
    return qstrdup(qPrintable(QStringLiteral("caption \"%1\"; inputs %2; report:\n%3")
                                  .arg(snapshot.caption, snapshot.inputs.join(QStringLiteral(", ")), snapshot.report)));
}

class WindowFixture {
public:
    // The watchdog is up before the window exists: its creation runs handlers
    // that could put up a box.
    WindowFixture() : watchdog_(std::make_unique<ModalWatchdog>()), form_(std::make_unique<TFormCalc>()) {}

    // Shows the window and makes it active, so that focus moves as it does
    // for a user.
    [[nodiscard]] bool Show()
    {
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_.get()))
            return false;
        form_->activateWindow();
        return QTest::qWaitForWindowActive(form_.get());
    }

    TFormCalc& Form() { return *form_; }

    template <class T = QWidget> T* Control(const QString& name) const
    {
        T* control = form_->findChild<T*>(name);
        if (control == nullptr)
            qFatal("The window has no control %s of the expected kind", qPrintable(name));
        return control;
    }

    void SetText(const QString& edit, const QString& text) { Control<QLineEdit>(edit)->setText(text); }
    QString Text(const QString& edit) const { return Control<QLineEdit>(edit)->text(); }

    // Types into a count field over its whole text. A minus sign typed first
    // would be an invalid text and turn into "0" at once, so a negative
    // count is typed as digits and the sign put in front of them.
    void TypeCount(const QString& field, const QString& text)
    {
        auto* spin = Control<TCSpinEdit>(field);
        spin->setFocus();
        spin->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(spin, Qt::Key_Backspace);
        } else if (text.startsWith(u'-')) {
            QTest::keyClicks(spin, text.mid(1));
            QTest::keyClick(spin, Qt::Key_Home);
            QTest::keyClicks(spin, QStringLiteral("-"));
        } else {
            QTest::keyClicks(spin, text);
        }
    }
    QString CountText(const QString& field) const { return Control<TCSpinEdit>(field)->text(); }

    // A pick from a drop-down list: the selection changes, then the list
    // reports the user's choice.
    void Pick(const QString& combo, int index)
    {
        auto* list = Control<QComboBox>(combo);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    void Click(const QString& control) { QTest::mouseClick(Control(control), Qt::LeftButton); }

    // Clicking Calculate, which takes the focus first.
    void Calculate() { Click(QStringLiteral("ButtonCalc")); }

    QString Report() const { return Control<QTextEdit>(QStringLiteral("RichEdit"))->toPlainText(); }
    QStringList ReportLines() const { return Report().split(u'\n'); }

    WindowSnapshot Snapshot() const
    {
        WindowSnapshot snapshot{Report(), {}, form_->windowTitle()};
        for (const QLineEdit* edit : form_->findChildren<QLineEdit*>())
            snapshot.inputs << edit->objectName() + u'=' + edit->text();
        return snapshot;
    }

    QList<CapturedBox> TakeBoxes() { return watchdog_->TakeBoxes(); }

private:
    std::unique_ptr<ModalWatchdog> watchdog_;
    std::unique_ptr<TFormCalc> form_;
};

// A window test's init and cleanup: a fresh window before each test
// function (shown, unless a test drives it unshown), and after it no box
// that the test did not take.
inline void InitWindow(std::unique_ptr<WindowFixture>& window, bool show = true)
{
    window = std::make_unique<WindowFixture>();
    if (show)
        QVERIFY(window->Show());
}

inline void CleanupWindow(std::unique_ptr<WindowFixture>& window)
{
    if (!window)
        return; // the test closed it itself
    const QList<CapturedBox> boxes = window->TakeBoxes();
    window.reset();
    QVERIFY2(boxes.isEmpty(), qPrintable(QStringLiteral("An unexpected box: ") + DescribeBoxes(boxes)));
}
