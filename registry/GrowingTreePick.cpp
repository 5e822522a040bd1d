/*
 * Turns a --pick value into a GrowingTreePick, accepting only the two plain words or "mixed:"
 * followed by a plain decimal from 0 to 1.
 */
#include "GrowingTreePick.h"

#include <cctype>
#include <charconv>

namespace registry {

std::optional<classic::GrowingTreePick> ParseGrowingTreePick(std::string_view text) {
    using Kind = classic::GrowingTreePick::Kind;
    if (text == "newest") return classic::GrowingTreePick{Kind::Newest, 1.0};
    if (text == "random") return classic::GrowingTreePick{Kind::Random, 0.0};
    constexpr std::string_view kMixed = "mixed:";
    if (!text.starts_with(kMixed)) return std::nullopt;
    const std::string_view number = text.substr(kMixed.size());
    // Plain decimals only: digits, at most one point, no sign or exponent.
    if (number.empty() || number.size() > 20) return std::nullopt;
    int points = 0, digits = 0;
    for (char c : number) {
        if (c == '.')
            ++points;
        else if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else
            return std::nullopt;
    }
    // Worked cases: "mixed:.5" has one point and one digit and reads 0.5, "mixed:1.5" fails the
    // chance > 1.0 test, and "mixed:-0.5" already failed at the sign.
    double chance = 0;
    if (points > 1 || digits == 0 ||
        std::from_chars(number.data(), number.data() + number.size(), chance).ec != std::errc{} ||
        chance > 1.0)
        return std::nullopt;
    return classic::GrowingTreePick{Kind::Mixed, chance};
}

}  // namespace registry
