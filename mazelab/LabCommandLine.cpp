#include "LabCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace mazelab {

namespace {

struct LabCommandLine {
    Q_DECLARE_TR_FUNCTIONS(LabCommandLine)
};

// The options Qt's application reads for itself (-platform offscreen, -style fusion …), with
// one or two dashes; those in `withValue` take the next argument.
QStringList WithoutQtOptions(const QStringList& arguments) {
    static const QStringList withValue = {
        "platform",        "platformpluginpath", "platformtheme", "plugin",
        "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
        "display",         "geometry",           "style",         "stylesheet"};
    static const QStringList alone = {"reverse", "widgetcount", "nograb", "dograb"};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--") {
            kept << arguments.mid(i);  // names after "--" are files, whatever they look like
            break;
        }
        const QString name = argument.mid(argument.startsWith("--") ? 2 : 1).section('=', 0, 0);
        if (i > 0 && argument.startsWith('-') && withValue.contains(name)) {
            if (!argument.contains('=')) ++i;
        } else if (i == 0 || !argument.startsWith('-') ||
                   !(alone.contains(name) || name == "qmljsdebugger")) {
            kept << argument;
        }
    }
    return kept;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        LabCommandLine::tr("Лаборатория лабиринтов: строит лабиринт любым алгоритмом и решает "
                           "его, показывая каждый шаг."));
    const QCommandLineOption help({"h", "help"}, LabCommandLine::tr("Показать эту справку."));
    const QCommandLineOption version({"v", "version"}, LabCommandLine::tr("Показать версию."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(LabCommandLine::tr("ФАЙЛ"),
                                 LabCommandLine::tr("Файл лабиринта, который открыть."),
                                 LabCommandLine::tr("[ФАЙЛ]"));
    CommandLine line;
    const auto refuse = [&](const QString& why) {
        line.answer = CommandLine::Answer::Refuse;
        line.text = QString("mazelab: %1\n").arg(why);
        return line;
    };
    if (!parser.parse(WithoutQtOptions(arguments))) return refuse(parser.errorText());
    if (parser.isSet(help)) {
        line.answer = CommandLine::Answer::Help;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.answer = CommandLine::Answer::Version;
        line.text = QString("mazelab %1\n").arg(MAZE_VERSION);
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refuse(
            LabCommandLine::tr("открыть можно только один файл, а названо %1").arg(files.size()));
    if (!files.isEmpty()) line.file = files.front();
    return line;
}

}  // namespace mazelab
