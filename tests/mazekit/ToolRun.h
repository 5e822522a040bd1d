// Running mazekit in tests: in this process through its Run function, or as the built program.
#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace mazekit_test {

struct ToolResult {
    int status = -1;
    std::string out;
    std::string err;
};

// mazekit's Run with these arguments (without the program's name).
ToolResult RunTool(const QStringList& arguments);
// The built mazekit program with these arguments.
ToolResult RunProgram(const QStringList& arguments);

// Writes `text` to `name` in `dir` and returns the file's path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const std::string& text);
std::string ReadFile(const QString& path);

// Every line of `text` ends in "\n" and there is exactly one.
bool IsOneLine(const std::string& text);

// The lines of `text`, each without its "\n"; and the comma-separated fields of a line.
std::vector<std::string> Lines(const std::string& text);
std::vector<std::string> Fields(const std::string& line);

}  // namespace mazekit_test
