// The site link: the address it builds, the label that shows it, and the
// address that reaches the browser when the label is clicked.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <optional>

#include "TLinkLabel.h"
#include "site_address.h"
#include "site_link.h"
#include "url_catcher.h"
#include "version_text.h"
#include "window_fixture.h"

namespace {

const std::string kQuery = "?utm_source=calc&utm_medium=win&utm_campaign=tessarin&utm_term=";

// The address the link of this build opens.
QByteArray ExpectedAddress()
{
    return QByteArray(tessarin::kSiteAddress) + QByteArray::fromStdString(kQuery) + "1.0.0.1";
}

// Sets an environment variable (or removes it, for nullopt) for the life of
// the object; the browser that xdg-open starts sees it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<QByteArray> value)
        : name_(name), old_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        Set(value);
    }
    ~ScopedEnv() { Set(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }
    const char* name_;
    std::optional<QByteArray> old_;
};

// The environment of a desktop that xdg-open knows nothing special about, so
// that it takes the generic way: the x-scheme-handler when there is a
// display, then BROWSER.
struct GenericDesktop {
    ScopedEnv desktop{"XDG_CURRENT_DESKTOP", std::nullopt};
    ScopedEnv session{"DESKTOP_SESSION", std::nullopt};
    ScopedEnv kde{"KDE_FULL_SESSION", std::nullopt};
    ScopedEnv gnome{"GNOME_DESKTOP_SESSION_ID", std::nullopt};
    ScopedEnv mate{"MATE_DESKTOP_SESSION_ID", std::nullopt};
    ScopedEnv xfce{"XDG_SESSION_DESKTOP", std::nullopt};
    ScopedEnv wayland{"WAYLAND_DISPLAY", std::nullopt};
    ScopedEnv bus{"DBUS_SESSION_BUS_ADDRESS", std::nullopt}; // xdg-open asks the bus for a GNOME session
};

// A stand-in browser in a folder of its own: a script that writes the
// address it is given to a file. The path is empty when it could not be made.
struct StandInBrowser {
    QTemporaryDir dir;
    QString capture = dir.filePath(QStringLiteral("address"));
    QString path = Write();

    // The address the browser received, once it has; empty when none came
    // within 15 seconds.
    QByteArray AddressReceived() const
    {
        if (!QTest::qWaitFor([this] { return QFile::exists(capture); }, 15000))
            return {};
        QFile file(capture);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString Write() const
    {
        if (!dir.isValid())
            return {};
        const QString script = dir.filePath(QStringLiteral("stand-in-browser"));
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + capture.toLocal8Bit() + ".part\"\nmv \"" +
                   capture.toLocal8Bit() + ".part\" \"" + capture.toLocal8Bit() + "\"\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }
};

} // namespace

class TestSiteLink : public QObject {
    Q_OBJECT

private slots:
    void address_data();
    void address();
    void captionIsTheHost();
    void labelShowsTheHost();
    void clickOpensTheAddressThroughDesktopServices();
    void clickReachesBrowserNamedByBrowserVariable();
    void clickReachesSchemeHandler();
    void clickWithoutBrowserShowsNothing();
};

// The address is the site, the query and the version joined as they are:
// no slash before the query, nothing escaped, an empty version leaving the
// query ending in "utm_term=".
void TestSiteLink::address_data()
{
    QTest::addColumn<QByteArray>("site");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("site, query and version")
        << QByteArray("https://tessarin.example") << QByteArray("1.0.0.1")
        << QByteArray("https://tessarin.example?utm_source=calc&utm_medium=win&utm_campaign=tessarin&utm_term=1.0.0.1");
    QTest::newRow("empty version") << QByteArray("http://example.org") << QByteArray()
                                   << QByteArray("http://example.org") + kQuery.c_str();
    QTest::newRow("the built-in site, no slash before the query")
        << QByteArray(tessarin::kSiteAddress) << QByteArray("1.0.0.1")
        << QByteArray(tessarin::kSiteAddress) + kQuery.c_str() + "1.0.0.1";
    // 8-bit text, a space and characters that a URL would escape.
    QTest::newRow("bytes unescaped") << QByteArray("https://h.example") << QByteArray("1.0 \xE1\xE5\xF2\xE0&x=%20")
                                     << QByteArray("https://h.example") + kQuery.c_str() + "1.0 \xE1\xE5\xF2\xE0&x=%20";
}

void TestSiteLink::address()
{
    QFETCH(QByteArray, site);
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(tessarin::SiteLinkAddress(site.toStdString(), version.toStdString())), expected);
}

void TestSiteLink::captionIsTheHost()
{
    QCOMPARE(tessarin::SiteCaption("https://tessarin.example"), "tessarin.example");
    QCOMPARE(tessarin::SiteCaption("http://h.example:8080"), "h.example:8080");
}

