/*
 * Runs mazekit for the tests in one of two ways and returns its exit status with everything it
 * wrote. One way calls mazekit::Run inside this process, with string streams standing in for
 * standard output and error. The other starts the built program at MAZEKIT_BINARY as a separate
 * process. Small helpers round this out: they write test input files, read results back, and split
 * output into lines and comma-separated fields.
 */
#include "ToolRun.h"

#include <QFile>
#include <QProcess>
#include <sstream>

#include "Cli.h"

namespace mazekit_test {

ToolResult RunTool(const QStringList& arguments) {
    std::ostringstream out, err;
    ToolResult result;
    // The program's name goes first, so that the given arguments sit where they would in a real
    // command line.
    result.status = mazekit::Run(QStringList{QStringLiteral("mazekit")} + arguments, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

ToolResult RunProgram(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(MAZEKIT_BINARY), arguments);
    ToolResult result;
    // If the process cannot finish or crashes, status stays at its default of -1 and both texts
    // stay empty, so a test never compares partial output.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const std::string& text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    // A failed open is not reported and the path is still returned, so a later read of it finds
    // nothing.
    if (file.open(QIODevice::WriteOnly)) file.write(text.data(), static_cast<qint64>(text.size()));
    return path;
}

std::string ReadFile(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as an empty string, just like an empty file.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

bool IsOneLine(const std::string& text) {
    // For example, "a\n" passes, "a\nb\n" fails because its first '\n' is at 1 rather than 3, and
    // "a" fails for lack of an end.
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Text after the last '\n' is dropped: "a\nb" gives only {"a"}.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(',', start)) != std::string::npos; start = end + 1)
        fields.push_back(line.substr(start, end - start));
    // The rest of the line after the last comma is always added, so "" gives {""} and "a," gives
    // {"a", ""}.
    fields.push_back(line.substr(start));
    return fields;
}

}  // namespace mazekit_test
