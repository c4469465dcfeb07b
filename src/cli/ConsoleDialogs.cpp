/*
 * Answers the dialog calls of shared code without ever waiting for input. Each message is
 * flattened to one line and kept in order; it is printed only in Print mode, with `about_` in
 * front. Questions get the fixed answer given at construction, and file and printer dialogs count
 * as cancelled.
 */
#include "cli/ConsoleDialogs.h"

#include "cli/Console.h"

#include <QCoreApplication>

ConsoleDialogs::ConsoleDialogs(Console &console, QString about, Show show, bool answer)
    : console_(console), about_(std::move(about)), show_(show), answer_(answer)
{
}

void ConsoleDialogs::Say(const QString &text)
{
    // With an empty `about_`, the text goes out with no prefix.
    if (show_ == Show::Print)
        console_.Err(about_.isEmpty() ? text : about_ + QStringLiteral(": ") + text);
}

void ConsoleDialogs::Message(const QString &, const QString &text, MessageIcon)
{
    // Line feeds become spaces before the message is kept, so Messages() and the printed line are
    // both a single line.
    const QString line = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    messages_ << line;
    Say(line);
}

bool ConsoleDialogs::Confirm(const QString &caption, const QString &text)
{
    // The answer as the question's own buttons name it.
    Say(QStringLiteral("%1: %2 -> %3")
            .arg(caption, text, answer_ ? QCoreApplication::translate("QtDialogs", "确定") : QCoreApplication::translate("QtDialogs", "取消")));
    return answer_;
}

SaveAnswer ConsoleDialogs::AskToSave(const QString &caption, const QString &text)
{
    // The answer as the question's own button names it.
    Say(QStringLiteral("%1: %2 -> %3").arg(caption, text, QCoreApplication::translate("QtDialogs", "取消")));
    // The answer is always Cancel, whatever `answer_` holds.
    return SaveAnswer::Cancel;
}

std::optional<QString> ConsoleDialogs::OpenFileName(const FileDialogRequest &)
{
    return std::nullopt;
}

std::optional<QString> ConsoleDialogs::SaveFileName(const FileDialogRequest &)
{
    return std::nullopt;
}

bool ConsoleDialogs::ChoosePrinter(QPrinter &)
{
    return false;
}
