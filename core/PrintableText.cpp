/*
 * Escapes outside bytes for one-line display. Printable ASCII is copied in runs. Anything else is
 * decoded by DecodeUtf8 and kept only when it is valid and not a control or an invisible format
 * mark. Otherwise each of its bytes becomes \xNN, except that \n, \r and \t are spelled out.
 */
#include "PrintableText.h"

namespace core {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Characters that change how the rest of a line reads: controls, line and
// paragraph separators, and the invisible marks that reorder or hide text.
bool MustEscape(long codePoint) {
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F)) return true;
    return (codePoint >= 0x200B && codePoint <= 0x200F) ||
           (codePoint >= 0x2028 && codePoint <= 0x202E) ||
           (codePoint >= 0x2060 && codePoint <= 0x2069) || codePoint == 0xFEFF ||
           (codePoint >= 0xFFF9 && codePoint <= 0xFFFB);
}

}  // namespace

long DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    long codePoint = 0, minimum = 0;
    // Lead bytes 0xC0 and 0xC1 could only start overlong two-byte forms, and leads above 0xF4 go
    // past 0x10FFFF, so they fall to -1 along with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return -1;
    }
    // A sequence cut short by the end of the text fails on its lead byte alone, and the bytes
    // after it are then read one at a time.
    if (text.size() - pos < length) {
        ++pos;
        return -1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(pos + i))) {
            ++pos;
            return -1;
        }
        codePoint = (codePoint << 6) | (byte(pos + i) & 0x3F);
    }
    // For example, E0 80 80 decodes to 0, below the 0x800 minimum, so the overlong form is
    // refused; ED A0 80 gives 0xD800, a surrogate.
    if (codePoint < minimum || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++pos;
        return -1;
    }
    pos += length;
    return codePoint;
}

std::string PrintableText(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Plain printable ASCII, the usual case, goes over in one piece.
        std::size_t plain = pos;
        while (plain < text.size() && text[plain] >= 0x20 && text[plain] < 0x7F)
            ++plain;
        out.append(text.data() + pos, plain - pos);
        pos = plain;
        if (pos == text.size()) break;

        const std::size_t start = pos;
        const long codePoint = DecodeUtf8(text, pos);
        if (codePoint >= 0 && !MustEscape(codePoint)) {
            out.append(text.data() + start, pos - start);
        } else if (codePoint == '\n') {
            out += "\\n";
        } else if (codePoint == '\r') {
            out += "\\r";
        } else if (codePoint == '\t') {
            out += "\\t";
        } else {
            // A rejected byte (pos moved by one) or an escaped code point gives each of its bytes
            // as \xNN, so U+2028 (E2 80 A8) shows as \xe2\x80\xa8.
            for (std::size_t i = start; i < pos; ++i) {
                const auto byte = static_cast<unsigned char>(text[i]);
                out += "\\x";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            }
        }
    }
    return out;
}

}  // namespace core
