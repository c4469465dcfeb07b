#pragma once

#include <QString>

#include <optional>

class QPrinter;

enum class MessageIcon { None, Warning };

// The answers to the question asked before a modified configuration would be
// replaced or dropped: 保存 (save it first), 不保存 (go on without saving) and
// 取消 (stay with the configuration as it is).
enum class SaveAnswer { Save, DontSave, Cancel };

// The answers to the question asked before a window closes while radios are
// being worked on: wait for them to finish, stop them at their next block,
// or stay open.
enum class BusyAnswer { Wait, Stop, Cancel };

// What a file dialog shows: its title, the one filter entry and the path
// chosen last (the dialog opens there).
struct FileDialogRequest {
    QString title;
    QString filterDescription;  // "对讲机文件(*.zlt)"
    QString pattern;            // "*.zlt"
    QString lastPath;
};

// Every message box, question, file dialog and print dialog of the program
// goes through this interface: the windows use real dialogs, tests a script.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box with a single OK button.
    virtual void Message(const QString &caption, const QString &text, MessageIcon icon) = 0;
    // A modal question with a warning icon and the buttons OK and Cancel; true for OK.
    virtual bool Confirm(const QString &caption, const QString &text) = 0;
    // A modal question with a warning icon and the buttons 保存, 不保存 and 取消;
    // Esc and closing the box answer 取消. Dialogs that have nobody to ask
    // answer 取消, which keeps the configuration as it is.
    virtual SaveAnswer AskToSave(const QString &caption, const QString &text)
    {
        Q_UNUSED(caption);
        Q_UNUSED(text);
        return SaveAnswer::Cancel;
    }
    // A modal question with a warning icon and the buttons 等待完成, 停止 and
    // 取消; Esc and closing the box answer 取消. Dialogs that have nobody to
    // ask answer 取消.
    virtual BusyAnswer AskWhileBusy(const QString &caption, const QString &text)
    {
        Q_UNUSED(caption);
        Q_UNUSED(text);
        return BusyAnswer::Cancel;
    }
    // The chosen path, or nullopt when the user cancels.
    virtual std::optional<QString> OpenFileName(const FileDialogRequest &request) = 0;
    virtual std::optional<QString> SaveFileName(const FileDialogRequest &request) = 0;
    // Lets the user pick a printer; false when the user cancels.
    virtual bool ChoosePrinter(QPrinter &printer) = 0;
};
