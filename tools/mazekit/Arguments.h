// What every mazekit command uses to read its arguments and report a bad one.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "Failure.h"

namespace mazekit {

// Ends the command with the message and the status.
[[noreturn]] inline void Fail(const std::string& message, int status = kBadInput) {
    throw Failure(message, status);
}

// The bytes of an argument as the shell passed them; Run escapes what it prints.
std::string Text(const QString& text);

// A whole number in plain decimal with an optional minus sign, within [min, max].
std::optional<long long> ParseNumber(const QString& text, long long min, long long max);

// A 32-bit whole number, or the command fails naming `what`.
int ParseInt(const QString& text, const std::string& what);

// A --seed value, 0..4294967295, or the command fails.
std::uint32_t ParseSeed(const QString& text);

// The parser's help, with the program named mazekit whatever path started it.
std::string HelpText(const QCommandLineParser& parser);

// The algorithms' names as a list: "prim, kruskal, depth or eller".
std::string AlgorithmNames();

// The help of the --pick option, and its value when given.
QString PickHelp();
std::optional<std::string> PickValue(const QCommandLineParser& parser,
                                     const QCommandLineOption& pick);

}  // namespace mazekit
