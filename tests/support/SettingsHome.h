#pragma once

#include <QtGlobal>

// The environment variable that names the folder holding the program's
// settings folder (qx914b/): XDG_CONFIG_HOME, and on Windows APPDATA.
#ifdef Q_OS_WIN
inline constexpr char kSettingsHome[] = "APPDATA";
#else
inline constexpr char kSettingsHome[] = "XDG_CONFIG_HOME";
#endif
