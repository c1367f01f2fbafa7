// The window on a scaled screen: the scale is in effect, the window keeps
// the design's sizes in its own (logical) pixels, every label's, check
// box's, button's and group caption's text fits the rectangle it is drawn
// in, and the report's text is drawn whole at the scaled size.
//
// ctest runs it on the offscreen platform scaled by QT_SCALE_FACTOR (1.5 and
// 2), and the Windows build also on Qt's windows platform under Wine, where
// the scale comes from the display's dots per inch (100 %, 125 % and 150 %);
// TESSARIN_EXPECTED_SCALE names the scale there. On Windows the caption is
// read from the executable's own version record, which the test carries.
#include <QtTest>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>

#include <memory>

#ifdef _WIN32
#include <windows.h>
#endif

#include "application_setup.h"
#include "window_fixture.h"

namespace {

double ExpectedScale()
{
    bool ok = false;
    const QString expected = qEnvironmentVariable("TESSARIN_EXPECTED_SCALE");
    const double scale = (expected.isEmpty() ? qEnvironmentVariable("QT_SCALE_FACTOR") : expected).toDouble(&ok);
    return ok ? scale : 0.0;
}

// The size of the window's client area in the screen's pixels, as the
// window system has it.
QSize ClientAreaInScreenPixels(QWidget& window)
{
#ifdef _WIN32
    if (QGuiApplication::platformName() == u"windows") {
        RECT client{};
        if (!GetClientRect(reinterpret_cast<HWND>(window.winId()), &client))
            return {};
        return {client.right - client.left, client.bottom - client.top};
    }
#endif
    return window.windowHandle()->size() * window.windowHandle()->devicePixelRatio();
}

// The width that a control's text needs, and the width it is given.
struct Fit {
    QString control;
    QString text;
    qreal needed;
    int given;
};

qreal TextWidth(const QWidget& widget, const QString& text)
{
    return QFontMetricsF(widget.font(), &widget).horizontalAdvance(text);
}

int CheckBoxTextWidth(const QCheckBox& box)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    return box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box).width();
}

int PushButtonTextWidth(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// Rows of the image that hold ink (a pixel darker than mid-grey), from the
// first such row to the first blank row after it: the first line of text.
int FirstInkLineHeight(const QImage& image)
{
    int first = -1;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
        if (ink && first < 0)
            first = y;
        if (!ink && first >= 0)
            return y - first;
    }
    return first < 0 ? 0 : image.height() - first;
}

