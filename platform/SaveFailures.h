// Telling the user in Russian why a file could not be saved: the kind of
// failure and the system's reason, in the error box.
#pragma once

#include <QString>
#include <string>

#include "SafeSave.h"

namespace platform {

// What was being saved, for the start of the message.
enum class SavedFile { Maze, Picture };

// Why the system refused a save, in Russian for the common error numbers,
// else the system's own text.
QString SaveErrorReason(int error);

// "Файл лабиринта «mazeloom.txt» …. Ничего не изменено.": the Russian text for
// a failed save of `fileName`.
QString SaveFailureMessage(const core::SaveFailure& failure, const std::string& fileName,
                           SavedFile saved = SavedFile::Maze);

// Shows SaveFailureMessage in the error box.
void ShowSaveFailure(const core::SaveFailure& failure, const std::string& fileName,
                     SavedFile saved = SavedFile::Maze);

}  // namespace platform
