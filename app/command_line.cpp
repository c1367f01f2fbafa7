/*
 * Decides what the program is asked to do from its arguments alone, before any application object
 * exists. First a hand-written pass drops Qt's own application options and refuses unknown options
 * or missing values. Then a QCommandLineParser, set up by SetUp with the four options in Options,
 * reads the arguments that are left. Help, version, report or pdf select a command-line mode.
 * Otherwise at most one positional argument names the file the window opens.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QLatin1StringView>

#include <optional>

namespace tessarin {

namespace {

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Показать эту справку.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Показать версию программы.")};
    QCommandLineOption report{QStringLiteral("report"),
                              QStringLiteral("Напечатать отчет расчета из ФАЙЛА (\"-\" — стандартный ввод) "
                                             "без окна."),
                              QStringLiteral("ФАЙЛ")};
    QCommandLineOption pdf{QStringLiteral("pdf"),
                           QStringLiteral("С --report: записать в файл PDF лист расчета: исходные данные и отчет, "
                                          "после ошибки вычисления тоже (код выхода 3)."),
                           QStringLiteral("PDF")};
};

// The application options of Qt 6.4 (QGuiApplication's and QApplication's,
// X11's included), which the application object takes itself, and whether
// each takes a value. Qt reads them with one dash or two, the value after
// the option or after "=". -qmljsdebugger takes its value after "=" only.
struct QtOption {
    QLatin1StringView name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {QLatin1StringView("platform"), true},        {QLatin1StringView("platformpluginpath"), true},
    {QLatin1StringView("platformtheme"), true},   {QLatin1StringView("plugin"), true},
    {QLatin1StringView("qwindowgeometry"), true}, {QLatin1StringView("qwindowicon"), true},
    {QLatin1StringView("qwindowtitle"), true},    {QLatin1StringView("session"), true},
    {QLatin1StringView("display"), true},         {QLatin1StringView("geometry"), true},
    {QLatin1StringView("style"), true},           {QLatin1StringView("stylesheet"), true},
    {QLatin1StringView("qmljsdebugger"), false},  {QLatin1StringView("reverse"), false},
    {QLatin1StringView("widgetcount"), false},
};

QString SeeHelp() { return QStringLiteral(" (справка: tessarin --help)"); }

// Matches against every name of each option, so "h" and "help" both give the help option; an
// unknown name gives null.
const QCommandLineOption* OwnOption(const Options& options, const QString& name)
{
    for (const QCommandLineOption* own : {&options.help, &options.version, &options.report, &options.pdf}) {
        if (own->names().contains(name))
            return own;
    }
    return nullptr;
}

// Names are compared exactly, so a Qt option written in another case falls through to the
// unknown-option error.
const QtOption* FindQtOption(const QString& name)
{
    for (const QtOption& qt : kQtOptions) {
        if (name == qt.name)
            return &qt;
    }
    return nullptr;
}

// The arguments without Qt's own options, or a usage error in error: an
// option that neither the program nor Qt knows, or one without its value.
// Checked before any application object exists, so that refusing a typo
// needs no display.
std::optional<QStringList> WithoutQtOptions(const QStringList& arguments, const Options& options, QString& error)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Argument 0 is the program. A lone "-" is a file name (standard input for --report), and
        // anything not starting with a dash is a positional argument or an option's separate
        // value, so all of these are kept.
        if (i == 0 || argument == u"-" || !argument.startsWith(u'-')) {
            kept << argument;
            continue;
        }
        // "--" ends the options, and it and everything after it go to the parser untouched.
        if (argument == u"--") {
            kept << arguments.mid(i);
            break;
        }
        // Strips one or two dashes, so "-platform" and "--platform" both give "platform". For
        // example, "--pdf=out.pdf" gives option "pdf=out.pdf", equals 3 and name "pdf". With no
        // "=", equals is -1 and left(-1) keeps the whole option.
        const QString option = argument.mid(argument.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = option.indexOf(u'=');
        const QString name = option.left(equals);
        const bool lastArgument = i + 1 == arguments.size();
        if (const QCommandLineOption* own = OwnOption(options, name)) {
            // An option without a value name, such as --help, refuses the "=value" form.
            if (own->valueName().isEmpty() && equals >= 0) {
                error = QStringLiteral("Параметру --%1 не нужно значение").arg(name) + SeeHelp();
                return std::nullopt;
            }
            // A value option whose value would be the next argument fails only when there is no
            // next argument; otherwise the parser takes that next argument as the value.
            if (!own->valueName().isEmpty() && equals < 0 && lastArgument) {
                error = QStringLiteral("Параметру %1 нужно значение %2").arg(argument, own->valueName()) + SeeHelp();
                return std::nullopt;
            }
            kept << argument;
        } else if (const QtOption* qt = FindQtOption(name)) {
            if (qt->takesValue && equals < 0) {
                if (lastArgument) {
                    error = QStringLiteral("Параметру %1 нужно значение").arg(argument) + SeeHelp();
                    return std::nullopt;
                }
                // Skips the separate value too, so "-style Fusion" drops both arguments.
                ++i;
            }
        } else {
            error = QStringLiteral("Неизвестный параметр: %1").arg(argument) + SeeHelp();
            return std::nullopt;
        }
    }
    return kept;
}

void SetUp(QCommandLineParser& parser, const Options& options)
{
    parser.setApplicationDescription(QStringLiteral("Tessarin: расчет стен из арболитовых блоков."));
    parser.addOption(options.help);
    parser.addOption(options.version);
    parser.addOption(options.report);
    parser.addOption(options.pdf);
    parser.addPositionalArgument(QStringLiteral("ФАЙЛ"), QStringLiteral("Расчет Tessarin, открываемый в окне."),
                                 QStringLiteral("[ФАЙЛ]"));
}

} // namespace

// Builds the same parser as ParseCommandLine, so the help text lists exactly the options that are
// accepted.
QString CommandLineHelp()
{
    QCommandLineParser parser;
    const Options options;
    SetUp(parser, options);
    return parser.helpText();
}

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    const Options options;
    SetUp(parser, options);
    const QCommandLineOption& help = options.help;
    const QCommandLineOption& version = options.version;

    CommandLine result;
    QString error;
    const std::optional<QStringList> ours = WithoutQtOptions(arguments, options, error);
    if (!ours) {
        result.mode = CommandLine::Mode::Error;
        result.message = error;
        return result;
    }
    const bool parsed = parser.parse(*ours);
    // Any of the four options puts the arguments in command-line mode, where a positional file is
    // refused.
    const bool commandLineMode =
        parser.isSet(help) || parser.isSet(version) || parser.isSet(options.report) || parser.isSet(options.pdf);
    if (!parsed) {
        result.mode = CommandLine::Mode::Error;
        result.message = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        result.mode = CommandLine::Mode::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.mode = CommandLine::Mode::Version;
        return result;
    }
    const QStringList positional = parser.positionalArguments();
    if (commandLineMode) {
        // Help and version have already returned, so this branch is reached only when --pdf was
        // given without --report.
        if (!parser.isSet(options.report)) {
            result.mode = CommandLine::Mode::Error;
            result.message = QStringLiteral("--pdf требует --report ФАЙЛ");
        } else if (!positional.isEmpty()) {
            result.mode = CommandLine::Mode::Error;
            result.message = QStringLiteral("Лишний аргумент: %1").arg(positional.constFirst());
        } else {
            result.mode = CommandLine::Mode::Report;
            // pdf's value is empty when --pdf was not given, which selects the text report.
            result.estimateFile = parser.value(options.report);
            result.pdfFile = parser.value(options.pdf);
        }
        return result;
    }
    // The window opens at most one file; for "prog a b" the error names "b".
    if (positional.size() > 1) {
        result.mode = CommandLine::Mode::Error;
        result.message = QStringLiteral("Лишний аргумент: %1").arg(positional.at(1));
        return result;
    }
    // value(0) is empty when there is no positional argument, and mode keeps its Window default.
    result.estimateFile = positional.value(0);
    return result;
}

} // namespace tessarin
