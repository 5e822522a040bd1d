// The programs' window icons, drawn from the same SVG pictures the desktop installs.
#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// The picture ":/icons/<name>.svg" at the sizes window managers ask for.
QIcon ProgramIcon(const QString& name);

}  // namespace platform
