#include "Arguments.h"

#include "Algorithms.h"
#include "FileNames.h"
#include "GrowingTree.h"

namespace mazekit {

std::string Text(const QString& text) {
    return EncodeFileName(text);
}

std::optional<long long> ParseNumber(const QString& text, long long min, long long max) {
    const QString digits = text.startsWith(u'-') ? text.mid(1) : text;
    if (digits.isEmpty() || digits.size() > 12) return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9') return std::nullopt;
    const long long value = text.startsWith(u'-') ? -digits.toLongLong() : digits.toLongLong();
    if (value < min || value > max) return std::nullopt;
    return value;
}

int ParseInt(const QString& text, const std::string& what) {
    const std::optional<long long> value = ParseNumber(text, INT32_MIN, INT32_MAX);
    if (!value) Fail(what + " must be a whole number, not \"" + Text(text) + "\"");
    return static_cast<int>(*value);
}

std::uint32_t ParseSeed(const QString& text) {
    const std::optional<long long> value =
        text.startsWith(u'-') ? std::nullopt : ParseNumber(text, 0, UINT32_MAX);
    if (!value) Fail("--seed takes a number 0..4294967295, not \"" + Text(text) + "\"");
    return static_cast<std::uint32_t>(*value);
}

std::string HelpText(const QCommandLineParser& parser) {
    // Qt names the program by the path it was started with.
    QString text = parser.helpText();
    const qsizetype options = text.indexOf(u" [options]");
    if (text.startsWith(u"Usage: ") && options > 0)
        text.replace(7, options - 7, QStringLiteral("mazekit"));
    return Text(text);
}

std::string AlgorithmNames() {
    std::string names;
    const std::vector<Algorithm>& algorithms = Algorithms();
    for (std::size_t i = 0; i < algorithms.size(); ++i) {
        if (i > 0) names += i + 1 == algorithms.size() ? " or " : ", ";
        names += algorithms[i].name;
    }
    return names;
}

QString PickHelp() {
    return QString::fromStdString(
        "growing-tree only: the active cell each step grows from, " +
        classic::GrowingTreePickValues() +
        ": the newest (the default, long corridors), one at random (short dead ends), or the "
        "newest with chance P and otherwise one at random.");
}

std::optional<std::string> PickValue(const QCommandLineParser& parser,
                                     const QCommandLineOption& pick) {
    if (!parser.isSet(pick)) return std::nullopt;
    return Text(parser.value(pick));
}

}  // namespace mazekit
