// What Qt itself draws, read through the widgets, under a system language
// that is not Russian: ctest runs this program with LANG=en_US.UTF-8 and
// with LANG=C. Every text must be Russian, and the report keeps its ".".

#include <QAbstractButton>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "application_setup.h"
#include "cli_run.h"
#include "file_dialogs.h"
#include "window_fixture.h"

namespace {

// A text a Russian user can read: no Latin letters (an "&" marks a
// shortcut, and what the program itself wrote, such as a file name, is
// taken out before).
bool Russian(const QString& text)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return !text.contains(latin) && text.contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]")));
}

QStringList NotRussian(const QStringList& texts)
{
    QStringList found;
    for (const QString& text : texts) {
        if (!Russian(text))
            found << text;
    }
    return found;
}

// A menu's item texts without their shortcuts ("Ctrl+C" stays as it is in
// every language), up to the first of the program's own items.
QStringList MenuTexts(const QMenu& menu, const QAction* firstOwn = nullptr)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (action == firstOwn)
            break;
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    }
    return texts;
}

// Every text a dialog shows of Qt's own: its labels, its buttons' texts and
// hints, its list's column headings.
QStringList QtTextsOf(const QWidget& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->isVisible())
            continue;
        if (!button->text().isEmpty())
            texts << button->text();
        if (!button->toolTip().isEmpty())
            texts << button->toolTip();
    }
    for (const QTreeView* view : dialog.findChildren<QTreeView*>()) {
        for (int column = 0; column < view->model()->columnCount(); ++column)
            texts << view->model()->headerData(column, Qt::Horizontal).toString();
    }
    return texts;
}

} // namespace

class TestQtTexts : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> w_;
    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        QVERIFY2(QLocale::system().language() != QLocale::Russian, "the system's language must not be Russian here");
        tessarin::SetUpApplication(*qApp);
    }
    void init() { InitWindow(w_, false); }
    void cleanup() { CleanupWindow(w_); }

    // The report pane's own items above the program's file commands, and
    // an edit's: Undo, Cut, Copy, Paste, Delete, Select All.
    void contextMenus()
    {
        const std::unique_ptr<QMenu> pane = w_->Form().CreateReportMenu();
        const QStringList paneTexts = MenuTexts(*pane, w_->Control<QAction>(QStringLiteral("ActionSave")));
        QCOMPARE(paneTexts, (QStringList{QStringLiteral("&Копировать"), QStringLiteral("Выделить всё")}));

        const std::unique_ptr<QMenu> edit(
            w_->Control<QLineEdit>(QStringLiteral("Edit_b"))->createStandardContextMenu());
        const QStringList editTexts = MenuTexts(*edit);
        QVERIFY2(editTexts.size() >= 6, qPrintable(editTexts.join(u'|')));
        QCOMPARE(NotRussian(editTexts), QStringList());
    }

    // Qt's own file dialog, as the offscreen platform shows it (a desktop
    // with a dialog of its own shows that one), both ways.
    void fileDialog_data()
    {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<QString>("accept");
        QTest::newRow("open") << int(tessarin::FileNameRequest::Purpose::Open) << QStringLiteral("&Открыть");
        QTest::newRow("save") << int(tessarin::FileNameRequest::Purpose::Save) << QStringLiteral("&Сохранить");
    }
    void fileDialog()
    {
        QFETCH(int, purpose);
        QFETCH(QString, accept);
        w_.reset(); // its watchdog would close the dialog first
        QStringList texts;
        bool seen = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible())
                return;
            texts = QtTextsOf(*dialog);
            seen = true;
            dialog->reject();
        });
        poll.start();
        tessarin::FileNameRequest request;
        request.purpose = static_cast<tessarin::FileNameRequest::Purpose>(purpose);
        request.caption = QStringLiteral("Расчет");
        request.suggested = dir_.path();
        QCOMPARE(tessarin::AskWithFileDialog(nullptr, request), QString());
        QVERIFY(seen);
        QVERIFY2(texts.size() > 8, qPrintable(texts.join(u'|')));
        QCOMPARE(NotRussian(texts), QStringList());
        for (const QString& expected : {QStringLiteral("&Имя файла:"), accept, QStringLiteral("Отмена")})
            QVERIFY2(texts.contains(expected), qPrintable(expected + QStringLiteral(" not in ") + texts.join(u'|')));
    }

    // An estimate that cannot be opened says why in Russian, whatever the
    // system's own words for it.
    void openErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // written unless the name is of a missing file
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing") << QStringLiteral("missing.tessarin") << QByteArray()
                                 << "не удалось открыть (файл не найден)";
        QTest::newRow("a folder") << QStringLiteral("folder.tessarin") << QByteArray()
                                  << "не удалось открыть (это папка, а не файл)";
        QTest::newRow("not JSON") << QStringLiteral("bad.tessarin") << QByteArray("{")
                                  << "это не JSON (незавершённый объект, позиция 1)";
    }
    void openErrors()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const QString path = dir_.filePath(name);
        if (name.startsWith(u"folder"))
            QVERIFY(QDir(dir_.path()).mkpath(name));
        if (!bytes.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        w_->Form().SetFileNameAsker([&path](QWidget*, const tessarin::FileNameRequest&) { return path; });
        w_->Control<QAction>(QStringLiteral("ActionOpen"))->trigger();
        const QList<CapturedBox> boxes = w_->TakeBoxes();
        QVERIFY2(boxes.size() == 1, qPrintable(DescribeBoxes(boxes)));
        QCOMPARE(boxes.first().text, QStringLiteral("Файл \"%1\": %2").arg(path, problem));
    }

    // A message box's button.
    void messageBoxButton()
    {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
    }

    // The command line's help, headings included.
    void help()
    {
        const CliRun run = RunTessarin({QStringLiteral("--help")});
        QVERIFY2(run.exitCode == 0, qPrintable(Describe(run)));
        const QString text = QString::fromUtf8(run.out);
        for (const QString& heading :
             {QStringLiteral("Использование: "), QStringLiteral("\nПараметры:\n"), QStringLiteral("\nАргументы:\n")})
            QVERIFY2(text.contains(heading), qPrintable(heading + QStringLiteral(" not in:\n") + text));
        for (const QString& english : {QStringLiteral("Usage"), QStringLiteral("Options"), QStringLiteral("Arguments")})
            QVERIFY2(!text.contains(english), qPrintable(text));
    }

    // Only the translation is installed: the locale stays the system's,
    // and the report's numbers keep their ".".
    void numbersKeepThePoint()
    {
        QCOMPARE(QLocale(), QLocale::system());
        w_->Calculate();
        QVERIFY2(w_->Report().contains(QStringLiteral("Общий вес раствора: 1451.362 кг")), qPrintable(w_->Report()));
    }
};

QTEST_MAIN(TestQtTexts)
#include "test_qt_texts.moc"
