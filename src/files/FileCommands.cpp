/*
 * Carries out the file commands: a path from the dialog (or given directly) is read, checked and
 * applied to the session, or the session's configuration is written to it. Open goes through
 * OpenNamed, which records the path, to OpenPath; Save and Save As go through SaveUnder to
 * SavePath. lastPath_ is shared by all three, so each dialog starts at the last path chosen by any
 * of them. A refusal or failure is shown with Dialogs, and the free functions build the same
 * reasons for front ends that word them on their own.
 */
#include "files/FileCommands.h"

#include "base/SystemErrors.h"
#include "config/ConfigurationSession.h"
#include "files/ConfigurationFileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {
// The texts the file commands show come in the language the program shows.
struct FileText {
    Q_DECLARE_TR_FUNCTIONS(FileCommands)
};

// What the model box reads again after a file is refused.
const QString kModel = QStringLiteral("QX-914B");

QString Caption() { return FileText::tr("系统信息"); }
QString OpenFailed() { return FileText::tr("对讲机文件打开失败!"); }
QString ConfirmCaption() { return FileText::tr("请确认"); }
QString ModifiedQuestion() { return FileText::tr("配置已修改，是否保存？"); }
} // namespace

QString SaveFailedReason(WriteProblem problem, const QString &reason)
{
    // A reason given by the write, in the program's words, takes precedence over the problem's own
    // text.
    if (!reason.isEmpty())
        return reason;
    switch (problem) {
    case WriteProblem::ReadOnly: return FileText::tr("该文件为只读文件，不能覆盖。");
    case WriteProblem::CannotEncode: return FileText::tr("配置中有不能写入文件的字符。");
    case WriteProblem::CannotWrite:
    case WriteProblem::None: break;
    }
    return FileText::tr("不能在此位置写入文件。");
}

QString SaveFailedMessage()
{
    return FileText::tr("文件保存失败!");
}

QString SaveFailedText(WriteProblem problem, const QString &path, const QString &reason)
{
    return SaveFailedMessage() + QLatin1Char('\n') + QDir::toNativeSeparators(path) + QLatin1Char('\n')
           + SaveFailedReason(problem, reason);
}

QString OpenFailedReason(const OpenResult &result, const QString &path)
{
    switch (result.problem) {
    // OpenPath gives None with opened false only when the model line was refused.
    case ReadProblem::None: return FileText::tr("不是 QX-914B 配置文件：第一行不是 \"QX-914B\"");
    case ReadProblem::CannotOpen:
        // A missing file gets the system's own text for ENOENT; a folder and any other unreadable
        // path get the program's words.
        if (!QFileInfo::exists(path))
            return SystemErrorText(ENOENT);
        if (QFileInfo(path).isDir())
            return FileText::tr("这是一个文件夹，不是文件");
        return FileText::tr("不能读取");
    case ReadProblem::TooFewLines: return FileText::tr("不足 255 行：缺少第 %1 行").arg(result.line);
    case ReadProblem::LineTooLong: return FileText::tr("第 %1 行比程序写出的任何一行都长").arg(result.line);
    case ReadProblem::UnclosedQuote: return FileText::tr("第 %1 行的引号没有闭合").arg(result.line);
    case ReadProblem::NotGbk: return FileText::tr("第 %1 行不是 GBK 编码的文本").arg(result.line);
    }
    return {};
}

FileCommands::FileCommands(ConfigurationSession &session, Dialogs &dialogs) : session_(session), dialogs_(dialogs) {}

FileDialogRequest FileCommands::Request(const QString &title) const
{
    return {title, FileText::tr("对讲机文件(*.zlt)"), QStringLiteral("*.zlt"), lastPath_};
}

void FileCommands::Open()
{
    const std::optional<QString> path = dialogs_.OpenFileName(Request(FileText::tr("打开文件")));
    if (!path)
        return;
    OpenNamed(*path);
}

void FileCommands::OpenNamed(const QString &path)
{
    // The next dialog starts at the absolute form of a named file; an empty path is kept as it is.
    lastPath_ = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
    OpenPath(path);
}

OpenResult FileCommands::OpenPath(const QString &path)
{
    const DecodeResult read = ReadConfigurationFile(path);
    // Even when decoding failed, the first item decides whether the file is a configuration at
    // all, so a wrong model line outranks a later line's fault.
    const bool model = read.file ? ModelLineAccepted(read.file->Item(ConfigurationFile::kModelLine))
                                 : read.firstItem && ModelLineAccepted(*read.firstItem);
    if (!read.file || !model) {
        // The refused file changes only the model box, as a program setting.
        session_.SetText(TextSetting::Model, kModel, ChangeBy::Program);
        dialogs_.Message(Caption(), OpenFailed(), MessageIcon::Warning);
        // A file read whose first line is not the model is no configuration
        // at all (a text, a table, a picture): that is its fault, whatever
        // its later lines hold.
        if (read.problem != ReadProblem::CannotOpen && !model)
            return {false, ReadProblem::None, 0};
        return {false, read.problem, read.line};
    }
    ApplyConfigurationFile(session_, *read.file);
    // Cleared after applying, so MayReplaceConfiguration does not ask about the settings the file
    // itself set.
    session_.MarkUnmodified();
    return {true, ReadProblem::None, 0};
}

bool FileCommands::Save() { return SaveUnder(FileText::tr("保存文件")); }

bool FileCommands::SaveAs() { return SaveUnder(FileText::tr("另存为")); }

bool FileCommands::MayReplaceConfiguration()
{
    if (!session_.IsModified())
        return true;
    switch (dialogs_.AskToSave(ConfirmCaption(), ModifiedQuestion())) {
    // Runs Save's own dialog; a cancelled or failed save gives false and stops the command that
    // asked.
    case SaveAnswer::Save: return Save();
    case SaveAnswer::DontSave: return true;
    case SaveAnswer::Cancel: return false;
    }
    return false;
}

bool FileCommands::SaveUnder(const QString &title)
{
    const std::optional<QString> path = dialogs_.SaveFileName(Request(title));
    if (!path)
        return false;
    // Exactly the chosen name: no extension is added.
    lastPath_ = *path;
    // The path is remembered before writing, so even a failed save's path opens the next dialog.
    return SavePath(*path) == WriteProblem::None;
}

WriteProblem FileCommands::SavePath(const QString &path, QString *reason)
{
    QString why;
    const WriteProblem problem = WriteConfigurationFile(session_.Configuration(), path, &why);
    if (problem != WriteProblem::None) {
        dialogs_.Message(Caption(), SaveFailedText(problem, path, why), MessageIcon::Warning);
        // The caller's reason matches the last line of the message just shown.
        if (reason)
            *reason = SaveFailedReason(problem, why);
        return problem;
    }
    // The content is saved; a file system that refuses the mark leaves it without one.
    SetReadOnlyMark(path);
    // Only a successful write clears the modified state; every failure returns above with it kept.
    session_.MarkUnmodified();
    return WriteProblem::None;
}
