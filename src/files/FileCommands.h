#pragma once

#include "base/Dialogs.h"
#include "files/ConfigurationFile.h"
#include "files/ConfigurationFileIo.h"

#include <QString>

class ConfigurationSession;

// How an Open of a chosen file ended. A refused file has shown
// "对讲机文件打开失败!" and changed nothing but the model box.
struct OpenResult {
    bool opened = false;
    // Why the file could not be taken as a configuration file; None for a
    // refused file means its model line is not "QX-914B".
    ReadProblem problem = ReadProblem::None;
    int line = 0;  // the line at fault, 0 when the fault is not one line's
};

// Why a file did not open, in a few words for a front end that says more than
// Open's message ("不足 255 行：缺少第 200 行"). A file whose first line is not
// the model is said to be no QX-914B configuration, whatever else is wrong
// with it; a file that could not be read at all names the reason (missing,
// a folder). `path` is the file that was opened.
QString OpenFailedReason(const OpenResult &result, const QString &path);

// Save's message for a file that could not be written: "文件保存失败!", the
// path and the reason, on three lines. The reason is `reason` when given
// (the file system's, in the program's words), else the problem's own.
QString SaveFailedText(WriteProblem problem, const QString &path, const QString &reason = {});

// The parts of that message for a front end that lays it out on one line
// ("PATH: 文件保存失败! REASON"): the message itself, and the reason, which
// is `reason` when given, else the problem's own.
QString SaveFailedMessage();
QString SaveFailedReason(WriteProblem problem, const QString &reason = {});

// The file commands Open (mm12, Ctrl+O, toolbar "A2"), Save (mm13, Ctrl+S,
// toolbar "A3") and Save As (mm14, Ctrl+A). There is no current file: every
// command asks for a path. The three share one file dialog whose path persists
// for the run, so each dialog opens at the path chosen last by any of them.
class FileCommands {
public:
    FileCommands(ConfigurationSession &session, Dialogs &dialogs);

    // Loads a configuration file, all or nothing: a file that cannot be read,
    // or whose model line is not "QX-914B", shows "对讲机文件打开失败!" and
    // changes nothing but the model box, which reads "QX-914B" again.
    void Open();
    // Open of a file named outside the dialog (the program started with a
    // file, as a file manager starts it): the same rules and the same
    // message as Open, and the next dialog opens at that file.
    void OpenNamed(const QString &path);
    // Write the configuration to the chosen file and give it the read-only
    // mark. A file that cannot be written, or an existing file with the mark,
    // is left as it was and a warning says so. True when the file was written.
    bool Save();
    bool SaveAs();

    // Asked before a command replaces or drops the configuration (New, Open,
    // a read, Exit, closing the window). When the configuration holds changes
    // not yet saved, read, opened or written, asks "配置已修改，是否保存？";
    // 保存 runs Save. True when the command may go on: nothing was modified,
    // the answer was 不保存, or the configuration was saved. False for 取消 and
    // for a Save that was cancelled or failed.
    bool MayReplaceConfiguration();

    // What Open and Save do once the dialog has given a path; the command
    // line, which names its files itself, starts here.
    OpenResult OpenPath(const QString &path);
    // A save that fails gives its reason in `reason` when asked for.
    WriteProblem SavePath(const QString &path, QString *reason = nullptr);

    // The path the next dialog opens with; empty before the first choice.
    const QString &LastPath() const { return lastPath_; }

private:
    FileDialogRequest Request(const QString &title) const;
    bool SaveUnder(const QString &title);

    ConfigurationSession &session_;
    Dialogs &dialogs_;
    QString lastPath_;
};
