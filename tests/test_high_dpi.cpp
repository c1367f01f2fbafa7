// The window on a high-DPI screen, as Qt scales it by QT_SCALE_FACTOR
// (ctest runs this test at 1.5 and at 2): the scale is in effect, the window
// keeps the design's sizes in its own (logical) pixels, every label's,
// check box's, button's and group caption's text fits the rectangle it is
// drawn in, and the report's text is drawn at the scaled size.
#include <QtTest>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QWindow>

#include <memory>

#include "application_setup.h"
#include "window_fixture.h"

namespace {

double ExpectedScale()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 0.0;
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

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> w_;

private slots:
    void initTestCase()
    {
        tessarin::SetUpApplication(*qApp);
        QVERIFY2(ExpectedScale() > 1.0, "run with QT_SCALE_FACTOR above 1");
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
            const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, group);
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

        const QImage image = pane->viewport()->grab().toImage();
        QCOMPARE(image.devicePixelRatio(), ExpectedScale());
        const int deviceInk = FirstInkLineHeight(image);
        const qreal expected = logicalInk * ExpectedScale();
        QVERIFY2(qAbs(deviceInk - expected) <= ExpectedScale() + 1,
                 qPrintable(QStringLiteral("first line %1 device pixels high, expected about %2")
                                .arg(deviceInk)
                                .arg(expected)));
    }
};

QTEST_MAIN(TestHighDpi)
#include "test_high_dpi.moc"
