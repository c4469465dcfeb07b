#include "cli/ConfigurationFiles.h"

#include "base/OutputFile.h"
#include "base/RegularFile.h"
#include "cli/Console.h"
#include "cli/ConsoleDialogs.h"
#include "config/ConfigurationSession.h"
#include "files/FileCommands.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The program's words for why a file is not a configuration file.
QString Reason(const OpenResult &result, const QString &path)
{
    switch (result.problem) {
    case ReadProblem::None: return QStringLiteral("its first line is not the model QX-914B");
    case ReadProblem::CannotOpen:
        if (!QFileInfo::exists(path))
            return QStringLiteral("no such file");
        if (QFileInfo(path).isDir())
            return QStringLiteral("a folder, not a file");
        return QStringLiteral("cannot be read");
    case ReadProblem::TooFewLines:
        return QStringLiteral("fewer than 255 lines: line %1 is missing").arg(result.line);
    case ReadProblem::LineTooLong: return QStringLiteral("line %1 is longer than any the program writes").arg(result.line);
    case ReadProblem::UnclosedQuote: return QStringLiteral("line %1 opens a quote and never closes it").arg(result.line);
    case ReadProblem::NotGbk: return QStringLiteral("line %1 is not GBK text").arg(result.line);
    }
    return {};
}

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
    ConsoleDialogs kept(quiet, {}, ConsoleDialogs::Show::KeepOnly);
    FileCommands files(session, kept);
    const OpenResult result = files.OpenPath(path);
    if (result.opened)
        return std::nullopt;
    return Failure{ExitStatus::FileProblem,
                   QStringLiteral("%1: %2 (%3)").arg(path, kept.Messages().join(QLatin1Char(' ')), Reason(result, path))};
}

std::optional<Failure> SaveConfiguration(ConfigurationSession &session, const QString &path)
{
    NoConsole quiet;
    ConsoleDialogs kept(quiet, {}, ConsoleDialogs::Show::KeepOnly);
    FileCommands files(session, kept);
    if (files.SavePath(path) == WriteProblem::None)
        return std::nullopt;
    return Failure{ExitStatus::FileProblem, kept.Messages().join(QLatin1Char(' '))};
}

bool SameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

std::optional<Failure> CheckOutput(const QString &output, const QStringList &inputs)
{
    for (const QString &input : inputs)
        if (!input.isEmpty() && SameFile(output, input))
            return Failure{ExitStatus::Usage, QStringLiteral("%1: the output is also an input of the command").arg(output)};
    if (const std::optional<OutputRefusal> refused = OutputRefused(output, OutputMode::Replace))
        return SaveFailure(*refused, output);
    return std::nullopt;
}

Failure SaveFailure(const OutputRefusal &refusal, const QString &path)
{
    const WriteProblem problem = refusal.problem == OutputProblem::ReadOnly ? WriteProblem::ReadOnly : WriteProblem::CannotWrite;
    return {ExitStatus::FileProblem, SaveFailedText(problem, path, refusal.reason).replace(QLatin1Char('\n'), QLatin1Char(' '))};
}

std::optional<Failure> WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    if (std::optional<Failure> refused = CheckOutput(path))
        return refused;
    OutputFile file(path, OutputMode::Replace);
    if (!file.Open() || file.Device().write(bytes) != bytes.size() || !file.Commit())
        return SaveFailure(file.Refusal(), path);
    return std::nullopt;
}

std::optional<Failure> ReadWholeFile(const QString &path, qint64 limit, QByteArray &bytes)
{
    if (!PathTaken(path))
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: no such file").arg(path)};
    // Checked on the opened file: nothing swapped in meanwhile makes the read wait.
    QFile file(path);
    if (!OpenRegularFile(file, QIODevice::ReadOnly))
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: not a readable regular file").arg(path)};
    bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString())};
    if (bytes.size() > limit)
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: larger than %2 bytes").arg(path).arg(limit)};
    return std::nullopt;
}
