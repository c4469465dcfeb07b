#pragma once

#include "cli/ExitStatus.h"
#include "files/ConfigurationFileIo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class ConfigurationSession;
struct OutputRefusal;
class Console;

// Loads a configuration file into the session as the window's Open does:
// all or nothing, the same rules in the same order. A file that cannot be
// opened gives Open's message with the reason in the program's words:
// "fleet.zlt: 对讲机文件打开失败! (fewer than 255 lines: line 200 is missing)".
std::optional<Failure> OpenConfiguration(ConfigurationSession &session, const QString &path);

// Saves the session's configuration as the window's Save does: the same
// bytes, the read-only mark, never over a file that carries the mark. A
// failure gives Save's message.
std::optional<Failure> SaveConfiguration(ConfigurationSession &session, const QString &path);

// Refuses, before anything is read or sent, an output that the save would
// refuse afterwards (anything but a regular file or a new one: a folder, a
// FIFO, a device, a socket, a symbolic link; a file with the read-only mark;
// a folder that is missing or in which no file can be made) or that is one
// of the command's inputs.
std::optional<Failure> CheckOutput(const QString &output, const QStringList &inputs = {});

// Save's message for a file that could not be written, on one line with
// the path first: "PATH: 文件保存失败! REASON". Every output of the command
// line that fails says so in these words.
Failure SaveFailure(WriteProblem problem, const QString &path, const QString &reason = {});
Failure SaveFailure(const OutputRefusal &refusal, const QString &path);

// Whether two paths name the same file, existing or not: the same file
// under another name (a hard link) counts as the same.
bool SameFile(const QString &a, const QString &b);

// Writes bytes to a new or replaced file, complete or not at all, as the
// window's Save writes (never over a file with the read-only mark, nothing
// but a regular file replaced, nothing written through a link).
std::optional<Failure> WriteWholeFile(const QString &path, const QByteArray &bytes);

// Reads a whole input file of at most `limit` bytes; only a regular file,
// and nothing waits on a FIFO.
std::optional<Failure> ReadWholeFile(const QString &path, qint64 limit, QByteArray &bytes);
