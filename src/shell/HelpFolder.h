#pragma once

#include <QString>

// The folder of the help pages. Run from the build, the pages sit in "help"
// beside the executable; installed, they sit in the program's data folder,
// which the install layout places at a fixed path relative to the folder of
// the executables (bin/../share/qx914b/help). The first of the two that holds
// the overview page is the one; when neither does, it is the folder beside
// the executable.
QString HelpFolderFor(const QString &executableFolder);

// The help folder of the running program.
QString HelpFolder();

// The page the help opens at.
inline QString HelpOverviewTopic() { return QStringLiteral("概述.htm"); }
