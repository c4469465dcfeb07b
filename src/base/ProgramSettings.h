#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

// The file of the program's own settings, qx914b.ini in the settings folder:
// lines "Key=value" before any section or in the section [General]. The
// window program reads it at start; a user may also edit it by hand.
QString ProgramSettingsFilePath();

// The lines of the settings file, or none when there is no readable regular
// file at `path`. Only regular files are read: a FIFO in the settings folder
// must not keep the program from starting.
QByteArrayList ProgramSettingsLines(const QString &path);

// Where the line of `key` lies among `lines`: a "key=" line before any
// section or in the section [General] (where an INI writer puts keys that
// belong to no section). -1 when there is none.
qsizetype ProgramSettingLine(const QByteArrayList &lines, const QByteArray &key);

// The value of `key` in the settings file at `path`, blanks around it
// removed; empty when the file or the key is missing.
QByteArray StoredSettingValue(const QByteArray &key, const QString &path = ProgramSettingsFilePath());

// Whether the window asks "配置已修改，是否保存？" before New, Open, a read,
// Exit or closing the window drop changes not yet kept: the line
// "AskBeforeDiscard=true" (or 1, yes, on). Off unless the user chose it.
bool StoredAskBeforeDiscard(const QString &path = ProgramSettingsFilePath());
