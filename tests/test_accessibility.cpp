// What a screen reader learns of the window through Qt's accessibility
// interfaces: every input is named by the label beside it, Tab stops only
// at inputs and commands in the design's order and reaches every enabled
// input, the commands, groups, link and report pane have names, the link
// can be pressed, and the error box's message is part of its alert.
#include <QtTest>

#include <QAccessible>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>

#include <memory>

#include "TLinkLabel.h"
#include "application_setup.h"
#include "site_address.h"
#include "url_catcher.h"
#include "window_fixture.h"

namespace {

// The window's inputs and commands in the design's tab order.
const QStringList kDesignTabOrder{
    "Edit_b",
    "Edit_a",
    "Edit_h",
    "CheckBox_S",
    "Edit_S",
    "ComboBox_Brick",
    "Edit_BrickLong",
    "Edit_BrickWidth",
    "Edit_BrickHeight",
    "Edit_BrickWeight",
    "Edit_BrickPrice",
    "ComboBox_WallThickness",
    "ComboBox_SolutionThickness",
    "ComboBox_Masonrymesh",
    "CSpinEdit_FrontCount",
    "Edit_FrontWidth",
    "Edit_FrontLong",
    "CheckBox_FrontS",
    "Edit_FrontS",
    "CSpinEdit_WindowCount",
    "ComboBox_Window",
    "Edit_WindowHeight",
    "Edit_WindowWidth",
    "CheckBox_WindowS",
    "Edit_WindowS",
    "CSpinEdit_DoorCount",
    "ComboBox_Door",
    "Edit_DoorHeight",
    "Edit_DoorWidth",
    "CheckBox_DoorS",
    "Edit_DoorS",
    "ButtonCalc",
    "ButtonPrint",
    "RichEdit",
};

QString Name(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface != nullptr ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> w_;

private slots:
    void initTestCase() { tessarin::SetUpApplication(*qApp); }

    void init() { InitWindow(w_); }
    void cleanup() { CleanupWindow(w_); }

    void inputsAreNamedByTheirLabels_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("label"); // the control whose text stands beside the input
        const QList<std::pair<const char*, const char*>> pairs{
            {"Edit_b", "Label2"},
            {"Edit_a", "Label3"},
            {"Edit_h", "Label4"},
            {"CheckBox_S", "CheckBox_S"},
            {"Edit_S", "CheckBox_S"},
            {"ComboBox_Brick", "Label34"},
            {"Edit_BrickLong", "Label31"},
            {"Edit_BrickWidth", "Label28"},
            {"Edit_BrickHeight", "Label33"},
            {"Edit_BrickWeight", "Label6"},
            {"Edit_BrickPrice", "Label38"},
            {"ComboBox_WallThickness", "Label35"},
            {"ComboBox_SolutionThickness", "Label36"},
            {"ComboBox_Masonrymesh", "Label44"},
            {"CSpinEdit_FrontCount", "Label13"},
            {"Edit_FrontWidth", "Label11"},
            {"Edit_FrontLong", "Label8"},
            {"CheckBox_FrontS", "CheckBox_FrontS"},
            {"Edit_FrontS", "CheckBox_FrontS"},
            {"CSpinEdit_WindowCount", "Label19"},
            {"ComboBox_Window", "Label26"},
            {"Edit_WindowWidth", "Label14"},
            {"Edit_WindowHeight", "Label17"},
            {"CheckBox_WindowS", "CheckBox_WindowS"},
            {"Edit_WindowS", "CheckBox_WindowS"},
            {"CSpinEdit_DoorCount", "Label25"},
            {"ComboBox_Door", "Label27"},
            {"Edit_DoorWidth", "Label20"},
            {"Edit_DoorHeight", "Label23"},
            {"CheckBox_DoorS", "CheckBox_DoorS"},
            {"Edit_DoorS", "CheckBox_DoorS"},
        };
        for (const auto& [input, label] : pairs)
            QTest::newRow(input) << input << label;
    }

