#pragma once

#include "base/Dialogs.h"

#include <QString>
#include <QStringList>

class Console;

// The dialog interface on a console. A message goes to standard error with
// what it is about in front ("COM2: 未连接对讲机!"), or is only kept when the
// command folds it into a message of its own. A question is answered by the
// command's rule, given when the dialogs are made, and never by waiting for
// input; the question and the answer are printed. File and print dialogs
// are never shown: the command line names its files, so they count as
// cancelled.
class ConsoleDialogs : public Dialogs {
public:
    enum class Show { Print, KeepOnly };

    ConsoleDialogs(Console &console, QString about, Show show = Show::Print, bool answer = false);

    void Message(const QString &caption, const QString &text, MessageIcon icon) override;
    bool Confirm(const QString &caption, const QString &text) override;
    // Asked only before the window drops a modified configuration, which no
    // command does; answered 取消, which keeps everything as it is.
    SaveAnswer AskToSave(const QString &caption, const QString &text) override;
    std::optional<QString> OpenFileName(const FileDialogRequest &request) override;
    std::optional<QString> SaveFileName(const FileDialogRequest &request) override;
    bool ChoosePrinter(QPrinter &printer) override;

    // Every message so far, in order; a message of several lines as one line.
    const QStringList &Messages() const { return messages_; }

private:
    void Say(const QString &text);

    Console &console_;
    QString about_;
    Show show_;
    bool answer_;
    QStringList messages_;
};
