#pragma once
// The application's hint timing: how long the pointer must rest on a
// control before its hint shows, and how long the hint then stays.

#include <QObject>

class QWidget;

class THintTiming : public QObject {
    Q_OBJECT

public:
    // Applies the timing to the whole application for as long as owner lives.
    static void Apply(QWidget* owner, int pauseMs, int hidePauseMs);

    int HidePause() const { return hidePauseMs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    THintTiming(QObject* owner, int hidePauseMs);

    int hidePauseMs_;
};