    void inputsAreNamedByTheirLabels()
    {
        QFETCH(QString, input);
        QFETCH(QString, label);
        QWidget* control = w_->Control(label);
        const QString text = qobject_cast<QLabel*>(control) != nullptr
                                 ? qobject_cast<QLabel*>(control)->text()
                                 : qobject_cast<QAbstractButton*>(control)->text();
        QVERIFY(!text.isEmpty());
        QCOMPARE(Name(w_->Control(input)), text);
        // A drop-down list still tells its current item, as its value.
        if (auto* list = qobject_cast<QComboBox*>(w_->Control(input))) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
            QCOMPARE(iface->role(), QAccessible::ComboBox);
            QCOMPARE(iface->text(QAccessible::Value), list->currentText());
        }
    }

    // Tab from the first input round the whole window and back: every stop is
    // an input or a command, has a name, and the stops are exactly the
    // enabled and shown ones of the design's order, in that order.
    void tabWalksTheInputsInTheDesignOrder_data()
    {
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QStringList>("checks");
        QTest::newRow("start-up") << QStringList{} << QStringList{};
        const QStringList counts{"CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount"};
        QTest::newRow("openings expanded") << counts << QStringList{};
        QTest::newRow("total areas") << counts
                                     << QStringList{"CheckBox_S", "CheckBox_FrontS", "CheckBox_WindowS",
                                                    "CheckBox_DoorS"};
    }

    void tabWalksTheInputsInTheDesignOrder()
    {
        QFETCH(QStringList, counts);
        QFETCH(QStringList, checks);
        for (const QString& count : counts)
            w_->TypeCount(count, QStringLiteral("1"));
        for (const QString& check : checks)
            w_->Click(check);

        QStringList expected;
        for (const QString& name : kDesignTabOrder) {
            const QWidget* control = w_->Control(name);
            if (control->isEnabled() && control->isVisibleTo(&w_->Form()))
                expected << name;
        }
        QWidget* first = w_->Control(expected.front());
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());

        QStringList visited{expected.front()};
        QStringList unnamed;
        for (qsizetype step = 0; step < 2 * kDesignTabOrder.size(); ++step) {
            QWidget* current = QApplication::focusWidget();
            QVERIFY(current != nullptr);
            QTest::keyClick(current, Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            if (focused == first)
                break;
            visited << (focused != nullptr ? focused->objectName() : QStringLiteral("<none>"));
            if (focused != nullptr && Name(focused).isEmpty())
                unnamed << focused->objectName();
        }
        QCOMPARE(visited.join(u' '), expected.join(u' '));
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("Tab stops without a name: ") + unnamed.join(u' ')));
    }

    void groupsAndCommandsHaveNames()
    {
        for (const char* name : {"GroupBox1", "GroupBox6", "GroupBox_Front", "GroupBox_Window", "GroupBox_Door"}) {
            auto* box = w_->Control<QGroupBox>(QLatin1String(name));
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(iface->role(), QAccessible::Grouping);
            QCOMPARE(iface->text(QAccessible::Name), box->title());
        }
        for (const char* name : {"ButtonCalc", "ButtonPrint"}) {
            auto* button = w_->Control<QPushButton>(QLatin1String(name));
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::Button);
            QCOMPARE(Name(button), button->text());
        }
    }

    // The report pane is named, read-only, and its text is there to read.
    void reportPaneExposesTheReport()
    {
        w_->Calculate();
        auto* pane = w_->Control<QTextEdit>(QStringLiteral("RichEdit"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(pane);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        QVERIFY(iface->state().readOnly);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text != nullptr);
        const QString read = text->text(0, text->characterCount());
        QCOMPARE(read, w_->Report());
        QVERIFY(read.startsWith(QStringLiteral("Периметр ограждающих конструкций: 30 м\n")));
    }

    // The link takes no focus; a screen reader finds it as a named link and
    // presses it, which opens the site as a click does.
    void siteLinkIsPressedThroughItsAction()
    {
        auto* label = w_->Control<TLinkLabel>(QStringLiteral("LabelSite"));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(iface->role(), QAccessible::Link);
        QCOMPARE(iface->text(QAccessible::Name), label->text());
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

        UrlCatcher catcher;
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(catcher.urls.size(), 1);
        QVERIFY(catcher.urls.front().toEncoded().startsWith(QByteArray(tessarin::kSiteAddress) + "?"));
    }

    // The error box is an alert whose value and one of whose texts is the
    // message, so a screen reader reads it out when it appears.
    void errorBoxMessageIsReadOut()
    {
        w_.reset(); // this test closes the box itself, after looking at it
        TFormCalc form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.findChild<QLineEdit*>(QStringLiteral("Edit_BrickHeight"))->setText(QStringLiteral("0"));

        QString message;
        QAccessible::Role role = QAccessible::NoRole;
        QString value;
        QStringList texts;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            message = box->text();
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
            role = iface->role();
            value = iface->text(QAccessible::Value);
            for (int i = 0; i < iface->childCount(); ++i)
                texts << iface->child(i)->text(QAccessible::Name);
            box->done(QMessageBox::Ok);
        });
        poll.start();
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("ButtonCalc")), Qt::LeftButton);
        poll.stop();
        w_ = std::make_unique<WindowFixture>(); // for cleanup()

        QCOMPARE(message, QStringLiteral("Floating point division by zero."));
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(value, message);
        QVERIFY2(texts.contains(message), qPrintable(texts.join(u'|')));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
