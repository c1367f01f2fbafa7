#include "command_line.h"

#include <QCommandLineParser>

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
                           QStringLiteral("С --report: записать отчет в файл PDF, как он печатается."),
                           QStringLiteral("PDF")};
};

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
    const bool parsed = parser.parse(arguments);
    const bool commandLineMode =
        parser.isSet(help) || parser.isSet(version) || parser.isSet(options.report) || parser.isSet(options.pdf);
    result.commandLineOption = commandLineMode;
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
        if (!parser.isSet(options.report)) {
            result.mode = CommandLine::Mode::Error;
            result.message = QStringLiteral("--pdf требует --report ФАЙЛ");
        } else if (!positional.isEmpty()) {
            result.mode = CommandLine::Mode::Error;
            result.message = QStringLiteral("Лишний аргумент: %1").arg(positional.constFirst());
        } else {
            result.mode = CommandLine::Mode::Report;
            result.estimateFile = parser.value(options.report);
            result.pdfFile = parser.value(options.pdf);
        }
        return result;
    }
    if (positional.size() > 1) {
        result.mode = CommandLine::Mode::Error;
        result.message = QStringLiteral("Лишний аргумент: %1").arg(positional.at(1));
        return result;
    }
    result.estimateFile = positional.value(0);
    return result;
}

} // namespace tessarin
