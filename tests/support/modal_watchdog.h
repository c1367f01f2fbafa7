#pragma once
// A watchdog that closes every modal box so that no test can hang on one,
// and keeps what each box showed.

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <utility>

// What a modal box showed before the watchdog closed it.
struct CapturedBox {
    QString objectName;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Polls for a modal box while any event loop runs, including the box's own,
// records it and closes it. A test takes the boxes it expects and checks
// that no other box showed up.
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

// What the boxes showed, one a line, for a failure message.
inline QString DescribeBoxes(const QList<CapturedBox>& boxes)
{
    QStringList lines;
    for (const CapturedBox& box : boxes)
        lines << QStringLiteral("%1 \"%2\"").arg(box.caption, box.text);
    return lines.join(u'\n');
}