// The pixels of a widget as they are drawn: read back from the screen where
// the platform has one (the windows platform: its window surface draws text
// its own way), else the widget drawn into an image.
QImage DrawnOnScreen(QWidget& widget)
{
    QCoreApplication::processEvents();
    if (QGuiApplication::platformName() == u"windows") {
        QWidget* window = widget.window();
        const QImage whole = window->screen()->grabWindow(window->winId()).toImage();
        // The whole client area, in the screen's pixels.
        const qreal scale = qreal(whole.width()) / window->width();
        const QRectF area(widget.mapTo(window, QPoint(0, 0)), widget.size());
        return whole.copy(QRectF(area.topLeft() * scale, area.size() * scale).toRect());
    }
    const QImage image = widget.grab().toImage();
    if (image.devicePixelRatio() != ExpectedScale())
        qFatal("the image is drawn at %g, not %g", image.devicePixelRatio(), ExpectedScale());
    return image;
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> w_;

private slots:
    void initTestCase()
    {
        tessarin::SetUpApplication(*qApp);
        QVERIFY2(ExpectedScale() >= 1.0, "run with QT_SCALE_FACTOR or TESSARIN_EXPECTED_SCALE");
        w_ = std::make_unique<WindowFixture>();
        QVERIFY(w_->Show());
    }

    void cleanupTestCase()
    {
        const QList<CapturedBox> boxes = w_->TakeBoxes();
        w_.reset();
        QVERIFY2(boxes.isEmpty(), qPrintable(DescribeBoxes(boxes)));
    }

    void scaleIsInEffect()
    {
        QCOMPARE(w_->Form().windowHandle()->devicePixelRatio(), ExpectedScale());
        const QPixmap pixmap = w_->Form().grab();
        QCOMPARE(pixmap.size(), (QSizeF(w_->Form().size()) * ExpectedScale()).toSize());
    }

    void captionAndClientArea()
    {
        QCOMPARE(w_->Form().windowTitle(), QStringLiteral("Tessarin. Версия 1.0.0.1"));
        QCOMPARE(ClientAreaInScreenPixels(w_->Form()), (QSizeF(828, 567) * ExpectedScale()).toSize());
    }

    // The design's Tahoma, in the left pane and in the report.
    void designFont()
    {
        for (const char* name : {"Label1", "RichEdit"}) {
            const QWidget* control = w_->Control(QLatin1String(name));
            QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Tahoma"));
        }
    }

    // In its own pixels the window is laid out as designed, so every part
    // grows by the same factor on the screen.
    void designSizesHold()
    {
        QCOMPARE(w_->Form().size(), QSize(828, 567));
        QCOMPARE(w_->Control(QStringLiteral("ScrollBox1"))->width(), 389);
        QCOMPARE(w_->Control(QStringLiteral("GroupBox1"))->height(), 125);
        QCOMPARE(w_->Control(QStringLiteral("GroupBox6"))->height(), 265);
        QCOMPARE(w_->Control(QStringLiteral("GroupBox_Front"))->height(), 42);
        QCOMPARE(w_->Control(QStringLiteral("Edit_b"))->geometry(), QRect(200, 15, 102, 21));
        QCOMPARE(w_->Control(QStringLiteral("ButtonCalc"))->geometry(), QRect(10, 8, 75, 25));
    }

    // Every text in the left pane, opening groups expanded, fits the width
    // it is drawn in.
    void textsFit()
    {
        for (const char* count : {"CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount"})
            w_->TypeCount(QLatin1String(count), QStringLiteral("1"));

        QList<Fit> fits;
        for (const QLabel* label : w_->Form().findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                fits.append({label->objectName(), label->text(), TextWidth(*label, label->text()),
                             label->contentsRect().width()});
        }
        for (const QCheckBox* box : w_->Form().findChildren<QCheckBox*>())
            fits.append({box->objectName(), box->text(), TextWidth(*box, box->text()), CheckBoxTextWidth(*box)});
        for (const QPushButton* button : w_->Form().findChildren<QPushButton*>())
            fits.append({button->objectName(), button->text(), TextWidth(*button, button->text()),
                         PushButtonTextWidth(*button)});
        for (const QGroupBox* group : w_->Form().findChildren<QGroupBox*>()) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect label =
                group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            fits.append({group->objectName(), group->title(), TextWidth(*group, group->title()),
                         qMin(label.width(), group->width() - label.left())});
        }
        QVERIFY(fits.size() >= 50);

        QStringList clipped;
        for (const Fit& fit : fits) {
            if (fit.needed > fit.given)
                clipped << QStringLiteral("%1 \"%2\": needs %3, has %4")
                               .arg(fit.control, fit.text)
                               .arg(fit.needed)
                               .arg(fit.given);
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
    }

    // The report is drawn from a font of 16 pixels of the window, so its
    // letters are the scale times as tall on the screen.
    void reportFontScales()
    {
        w_->Calculate();
        auto* pane = w_->Control<QTextEdit>(QStringLiteral("RichEdit"));
        QCOMPARE(pane->font().pixelSize(), 16);
        const QString firstLine = w_->ReportLines().front();
        const qreal logicalInk = QFontMetricsF(pane->font(), pane).tightBoundingRect(firstLine).height();

        const QImage image = DrawnOnScreen(*pane->viewport());
        const int deviceInk = FirstInkLineHeight(image);
        const qreal expected = logicalInk * ExpectedScale();
        QVERIFY2(
            qAbs(deviceInk - expected) <= ExpectedScale() + 1,
            qPrintable(
                QStringLiteral("first line %1 device pixels high, expected about %2").arg(deviceInk).arg(expected)));
    }

    // Every letter of the report is drawn whole: the stem of the "р" in
    // its first line reaches below the baseline, as far as the letter does.
    void reportLettersAreWhole()
    {
        w_->Calculate();
        auto* pane = w_->Control<QTextEdit>(QStringLiteral("RichEdit"));
        const QTextBlock block = pane->document()->firstBlock();
        QVERIFY(block.text().startsWith(QStringLiteral("Пер")));
        const QTextLayout* layout = block.layout();
        const QTextLine line = layout->lineAt(0);
        const qreal scale = ExpectedScale();
        const QPointF origin = layout->position() - QPointF(pane->horizontalScrollBar()->value(), 0);
        const int left = qCeil((origin.x() + line.cursorToX(2)) * scale);
        const int right = qFloor((origin.x() + line.cursorToX(3)) * scale);
        const qreal baseline = origin.y() + line.y() + line.ascent();
        const QRectF letter = QFontMetricsF(pane->font(), pane).tightBoundingRect(QStringLiteral("р"));
        // The lowest row of the stem, a little above the letter's bottom.
        const int stemBottom = qFloor((baseline + letter.bottom() * 0.6) * scale);

        const QImage image = DrawnOnScreen(*pane->viewport());
        bool ink = false;
        for (int x = left; x < right && !ink; ++x)
            ink = qGray(image.pixel(x, stemBottom)) < 160;
        QVERIFY2(ink, qPrintable(QStringLiteral("no ink at row %1 under the \"р\" (columns %2 to %3)")
                                     .arg(stemBottom)
                                     .arg(left)
                                     .arg(right)));
    }
};

QTEST_MAIN(TestHighDpi)
#include "test_high_dpi.moc"
