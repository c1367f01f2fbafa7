// Where the window opens: at the design position where it fits on the
// screen, else moved just enough to fit, its size unchanged. ctest runs the
// start-up test on offscreen screens of laptop sizes and of the design's
// (TESSARIN_EXPECTED_FRAME gives the frame's expected top left corner for
// that screen), and under Wine on a 1366×768 desktop.
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include "Unit_calc_block.h"
#include "application_setup.h"
#include "modal_watchdog.h"
#include "window_placement.h"

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void fitted_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        const QRect design(549, 309, 832, 571);
        QTest::newRow("fits: stays") << design << QRect(0, 0, 1920, 1040) << QPoint(549, 309);
        QTest::newRow("just fits") << design << QRect(0, 0, 1381, 880) << QPoint(549, 309);
        QTest::newRow("off right and bottom") << design << QRect(0, 0, 1366, 728) << QPoint(534, 157);
        QTest::newRow("task bar on top") << design << QRect(0, 40, 1366, 728) << QPoint(534, 197);
        QTest::newRow("task bar on the left") << QRect(20, 20, 832, 571) << QRect(60, 0, 1306, 768) << QPoint(60, 20);
        QTest::newRow("off left and top") << QRect(-50, -20, 832, 571) << QRect(0, 0, 1920, 1080) << QPoint(0, 0);
        QTest::newRow("wider and taller: caption stays in") << design << QRect(0, 0, 800, 500) << QPoint(0, 0);
        QTest::newRow("taller only") << QRect(100, 100, 400, 900) << QRect(0, 0, 1024, 600) << QPoint(100, 0);
        QTest::newRow("screen left of the primary")
            << QRect(-100, 100, 832, 571) << QRect(-1280, 0, 1280, 1024) << QPoint(-832, 100);
    }

    void fitted()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(tessarin::FittedFramePosition(frame, available), expected);
    }

    // The program's own start-up: the window made and shown as main() does.
    void opensOnScreen()
    {
        const ModalWatchdog watchdog;
        TFormCalc form;
        const QSize clientSize = form.size();
        QCOMPARE(clientSize, QSize(828, 567));
        tessarin::ShowWindow(form, QString());
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        const QRect available = form.screen()->availableGeometry();
        const QMargins margins = form.windowHandle()->frameMargins();
        const QRect frame = form.frameGeometry();
        const QRect designFrame(QPoint(549, 309), clientSize.grownBy(margins));
        qInfo("screen %dx%d available %d,%d %dx%d, scale %.2f; frame %d,%d %dx%d", form.screen()->size().width(),
              form.screen()->size().height(), available.x(), available.y(), available.width(), available.height(),
              form.devicePixelRatio(), frame.x(), frame.y(), frame.width(), frame.height());
        QCOMPARE(form.size(), clientSize);
        // Inside the available area; where it is wider or taller than the
        // area, its left or top edge is on the area's.
        if (frame.width() <= available.width())
            QVERIFY2(frame.left() >= available.left() && frame.right() <= available.right(), "off sideways");
        else
            QCOMPARE(frame.left(), available.left());
        if (frame.height() <= available.height())
            QVERIFY2(frame.top() >= available.top() && frame.bottom() <= available.bottom(), "off up or down");
        else
            QCOMPARE(frame.top(), available.top());
        if (available.contains(designFrame)) {
            QCOMPARE(frame.topLeft(), designFrame.topLeft());
        } else {
            // Just enough: an edge that was out now lies on the area's edge.
            if (designFrame.right() > available.right() && frame.width() <= available.width())
                QCOMPARE(frame.right(), available.right());
            if (designFrame.bottom() > available.bottom() && frame.height() <= available.height())
                QCOMPARE(frame.bottom(), available.bottom());
        }
        const QString expected = qEnvironmentVariable("TESSARIN_EXPECTED_FRAME");
        if (!expected.isEmpty()) {
            const QStringList xy = expected.split(u',');
            QCOMPARE(frame.topLeft(), QPoint(xy.value(0).toInt(), xy.value(1).toInt()));
        }
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
