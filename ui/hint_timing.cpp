#include "hint_timing.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QWidget>

namespace {

// Qt reads the delay before a tooltip from the style.
class HintPauseStyle : public QProxyStyle {
public:
    HintPauseStyle(QStyle* base, int pauseMs) : QProxyStyle(base), pauseMs_(pauseMs) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return pauseMs_;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int pauseMs_;
};

} // namespace

namespace tessarin {

HintTiming::HintTiming(QObject* owner, int hidePauseMs) : QObject(owner), hidePauseMs_(hidePauseMs)
{
}

void HintTiming::Apply(QApplication& application, int pauseMs, int hidePauseMs)
{
    QApplication::setStyle(new HintPauseStyle(QStyleFactory::create(QApplication::style()->name()), pauseMs));
    application.installEventFilter(new HintTiming(&application, hidePauseMs));
}

// Qt shows a tooltip for a time that grows with its text; the hint stays
// for the fixed time instead.
bool HintTiming::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    const QString hint = widget->toolTip();
    if (hint.isEmpty())
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), hint, widget, QRect(), hidePauseMs_);
    return true;
}

} // namespace tessarin
