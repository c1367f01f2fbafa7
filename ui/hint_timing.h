#pragma once
// The application's hint timing: how long the pointer must rest on a
// control before its hint shows, and how long the hint then stays.

#include <QObject>

class QApplication;

namespace tessarin {

class HintTiming : public QObject {
    Q_OBJECT

public:
    // Applies the timing to the whole application for as long as it runs:
    // the application owns the style and the filter that give it.
    static void Apply(QApplication& application, int pauseMs, int hidePauseMs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HintTiming(QObject* owner, int hidePauseMs);

    int hidePauseMs_;
};

} // namespace tessarin
