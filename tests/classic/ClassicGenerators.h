// The classic generators by name, the growing tree once for each way of picking, for table tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AldousBroder.h"
#include "BinaryTree.h"
#include "EllerClassic.h"
#include "GrowingTree.h"
#include "HuntAndKill.h"
#include "RandomSource.h"
#include "RecursiveDivision.h"
#include "Sidewinder.h"
#include "Wilson.h"

namespace classic_test {

using Build = std::function<void(core::Maze&, int, int, core::RandomSource&)>;

struct Generator {
    std::string name;
    Build build;
};

inline Build GrowingTreeWith(const char* pick) {
    const classic::GrowingTreePick parsed = *classic::ParseGrowingTreePick(pick);
    return [parsed](core::Maze& grid, int w, int h, core::RandomSource& random) {
        classic::GrowingTree(grid, w, h, random, parsed);
    };
}

inline const std::vector<Generator>& Generators() {
    static const std::vector<Generator> generators = {
        {"binary-tree", classic::BinaryTree},
        {"sidewinder", classic::Sidewinder},
        {"aldous-broder", classic::AldousBroder},
        {"wilson", classic::Wilson},
        {"hunt-and-kill", classic::HuntAndKill},
        {"growing-tree newest", GrowingTreeWith("newest")},
        {"growing-tree random", GrowingTreeWith("random")},
        {"growing-tree mixed:0.5", GrowingTreeWith("mixed:0.5")},
        {"recursive-division", classic::RecursiveDivision},
        {"eller-classic", classic::EllerClassic},
    };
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