void TestSiteLink::labelShowsTheHost()
{
    TFormCalc form;
    auto* label = form.findChild<TLinkLabel*>(QStringLiteral("LabelSite"));
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), QString::fromStdString(tessarin::SiteCaption(tessarin::kSiteAddress)));
    QVERIFY(!label->text().contains(u'/'));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(!label->font().underline());
    QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(label->font().pixelSize(), 11);
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QCOMPARE(label->pos(), QPoint(200, 13));
    QCOMPARE(label->size(), label->sizeHint());
}

void TestSiteLink::clickOpensTheAddressThroughDesktopServices()
{
    UrlCatcher catcher;
    WindowFixture window;
    window.Click(QStringLiteral("LabelSite"));

    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.front().toEncoded(), ExpectedAddress());
    const QList<CapturedBox> boxes = window.TakeBoxes();
    QVERIFY2(boxes.isEmpty(), qPrintable(DescribeBoxes(boxes)));
}

void TestSiteLink::clickReachesBrowserNamedByBrowserVariable()
{
#ifdef _WIN32
    QSKIP("The desktop's opener (xdg-open) is Linux's; on Windows the shell opens the address (test_windows_shell)");
#endif
    StandInBrowser browser;
    QVERIFY(!browser.path.isEmpty());

    GenericDesktop desktop;
    ScopedEnv display("DISPLAY", std::nullopt);
    ScopedEnv browserVariable("BROWSER", browser.path.toLocal8Bit());
    WindowFixture window;
    window.Click(QStringLiteral("LabelSite"));
    QCOMPARE(browser.AddressReceived(), ExpectedAddress());
    const QList<CapturedBox> boxes = window.TakeBoxes();
    QVERIFY2(boxes.isEmpty(), qPrintable(DescribeBoxes(boxes)));
}

void TestSiteLink::clickReachesSchemeHandler()
{
#ifdef _WIN32
    QSKIP("The desktop's opener (xdg-open) is Linux's; on Windows the shell opens the address (test_windows_shell)");
#endif
    StandInBrowser browser;
    QVERIFY(!browser.path.isEmpty());

    // A desktop entry registered as the handler of http and https addresses,
    // the way a browser registers itself.
    QVERIFY(QDir(browser.dir.path()).mkpath(QStringLiteral("data/applications")));
    QVERIFY(QDir(browser.dir.path()).mkpath(QStringLiteral("config")));
    QFile entry(browser.dir.filePath(QStringLiteral("data/applications/tessarin-stand-in-browser.desktop")));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Stand-in browser\nExec=" + browser.path.toLocal8Bit() +
                " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
    entry.close();
    QFile defaults(browser.dir.filePath(QStringLiteral("config/mimeapps.list")));
    QVERIFY(defaults.open(QIODevice::WriteOnly));
    defaults.write("[Default Applications]\n"
                   "x-scheme-handler/http=tessarin-stand-in-browser.desktop\n"
                   "x-scheme-handler/https=tessarin-stand-in-browser.desktop\n");
    defaults.close();

    GenericDesktop desktop;
    // xdg-open asks for the scheme handler only on a graphical session; no
    // connection to the display is made.
    ScopedEnv display("DISPLAY", QByteArray(":99"));
    ScopedEnv browserVariable("BROWSER", std::nullopt);
    ScopedEnv dataHome("XDG_DATA_HOME", browser.dir.filePath(QStringLiteral("data")).toLocal8Bit());
    ScopedEnv dataDirs("XDG_DATA_DIRS", browser.dir.filePath(QStringLiteral("data")).toLocal8Bit());
    ScopedEnv configHome("XDG_CONFIG_HOME", browser.dir.filePath(QStringLiteral("config")).toLocal8Bit());
    ScopedEnv configDirs("XDG_CONFIG_DIRS", browser.dir.filePath(QStringLiteral("config")).toLocal8Bit());
    WindowFixture window;
    window.Click(QStringLiteral("LabelSite"));
    QCOMPARE(browser.AddressReceived(), ExpectedAddress());
    const QList<CapturedBox> boxes = window.TakeBoxes();
    QVERIFY2(boxes.isEmpty(), qPrintable(DescribeBoxes(boxes)));
}

void TestSiteLink::clickWithoutBrowserShowsNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    GenericDesktop desktop;
    ScopedEnv display("DISPLAY", std::nullopt);
    // No handler, and the only browser named is not there.
    ScopedEnv browserVariable("BROWSER", dir.filePath(QStringLiteral("no-such-browser")).toLocal8Bit());
    ScopedEnv configHome("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    ScopedEnv dataHome("XDG_DATA_HOME", dir.path().toLocal8Bit());

    WindowFixture window;
    window.Calculate();
    const WindowSnapshot before = window.Snapshot();

    window.Click(QStringLiteral("LabelSite"));
    QTest::qWait(1500); // room for xdg-open to look for a browser and give up

    const QList<CapturedBox> boxes = window.TakeBoxes();
    QVERIFY2(boxes.isEmpty(), qPrintable(DescribeBoxes(boxes)));
    QCOMPARE(window.Snapshot(), before);
}

QTEST_MAIN(TestSiteLink)
#include "test_site_link.moc"
