// What the lab is asked on its command line: a maze file to open, its usage or its version.
#pragma once

#include <QString>
#include <QStringList>

namespace mazelab {

struct CommandLine {
    enum class Answer { Run, Help, Version, Refuse };
    Answer answer = Answer::Run;
    QString file;  // Run: the maze file to open, or empty
    // Help and Version: what standard output gets; Refuse: the one line standard error gets.
    QString text;
};

// Reads the arguments, the program's name first. Needs a running application (the usage names
// the program as it was started) and answers in the language installed.
CommandLine ReadCommandLine(const QStringList& arguments);

}  // namespace mazelab
