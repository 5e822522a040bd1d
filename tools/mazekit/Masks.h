// mazekit's mask options (--mask, --mask-text, --mask-invert) and --difficulty: what they
// take, the mask they give, and the English for what the mask sources report.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <optional>
#include <string>

#include "Difficulty.h"
#include "Generators.h"
#include "Mask.h"
#include "MaskSource.h"

namespace mazekit {

class CommandLine;

// --mask SOURCE, --mask-text TEXT and --mask-invert, their help naming the algorithms whose
// registry row takes a mask.
QList<QCommandLineOption> MaskOptions();

// The mask the options give, and a few words on where it came from for titles ("heart.png"
// without its folder, "\"ANNA\""); an empty mask and no words when none is given.
struct ChosenMask {
    core::Mask mask;
    QString source;
    // What BuildOptions::mask takes: null for no mask.
    const core::Mask* Pointer() const { return mask.Empty() ? nullptr : &mask; }
};

// The mask the options give for a width x height maze, or the command fails: a mask a source
// cannot make or that fails the check is refused with why.
ChosenMask ReadMask(const CommandLine& line, int width, int height);
// The same for a maze built by `generator`: one whose row does not take a mask is refused
// first, naming those that do.
ChosenMask ReadMask(const CommandLine& line, const registry::Generator& generator, int width,
                    int height);
// Fails unless the generator's row takes a mask, naming those that do.
void RequireMaskTaker(const registry::Generator& generator);

// The names of the algorithms that take a mask, "a, b and c", from the registry.
std::string MaskTakers();

// One line on why a mask source gave no mask; `source` names it: "the mask \"heart.png\"".
std::string MaskFailureLine(const shapes::MaskResult& result, const std::string& source, int width,
                            int height);

// The most candidates --difficulty builds, from consecutive seeds.
inline constexpr int kMaxCandidates = 200;

// --difficulty easy|medium|hard, its help stating the measure and the bands.
QCommandLineOption DifficultyOption(const QString& count);

// The --difficulty band, if given, or the command fails.
std::optional<analysis::DifficultyBand> ReadDifficulty(const CommandLine& line);

}  // namespace mazekit
