#pragma once

#include "base/Dialogs.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>

// A scripted stand-in for the dialogs: records every message and question
// and answers from a script (OK when the script is empty).
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, Confirm, AskToSave, OpenFile, SaveFile, Print, AskWhileBusy };
    struct Shown {
        Kind kind;
        QString caption;
        QString text;
        MessageIcon icon = MessageIcon::None;
    };

    void Message(const QString &caption, const QString &text, MessageIcon icon) override;
    bool Confirm(const QString &caption, const QString &text) override;
    SaveAnswer AskToSave(const QString &caption, const QString &text) override;
    BusyAnswer AskWhileBusy(const QString &caption, const QString &text) override;
    std::optional<QString> OpenFileName(const FileDialogRequest &request) override;
    std::optional<QString> SaveFileName(const FileDialogRequest &request) override;
    bool ChoosePrinter(QPrinter &printer) override;

    // Answers for the coming questions, in order; true is OK.
    std::deque<bool> confirmAnswers;
    // Answers for the coming save questions, in order; 不保存 when empty.
    std::deque<SaveAnswer> saveAnswers;
    // Answers for the coming questions asked while radios are worked on; 取消 when empty.
    std::deque<BusyAnswer> busyAnswers;
    // Paths for the coming file dialogs, in order; nullopt is Cancel.
    std::deque<std::optional<QString>> filePaths;
    // Called for the print dialog; returns false for Cancel. Empty: Cancel.
    std::function<bool(QPrinter &)> printer;

    QList<Shown> shown;
    QList<FileDialogRequest> fileRequests;

    // The texts of the message boxes shown so far.
    QStringList MessageTexts() const;
    void Clear() { shown.clear(); fileRequests.clear(); }

private:
    std::optional<QString> NextPath(Kind kind, const FileDialogRequest &request);
};
