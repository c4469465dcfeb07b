/*
 * Implements the dialog interface by recording every call in `shown` and answering from one queue
 * per kind of question. Each question takes the front of its deque, or uses a default when the
 * deque is empty: Confirm gives true, AskToSave gives DontSave, AskWhileBusy gives Cancel, the
 * file dialogs give nullopt, and the print dialog gives false when no callback is set. Both file
 * dialogs go through NextPath, which also keeps the whole request in fileRequests.
 */
#include "support/ScriptedDialogs.h"

void ScriptedDialogs::Message(const QString &caption, const QString &text, MessageIcon icon)
{
    shown.append({Kind::Message, caption, text, icon});
}

bool ScriptedDialogs::Confirm(const QString &caption, const QString &text)
{
    shown.append({Kind::Confirm, caption, text, MessageIcon::Warning});
    if (confirmAnswers.empty())
        return true;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

SaveAnswer ScriptedDialogs::AskToSave(const QString &caption, const QString &text)
{
    shown.append({Kind::AskToSave, caption, text, MessageIcon::Warning});
    if (saveAnswers.empty())
        return SaveAnswer::DontSave;
    const SaveAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

BusyAnswer ScriptedDialogs::AskWhileBusy(const QString &caption, const QString &text)
{
    shown.append({Kind::AskWhileBusy, caption, text, MessageIcon::Warning});
    if (busyAnswers.empty())
        return BusyAnswer::Cancel;
    const BusyAnswer answer = busyAnswers.front();
    busyAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::NextPath(Kind kind, const FileDialogRequest &request)
{
    // A file dialog's entry stores the title as caption and the last path as text, so tests can
    // check both through `shown`.
    shown.append({kind, request.title, request.lastPath, MessageIcon::None});
    fileRequests.append(request);
    if (filePaths.empty())
        return std::nullopt;
    auto path = filePaths.front();
    filePaths.pop_front();
    return path;
}

std::optional<QString> ScriptedDialogs::OpenFileName(const FileDialogRequest &request)
{
    return NextPath(Kind::OpenFile, request);
}

std::optional<QString> ScriptedDialogs::SaveFileName(const FileDialogRequest &request)
{
    return NextPath(Kind::SaveFile, request);
}

bool ScriptedDialogs::ChoosePrinter(QPrinter &p)
{
    shown.append({Kind::Print, QString(), QString(), MessageIcon::None});
    // With no printer callback set, the print dialog counts as cancelled.
    return printer ? printer(p) : false;
}

QStringList ScriptedDialogs::MessageTexts() const
{
    QStringList texts;
    // Only Message entries count here; questions and file dialogs in `shown` are skipped.
    for (const Shown &s : shown)
        if (s.kind == Kind::Message)
            texts << s.text;
    return texts;
}
