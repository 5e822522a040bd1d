// The classic generators by name, from the registry: its rows that build from one cell up, the
// growing tree once for each of its sample ways of picking, for table tests.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Generators.h"
#include "GrowingTreePick.h"
#include "RandomSource.h"

namespace classic_test {

using Build = std::function<void(core::Maze&, int, int, core::RandomSource&)>;

struct Generator {
    std::string name;  // the registry's label: "wilson", "growing-tree --pick random"
    Build build;
};

inline Build GrowingTreeWith(const char* pick) {
    const classic::GrowingTreePick parsed = *registry::ParseGrowingTreePick(pick);
    return [parsed](core::Maze& grid, int w, int h, core::RandomSource& random) {
        classic::GrowingTree(grid, w, h, random, parsed);
    };
}

// The windows' own generators start at larger sizes; every other row is the classic library's.
inline const std::vector<Generator>& Generators() {
    static const std::vector<Generator> generators = [] {
        std::vector<Generator> list;
        for (const registry::GeneratorVariant& variant : registry::GeneratorVariants())
            if (variant.generator->minSide == 1)
                list.push_back(
                    {variant.label,
                     [variant](core::Maze& grid, int w, int h, core::RandomSource& random) {
                         grid = variant.generator->build(w, h, random, variant.options).grid;
                     }});
        return list;
    }();
    return generators;
}

inline const Generator& GeneratorNamed(const std::string& name) {
    for (const Generator& generator : Generators())
        if (generator.name == name) return generator;
    throw std::invalid_argument(name);
}

// A Mersenne source that keeps every draw it hands out.
class RecordingSource : public core::MersenneSource {
  public:
    explicit RecordingSource(std::uint32_t seed) : core::MersenneSource(seed) {}
    std::uint32_t Next() override { return drawn.emplace_back(core::MersenneSource::Next()); }
    std::vector<std::uint32_t> drawn;
};

}  // namespace classic_test
