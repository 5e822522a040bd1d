// Bytes from outside (file names, tokens read from a file) made safe to show on
// one line of a terminal or a message box.
#pragma once

#include <string>
#include <string_view>

namespace core {

// The code point of the UTF-8 sequence at `pos`, which moves past it; or -1 for
// a byte that does not start a valid sequence (overlong forms and surrogates
// included), which moves `pos` on by that one byte.
long DecodeUtf8(std::string_view text, std::size_t& pos);

// `text` with every byte that could disturb the output escaped: "\n", "\r" and
// "\t" for those controls, "\xNN" for each byte of any other control character
// (C0, DEL, C1), of a bidirectional or line-separating format character, and
// for each byte of invalid UTF-8. Printable text is kept as it is, backslashes
// too, so escaping twice gives the same as escaping once.
std::string PrintableText(std::string_view text);

}  // namespace core
