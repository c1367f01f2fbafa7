#pragma once
// What the window tests share: the window of each test function, driven as
// the user drives it, and the facts several of them check.

#include <QClipboard>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QtTest>

#include <clocale>
#include <memory>
#include <string>

#include "application_setup.h"
#include "error_report.h"
#include "window_fixture.h"

namespace window_tests {

inline const QString kEmDashUnits = QStringLiteral("Единицы измерения — метры.");

// The first lines of the report with every input at its start-up value.
inline const QStringList kDefaultEnvelopeLines{
    QStringLiteral("Периметр ограждающих конструкций: 30 м"),
    QStringLiteral("Площадь стен: 90 м2"),
    QString(),
};

// Each opening group: its box, count field, inner inputs in the order the
// enabling rules name them, check box, total-area edit and expanded height.
struct GroupNames {
    const char* box;
    const char* count;
    QStringList inner;
    const char* check;
    const char* total;
    int expandedHeight;
};

inline GroupNames Group(const QString& which)
{
    if (which == u"gables")
        return {"GroupBox_Front",  "CSpinEdit_FrontCount", {"Edit_FrontWidth", "Edit_FrontLong"},
                "CheckBox_FrontS", "Edit_FrontS",          125};
    if (which == u"windows")
        return {
            "GroupBox_Window",  "CSpinEdit_WindowCount", {"ComboBox_Window", "Edit_WindowHeight", "Edit_WindowWidth"},
            "CheckBox_WindowS", "Edit_WindowS",          152};
    return {"GroupBox_Door",  "CSpinEdit_DoorCount", {"ComboBox_Door", "Edit_DoorHeight", "Edit_DoorWidth"},
            "CheckBox_DoorS", "Edit_DoorS",          152};
}

// Restores the default locale of Qt and of the C library, whatever a test
// set them to.
class LocaleGuard {
public:
    LocaleGuard() : qtLocale_(QLocale()), cLocale_(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleGuard()
    {
        QLocale::setDefault(qtLocale_);
        std::setlocale(LC_ALL, cLocale_.c_str());
    }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale qtLocale_;
    std::string cLocale_;
};

// A window test class: a fresh, shown window for each test function.
class WindowTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<WindowFixture> w_;

    // Runs one action of a data row: "Name=text" types a count, "Name"
    // alone clicks a check box.
    void Act(const QString& action)
    {
        const qsizetype equals = action.indexOf(u'=');
        if (equals < 0)
            w_->Click(action);
        else
            w_->TypeCount(action.left(equals), action.mid(equals + 1));
    }

    // The one box that the last action put up, taken from the watchdog.
    CapturedBox TakeOneBox(bool* ok)
    {
        const QList<CapturedBox> boxes = w_->TakeBoxes();
        *ok = boxes.size() == 1;
        return boxes.value(0);
    }

private slots:
    void initTestCase() { tessarin::SetUpApplication(*qApp); }
    void init() { InitWindow(w_); }
    void cleanup() { CleanupWindow(w_); }
};

} // namespace window_tests
