#include "cli/ConfigurationFiles.h"

#include "cli/Console.h"
#include "cli/ConsoleDialogs.h"
#include "config/ConfigurationSession.h"
#include "files/FileCommands.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    const QFileInfo target(output);
    for (const QString &input : inputs)
        if (!input.isEmpty() && SameFile(output, input))
            return Failure{ExitStatus::Usage, QStringLiteral("%1: the output is also an input of the command").arg(output)};
    if (target.exists() && HasReadOnlyMark(output))
        return Failure{ExitStatus::FileProblem,
                       SaveFailedText(WriteProblem::ReadOnly, output).replace(QLatin1Char('\n'), QLatin1Char(' '))};
    if (target.isDir())
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: a folder, not a file").arg(output)};
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return Failure{ExitStatus::FileProblem,
                       SaveFailedText(WriteProblem::CannotWrite, output).replace(QLatin1Char('\n'), QLatin1Char(' '))};
    return std::nullopt;
}

std::optional<Failure> WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    if (std::optional<Failure> refused = CheckOutput(path))
        return refused;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString())};
    return std::nullopt;
}

std::optional<Failure> ReadWholeFile(const QString &path, qint64 limit, QByteArray &bytes)
{
    QFile file(path);
    const QFileInfo info(path);
    if (!info.exists())
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: no such file").arg(path)};
    if (!info.isFile())
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: not a regular file").arg(path)};
    if (!file.open(QIODevice::ReadOnly))
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString())};
    bytes = file.read(limit + 1);
    if (bytes.size() > limit)
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: larger than %2 bytes").arg(path).arg(limit)};
    return std::nullopt;
}
