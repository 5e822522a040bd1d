// mazekit generate and convert: a maze file built by a generator, or read and written again.
#include <random>

#include "Braid.h"
#include "CommandLine.h"
#include "Commands.h"
#include "FileNames.h"
#include "Limits.h"
#include "Picking.h"
#include "SaveMessages.h"

namespace mazekit {

namespace {

// The maze file's text to standard output, or the file through the safe save; with a mask
// its section after the cells.
void WriteMaze(const core::Maze& grid, int width, int height, const QString& fileName,
               std::ostream& out, const core::Mask& mask = {}) {
    // No -o name: the same text goes to standard output, so one code path gives the file's bytes
    // either way.
    if (fileName.isEmpty()) {
        out << core::FormatMazeText(grid, width, height, mask);
        return;
    }
    // Back to the bytes the shell passed, so a name that is not valid UTF-8 still names the same
    // file.
    const std::string path = EncodeFileName(fileName);
    const core::WriteResult result = core::WriteMazeFile(path, grid, width, height, mask);
    // A save that fails ends the command with the default status 2, not 3; only the build below
    // reports a spent draw sequence.
    if (!result.ok) Fail(SaveFailureLine(result.failure, path));
}

// Reads every option before building anything, so a bad argument fails with nothing written. With
// --difficulty it picks one maze from consecutive seeds. Otherwise it builds once from --seed,
// --draws or a freshly drawn seed, then braids from that same source.
int Generate(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const SizedAlgorithm sized = line.AlgorithmAndSize();
    registry::BuildOptions options = line.BuildOptions(*sized.algorithm);
    const ChosenMask mask = line.Mask(sized.width, sized.height, sized.algorithm);
    // The build options carry the mask, so the generator builds only on its cells.
    options.mask = mask.Pointer();
    const QString outputName = line.OutputName();
    const double braid = line.Braid();
    RefuseCellsApart(sized, mask);
    if (const std::optional<analysis::DifficultyBand> band = line.Difficulty()) {
        // --difficulty tries several seeds in turn, which a single replayed draw sequence cannot
        // give.
        if (line.IsSet(QStringLiteral("draws")))
            Fail("--difficulty builds from seeds, not --draws");
        const MazeRecipe recipe{sized.algorithm, sized.width, sized.height, options, braid};
        // One maze is asked for, so front() is the only one; without --seed the starting seed is
        // drawn here.
        const PickedMaze picked =
            PickMazes(recipe, line.Seed().value_or(std::random_device{}()), 1, band).front();
        // The picked seed is told so that --seed with it gives this maze again.
        err << "mazekit: seed " << picked.seed << ", difficulty " << picked.difficulty.figure
            << '\n';
        WriteMaze(picked.built.grid, picked.built.width, picked.built.height, outputName, out,
                  mask.mask);
        return kSuccess;
    }
    // A seed drawn here rather than the clock's own is told, so the maze can be built again.
    std::unique_ptr<core::RandomSource> random;
    // Either option is handed to the command line's own random source; otherwise a seed is drawn
    // and told, so the run can be repeated.
    if (line.IsSet(QStringLiteral("seed")) || line.IsSet(QStringLiteral("draws"))) {
        random = line.RandomSource();
    } else {
        const std::uint32_t seed = std::random_device{}();
        err << "mazekit: seed " << seed << '\n';
        random = std::make_unique<core::MersenneSource>(seed);
    }

    registry::BuiltMaze maze;
    try {
        // Each program seeds from the clock when it starts; a fixed seed or a
        // replayed sequence ignores that.
        random->Randomize();
        // The braid draws on from the same source after the build, so one seed fixes both the maze
        // and its loops.
        maze = sized.algorithm->build(sized.width, sized.height, *random, options);
        analysis::Braid(maze.grid, maze.width, maze.height, braid, *random, mask.mask);
    } catch (const core::DrawsExhausted& exhausted) {
        // A --draws file that runs short ends with status 3 and the count of draws that were used.
        Fail("the draw sequence ran out after " + std::to_string(exhausted.Used()) + " draws",
             kDrawsRanOut);
    }
    WriteMaze(maze.grid, maze.width, maze.height, outputName, out, mask.mask);
    return kSuccess;
}

// Reads the first positional argument as a maze file and writes it again, mask and all; nothing
// goes to the warning stream.
int Convert(const CommandLine& line, std::ostream& out, std::ostream&) {
    const core::ReadResult maze = line.ReadMaze(0);
    WriteMaze(maze.maze, maze.width, maze.height, line.OutputName(), out, maze.mask);
    return kSuccess;
}

}  // namespace

// The help's algorithm list ends in a newline, which chopped(1) drops so the description does not
// end in a blank line. The option order given here is the order --help prints. Because the
// OutputSpec has no endings, -o takes any FILE, and without -o the maze goes to standard output.
Command GenerateCommand() {
    return {"generate",
            "Build a maze with one of the algorithms below, as a maze file.",
            "Builds a maze and prints it in the shared maze file format. With the algorithm of "
            "one\nof the windows it is byte for byte what that program's SAVE writes right "
            "after one\nbuild in a freshly started program; prim, kruskal and depth also build "
            "mazes larger\nthan the windows' 100 x 100, up to " +
                QString::number(kMaxSide) + " x " + QString::number(kMaxSide) +
                ". --braid then opens dead ends into loops, drawing on from\nthe same source. "
                "With a mask the file ends in its MASK section. Without --seed\nor --draws the "
                "seed is drawn and told on standard error, so that --seed builds\nthe maze again. "
                "--difficulty measures between the first and the last cell in\nrow order and "
                "says on standard error which seed it took. depth takes even sizes\nonly (an odd "
                "side would cut its far corner off), any size on a mask. Exit status\n3 when the "
                "--draws run out.\n\nAlgorithms:\n" +
                QString::fromStdString(AlgorithmList()).chopped(1),
            AlgorithmArguments(),
            QList{SeedOption(), DrawsOption()} + GeneratorOptions() + QList{BraidOption()} +
                MaskOptions() + QList{DifficultyOption(QStringLiteral("the first maze"))},
            OutputSpec{"maze file", {}, false},
            Generate};
}

// Takes only the common -h and -o, with the same output spec as generate.
Command ConvertCommand() {
    return {"convert",
            "Read a maze file and write it in the shared format.",
            "Reads a maze file with the suite's reader and writes it again in the shared "
            "format\n(CR LF line ends, one \"North  West\" line per cell), with its mask "
            "section if it has one.",
            {MazeFileArgument("IN")},
            {},
            OutputSpec{"maze file", {}, false},
            Convert};
}

}  // namespace mazekit
