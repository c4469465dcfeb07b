#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

// The file of the program's own settings, qx914b.ini in the settings folder:
// lines "Key=value" before any section or in the section [General]. The
// window program reads it at start; a user may also edit it by hand.
QString ProgramSettingsFilePath();

// The most of the settings file that is read. A larger file (a user's own,
// grown by hand) is never written by the program: it would lose every line
// past the bound.
inline constexpr qint64 kMaxProgramSettingsBytes = 64 * 1024;

// The lines of the settings file, or none when there is no readable regular
// file at `path`. Only regular files are read (and the user's own link to
// one, see OwnSettingsLink): a FIFO in the settings folder must not keep the
// program from starting. `complete`, when given, tells whether the lines
// are the whole file: false for a file of more than
// kMaxProgramSettingsBytes, of which only the lines within the bound are
// given.
QByteArrayList ProgramSettingsLines(const QString &path, bool *complete = nullptr);

// Where the line of `key` lies among `lines`: a "key=" line before any
// section or in the section [General] (where an INI writer puts keys that
// belong to no section). -1 when there is none.
qsizetype ProgramSettingLine(const QByteArrayList &lines, const QByteArray &key);

// The value of `key` in the settings file at `path`, blanks around it
// removed; empty when the file or the key is missing.
QByteArray StoredSettingValue(const QByteArray &key, const QString &path = ProgramSettingsFilePath());

// Keeps "key=value" in the settings file at `path`: the key's line is
// changed, or a line is added before any section; every other byte of the
// file stays as it was. A file of more than kMaxProgramSettingsBytes, or one
// that the line would take past that, is left as it is and the setting is
// not stored. False, with "PATH: REASON" in `error`, when it is not stored.
bool StoreProgramSetting(const QByteArray &key, const QByteArray &value, const QString &path = ProgramSettingsFilePath(),
                         QString *error = nullptr);

// Whether the window asks "配置已修改，是否保存？" before New, Open, a read,
// Exit or closing the window drop changes not yet kept: the line
// "AskBeforeDiscard=true" (or 1, yes, on). Off unless the user chose it.
bool StoredAskBeforeDiscard(const QString &path = ProgramSettingsFilePath());
