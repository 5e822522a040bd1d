// mazekit's commands, each described with the function that runs it; Cli.cpp lists them.
#pragma once

#include "Help.h"

namespace mazekit {

Command GenerateCommand();  // "generate ALGO W H ...": a maze file
Command ConvertCommand();   // "convert IN": the file again in the shared format
Command SolveCommand();     // "solve FILE": the path's cells
Command RenderCommand();    // "render FILE -o OUT.png|OUT.svg": a picture
Command StatsCommand();     // "stats FILE": the maze's figures
Command SurveyCommand();    // "survey [ALGO ...]": many mazes' figures side by side
Command RaceCommand();      // "race [SOLVER ...]": the solvers side by side on many mazes
Command PrintCommand();     // "print ALGO W H -o OUT.pdf": sheets and their answer key

}  // namespace mazekit
