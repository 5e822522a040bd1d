// Command-line arguments kept byte for byte: a file name that is not valid
// UTF-8 still reaches the file system as the shell passed it.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

namespace mazekit {

// The bytes as text: valid UTF-8 decoded, and every byte of invalid UTF-8 kept
// as the lone surrogate U+DC00 + byte, which no valid UTF-8 decodes to.
QString DecodeFileName(std::string_view bytes);

// The bytes DecodeFileName took them from; any other text as UTF-8.
std::string EncodeFileName(const QString& text);

// argv[0..argc) through DecodeFileName.
QStringList DecodeArguments(int argc, char** argv);

}  // namespace mazekit
