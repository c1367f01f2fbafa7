#pragma once
// A fresh calculator window for one test, driven as the user drives it, and
// a watchdog that closes every modal box so that no test can hang on one.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <utility>

#include "TCSpinEdit.h"
#include "Unit_calc_block.h"

// What a modal box showed before the watchdog closed it.
struct CapturedBox {
    QString objectName;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Polls for a modal box while any event loop runs, including the box's own,
// records it and closes it. A test takes the boxes it expects; any box left
// over fails the test in cleanup.
class ModalWatchdog : public QObject {
public:
    ModalWatchdog()
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::Poll);
        timer_.start();
    }

    QList<CapturedBox> TakeBoxes() { return std::exchange(boxes_, {}); }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        CapturedBox box{modal->objectName(), modal->windowTitle(), {}, QMessageBox::NoIcon};
        if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            box.text = message->text();
            box.icon = message->icon();
            message->done(QMessageBox::Ok);
        } else {
            modal->close();
        }
        boxes_ << box;
    }

    QTimer timer_;
    QList<CapturedBox> boxes_;
};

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

    template <class T = QWidget>
    T* Control(const QString& name) const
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

    QList<CapturedBox> TakeBoxes() { return watchdog_->TakeBoxes(); }

private:
    std::unique_ptr<ModalWatchdog> watchdog_;
    std::unique_ptr<TFormCalc> form_;
};
