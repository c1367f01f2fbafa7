// The site link: the address it builds, the label that shows it, and the
// address that reaches the browser when the label is clicked.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUrl>
#include <optional>

#include "TLinkLabel.h"
#include "Unit_calc_block.h"
#include "box_watcher.h"
#include "site_address.h"
#include "site_link.h"
#include "version_text.h"

namespace {

const std::string kQuery = "?utm_source=calc&utm_medium=win&utm_campaign=tessarin&utm_term=";

// The address the link of this build opens.
QByteArray ExpectedAddress()
{
    return QByteArray(tessarin::kSiteAddress) + QByteArray::fromStdString(kQuery) + "1.0.0.1";
}

// Receives the addresses that QDesktopServices hands to a registered handler.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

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
    ScopedEnv bus{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};  // xdg-open asks the bus for a GNOME session
};

// A stand-in browser: a script that writes the address it is given to a file.
QString WriteStandInBrowser(const QTemporaryDir& dir, const QString& capture)
{
    const QString path = dir.filePath(QStringLiteral("stand-in-browser"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + capture.toLocal8Bit() + ".part\"\nmv \"" +
                 capture.toLocal8Bit() + ".part\" \"" + capture.toLocal8Bit() + "\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSiteLink : public QObject {
    Q_OBJECT

private slots:
    void addressJoinsSiteQueryAndVersion();
    void addressWithEmptyVersionEndsInTerm();
    void addressHasNoSlashBeforeQuery();
    void addressKeepsBytesUnescaped();
    void captionIsTheHost();
    void labelShowsTheHost();
    void clickOpensTheAddressThroughDesktopServices();
    void clickReachesBrowserNamedByBrowserVariable();
    void clickReachesSchemeHandler();
    void clickWithoutBrowserShowsNothing();

private:
    void ClickLabel(TFormCalc& form);
};

void TestSiteLink::addressJoinsSiteQueryAndVersion()
{
    QCOMPARE(tessarin::SiteLinkAddress("https://tessarin.example", "1.0.0.1"),
             "https://tessarin.example?utm_source=calc&utm_medium=win&utm_campaign=tessarin&utm_term=1.0.0.1");
    QCOMPARE(std::string(tessarin::kSiteQuery), kQuery);
}

void TestSiteLink::addressWithEmptyVersionEndsInTerm()
{
    const std::string address = tessarin::SiteLinkAddress("http://example.org", "");
    QCOMPARE(address, "http://example.org" + kQuery);
    QVERIFY(address.ends_with("utm_term="));
}

void TestSiteLink::addressHasNoSlashBeforeQuery()
{
    const std::string address = tessarin::SiteLinkAddress(tessarin::kSiteAddress, "1.0.0.1");
    QVERIFY(address.starts_with(std::string(tessarin::kSiteAddress) + "?utm_source="));
    QVERIFY(address.find("/?") == std::string::npos);
}

void TestSiteLink::addressKeepsBytesUnescaped()
{
    // 8-bit text, a space and characters that a URL would escape stay as they are.
    const std::string version = "1.0 \xE1\xE5\xF2\xE0&x=%20";
    QCOMPARE(tessarin::SiteLinkAddress("https://h.example", version), "https://h.example" + kQuery + version);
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

void TestSiteLink::ClickLabel(TFormCalc& form)
{
    auto* label = form.findChild<TLinkLabel*>(QStringLiteral("LabelSite"));
    QVERIFY(label != nullptr);
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
}

void TestSiteLink::clickOpensTheAddressThroughDesktopServices()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    TFormCalc form;
    BoxWatcher boxes;
    ClickLabel(form);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.front().toEncoded(), ExpectedAddress());
    QVERIFY(boxes.texts().isEmpty());
}

void TestSiteLink::clickReachesBrowserNamedByBrowserVariable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString capture = dir.filePath(QStringLiteral("address"));
    const QString browser = WriteStandInBrowser(dir, capture);
    QVERIFY(!browser.isEmpty());

    GenericDesktop desktop;
    ScopedEnv display("DISPLAY", std::nullopt);
    ScopedEnv browserVariable("BROWSER", browser.toLocal8Bit());
    TFormCalc form;
    BoxWatcher boxes;
    ClickLabel(form);

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(capture), 15000);
    QCOMPARE(ReadAll(capture), ExpectedAddress());
    QVERIFY(boxes.texts().isEmpty());
}

void TestSiteLink::clickReachesSchemeHandler()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString capture = dir.filePath(QStringLiteral("address"));
    const QString browser = WriteStandInBrowser(dir, capture);
    QVERIFY(!browser.isEmpty());

    // A desktop entry registered as the handler of http and https addresses,
    // the way a browser registers itself.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("data/applications")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("config")));
    QFile entry(dir.filePath(QStringLiteral("data/applications/tessarin-stand-in-browser.desktop")));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Stand-in browser\nExec=" + browser.toLocal8Bit() +
                " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
    entry.close();
    QFile defaults(dir.filePath(QStringLiteral("config/mimeapps.list")));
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
    ScopedEnv dataHome("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    ScopedEnv dataDirs("XDG_DATA_DIRS", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    ScopedEnv configHome("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    ScopedEnv configDirs("XDG_CONFIG_DIRS", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    TFormCalc form;
    BoxWatcher boxes;
    ClickLabel(form);

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(capture), 15000);
    QCOMPARE(ReadAll(capture), ExpectedAddress());
    QVERIFY(boxes.texts().isEmpty());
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

    TFormCalc form;
    auto* calc = form.findChild<QPushButton*>(QStringLiteral("ButtonCalc"));
    auto* report = form.findChild<QTextEdit*>(QStringLiteral("RichEdit"));
    auto* length = form.findChild<QLineEdit*>(QStringLiteral("Edit_b"));
    QVERIFY(calc != nullptr && report != nullptr && length != nullptr);
    calc->click();
    const QString reportBefore = report->toPlainText();
    const QString lengthBefore = length->text();
    const QString titleBefore = form.windowTitle();

    BoxWatcher boxes;
    ClickLabel(form);
    QTest::qWait(1500);  // room for xdg-open to look for a browser and give up

    QVERIFY(boxes.texts().isEmpty());
    QCOMPARE(report->toPlainText(), reportBefore);
    QCOMPARE(length->text(), lengthBefore);
    QCOMPARE(form.windowTitle(), titleBefore);
}

QTEST_MAIN(TestSiteLink)
#include "test_site_link.moc"
