// Calculate to a painted report, against the least any window could do: a
// bare text pane of the same size, font and settings getting the same text.
//
//   bench_calculate [REPETITIONS]
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
// The two arms alternate; each run clears its pane and lets it repaint
// first, then times from the click (or setPlainText) until the pane's
// viewport has painted, driving the event loop the same way in both arms.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "Unit_calc_block.h"
#include "application_setup.h"

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop until the pane has painted once more.
void UntilPainted(PaintCounter& counter)
{
    counter.paints = 0;
    while (counter.paints == 0)
        QCoreApplication::processEvents();
}

// One timed run: the pane is cleared and repainted, then the action runs
// and the clock stops when the pane has painted its result.
qint64 TimedRun(QTextEdit& pane, PaintCounter& counter, const std::function<void()>& action)
{
    pane.clear();
    UntilPainted(counter);
    QCoreApplication::processEvents();
    counter.paints = 0;
    QElapsedTimer timer;
    timer.start();
    action();
    while (counter.paints == 0)
        QCoreApplication::processEvents();
    const qint64 elapsed = timer.nsecsElapsed();
    QCoreApplication::processEvents();
    return elapsed;
}

double MedianUs(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double middle = n % 2 == 1
                              ? static_cast<double>(values[n / 2])
                              : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) / 2;
    return middle / 1e3;
}

// The offscreen platform notes that a top-level pane cannot pass on its
// size hints; nothing here needs them.
void Messages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("propagateSizeHints")))
        return;
    qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Messages);
    QApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int warmUps = std::max(1, repetitions / 10);

    // The application as the program sets it up: design font, hint timing.
    tessarin::SetUpApplication(application);
    TFormCalc form;
    form.show();
    auto* button = form.findChild<QPushButton*>(QStringLiteral("ButtonCalc"));
    auto* report = form.findChild<QTextEdit*>(QStringLiteral("RichEdit"));
    if (button == nullptr || report == nullptr) {
        std::fprintf(stderr, "bench_calculate: no ButtonCalc or RichEdit in the window\n");
        return 1;
    }
    PaintCounter reportPaints;
    report->viewport()->installEventFilter(&reportPaints);
    UntilPainted(reportPaints);

    button->click();
    UntilPainted(reportPaints);
    const QString text = report->toPlainText();
    if (text.isEmpty()) {
        std::fprintf(stderr, "bench_calculate: Calculate wrote no report\n");
        return 1;
    }

    QTextEdit bare;
    bare.resize(report->size());
    bare.setFont(report->font());
    bare.setReadOnly(report->isReadOnly());
    bare.setLineWrapMode(report->lineWrapMode());
    bare.setLineWrapColumnOrWidth(report->lineWrapColumnOrWidth());
    bare.setWordWrapMode(report->wordWrapMode());
    bare.setAcceptRichText(report->acceptRichText());
    bare.setTabStopDistance(report->tabStopDistance());
    bare.setTextInteractionFlags(report->textInteractionFlags());
    bare.setHorizontalScrollBarPolicy(report->horizontalScrollBarPolicy());
    bare.setVerticalScrollBarPolicy(report->verticalScrollBarPolicy());
    bare.setFrameStyle(report->frameStyle());
    bare.document()->setDocumentMargin(report->document()->documentMargin());
    bare.document()->setDefaultFont(report->document()->defaultFont());
    PaintCounter barePaints;
    bare.viewport()->installEventFilter(&barePaints);
    bare.show();
    UntilPainted(barePaints);

    std::vector<qint64> calculate;
    std::vector<qint64> plain;
    const auto calculateRun = [&] { return TimedRun(*report, reportPaints, [&] { button->click(); }); };
    const auto plainRun = [&] { return TimedRun(bare, barePaints, [&] { bare.setPlainText(text); }); };
    for (int i = 0; i < warmUps; ++i) {
        calculateRun();
        plainRun();
    }
    for (int i = 0; i < repetitions; ++i) {
        // The order alternates, so neither arm always runs second.
        if (i % 2 == 0) {
            calculate.push_back(calculateRun());
            plain.push_back(plainRun());
        } else {
            plain.push_back(plainRun());
            calculate.push_back(calculateRun());
        }
    }
    if (report->toPlainText() != text || bare.toPlainText() != text) {
        std::fprintf(stderr, "bench_calculate: the panes do not show the report\n");
        return 1;
    }
    const double calculateUs = MedianUs(calculate);
    const double plainUs = MedianUs(plain);
    std::printf("calculate_median_us=%.1f bare_median_us=%.1f ratio=%.3f runs=%d\n", calculateUs, plainUs,
                calculateUs / plainUs, repetitions);
    return 0;
}
