#pragma once

#include <QString>

// The folder for the program's own settings (the remembered port and the
// alignment credentials). On Windows %APPDATA%\qx914b (the executable's
// folder only when APPDATA is not set); elsewhere $XDG_CONFIG_HOME/qx914b, by
// default ~/.config/qx914b: an installed program's folder is not writable by
// its users. Created when missing, and kept for its owner alone (rwx------).
QString SettingsFolder();

// A file name inside the settings folder.
QString SettingsFilePath(const QString &fileName);
