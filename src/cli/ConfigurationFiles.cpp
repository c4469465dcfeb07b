/*
 * Runs the window's file code from the command line. OpenConfiguration and SaveConfiguration drive
 * FileCommands on the session with dialogs that keep their messages rather than print them, and
 * turn a failure into one Failure with status FileProblem. CheckOutput, SameFile and SaveFailure
 * let a command refuse an output before anything is read or sent. WriteWholeFile and ReadWholeFile
 * move raw bytes through OutputFile and ReadWholeRegularFile.
 */
#include "cli/ConfigurationFiles.h"

#include "base/NativePath.h"
#include "base/OutputFile.h"
#include "base/RegularFile.h"
#include "cli/Console.h"
#include "cli/ConsoleDialogs.h"
#include "config/ConfigurationSession.h"
#include "base/SystemErrors.h"
#include "files/FileCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// What the command line says about files comes in the language the program shows.
struct FileText {
    Q_DECLARE_TR_FUNCTIONS(ConfigurationFiles)
};

// The dialogs need a Console to hold, and with KeepOnly nothing is printed; this one discards
// whatever it is given.
class NoConsole : public Console {
public:
    void Out(const QString &) override {}
    void Err(const QString &) override {}
    void Progress(const QString &, const QString &) override {}
    void EndProgress() override {}
};

}  // namespace

std::optional<Failure> OpenConfiguration(ConfigurationSession &session, const QString &path)
{
    NoConsole quiet;
    // The messages Open shows are collected here and become the failure's text, joined by spaces,
    // with Open's reason after them in parentheses.
    ConsoleDialogs kept(quiet, {}, ConsoleDialogs::Show::KeepOnly);
    FileCommands files(session, kept);
    const OpenResult result = files.OpenPath(path);
    if (result.opened)
        return std::nullopt;
    return Failure{ExitStatus::FileProblem,
                   QStringLiteral("%1: %2 (%3)").arg(path, kept.Messages().join(QLatin1Char(' ')), OpenFailedReason(result, path))};
}

std::optional<Failure> SaveConfiguration(ConfigurationSession &session, const QString &path)
{
    NoConsole quiet;
    ConsoleDialogs kept(quiet, {}, ConsoleDialogs::Show::KeepOnly);
    FileCommands files(session, kept);
    QString reason;
    // SavePath fills `reason` when the save fails, and SaveFailure puts it after the window's
    // message.
    const WriteProblem problem = files.SavePath(path, &reason);
    if (problem == WriteProblem::None)
        return std::nullopt;
    return SaveFailure(problem, path, reason);
}

bool SameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
#ifndef Q_OS_WIN
    // One file under two names (a hard link, a link, another path to the
    // same folder) is one file: its device and number on the device say so.
    struct stat one {};
    struct stat other {};
    // stat() follows symbolic links, so a link and its target compare equal by device and inode.
    // If either stat fails, for an output that does not exist yet, the absolute paths below
    // decide.
    if (::stat(NativePath(a).constData(), &one) == 0 && ::stat(NativePath(b).constData(), &other) == 0)
        return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
#else
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
#endif
    return first.absoluteFilePath() == second.absoluteFilePath();
}

std::optional<Failure> CheckOutput(const QString &output, const QStringList &inputs)
{
    // An empty input is skipped. The same-file check runs first, so an output that is also an
    // input is wrong usage (status 2) rather than a file problem.
    for (const QString &input : inputs)
        if (!input.isEmpty() && SameFile(output, input))
            return Failure{ExitStatus::Usage, FileText::tr("%1: 输出文件也是此命令的输入文件").arg(output)};
    if (const std::optional<OutputRefusal> refused = OutputRefused(output, OutputMode::Replace))
        return SaveFailure(*refused, output);
    return std::nullopt;
}

Failure SaveFailure(WriteProblem problem, const QString &path, const QString &reason)
{
    // The window's message on one line, the path first.
    return {ExitStatus::FileProblem, QStringLiteral("%1: %2 %3").arg(QDir::toNativeSeparators(path), SaveFailedMessage(),
                                                                     SaveFailedReason(problem, reason))};
}

Failure SaveFailure(const OutputRefusal &refusal, const QString &path)
{
    // Only a read-only refusal keeps its own kind; every other refusal is reported as a file that
    // cannot be written.
    return SaveFailure(refusal.problem == OutputProblem::ReadOnly ? WriteProblem::ReadOnly : WriteProblem::CannotWrite, path,
                       refusal.reason);
}

std::optional<Failure> WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    OutputFile file(path, OutputMode::Replace);
    // Commit runs only after every byte was written. A failed open, a short write or a failed
    // commit all report through the file's refusal.
    if (!file.Open() || file.Device().write(bytes) != bytes.size() || !file.Commit())
        return SaveFailure(file.Refusal(), path);
    return std::nullopt;
}

std::optional<Failure> ReadWholeFile(const QString &path, qint64 limit, QByteArray &bytes)
{
    if (const std::optional<QString> reason = ReadWholeRegularFile(path, limit, bytes))
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: %2").arg(path, *reason)};
    return std::nullopt;
}
