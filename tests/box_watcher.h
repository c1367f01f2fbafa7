#pragma once
// Closes every error box that a handler shows while the watcher lives and
// keeps the texts of the boxes, so that a test can both see an error and go
// on past the modal box.

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class BoxWatcher {
public:
    BoxWatcher()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box != nullptr && box->isVisible()) {
                    texts_ << box->text();
                    box->done(QMessageBox::Ok);
                }
            }
        });
        timer_.start();
    }

    const QStringList& texts() const { return texts_; }

private:
    QTimer timer_;
    QStringList texts_;
};
