/*
 * Turns argument bytes into QString text and back without losing any byte. DecodeFileName decodes
 * valid UTF-8 and turns each byte that fails to decode into a lone surrogate. EncodeFileName
 * writes such a surrogate back as its byte and writes all other text as UTF-8. DecodeArguments
 * applies the decoding to argv, so a name later passed to EncodeFileName reaches the file system
 * with the shell's bytes.
 */
#include "FileNames.h"

#include "PrintableText.h"

namespace mazekit {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // + a byte of 0x80..0xFF

// Writes one code point as 1 to 4 UTF-8 bytes, chosen by its range; U+00E9 takes the second
// branch: 0xC0 | (0xE9 >> 6) = 0xC3, then 0x80 | (0xE9 & 0x3F) = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

QString DecodeFileName(std::string_view bytes) {
    QString text;
    // Each byte adds at most one UTF-16 unit (a 4-byte sequence adds two), so the byte count is an
    // upper bound on the text's length.
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t start = pos;
        // The loop moves on only through DecodeUtf8 advancing pos; start keeps where this attempt
        // began, so a failure escapes that first byte.
        const long c = core::DecodeUtf8(bytes, pos);
        if (c < 0) {
            const auto byte = static_cast<unsigned char>(bytes[start]);
            // An invalid byte 0xE9 becomes U+DCE9, which EncodeFileName turns back into the single
            // byte 0xE9.
            text += QChar(static_cast<char16_t>(kEscapeBase + byte));
        } else {
            const char32_t codePoint = static_cast<char32_t>(c);
            text += QString::fromUcs4(&codePoint, 1);
        }
    }
    return text;
}

std::string EncodeFileName(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            AppendUtf8(out, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            out += static_cast<char>(unit - kEscapeBase);
        } else if (QChar::isSurrogate(unit)) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

QStringList DecodeArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << DecodeFileName(argv[i]);
    return arguments;
}

}  // namespace mazekit
