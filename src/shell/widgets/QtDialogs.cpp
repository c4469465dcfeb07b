#include "shell/widgets/QtDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {
QString FilterOf(const FileDialogRequest &request)
{
    // The description already names the pattern: "对讲机文件(*.zlt)".
    return request.filterDescription.contains(request.pattern)
               ? request.filterDescription
               : request.filterDescription + QLatin1Char('(') + request.pattern + QLatin1Char(')');
}
} // namespace

void QtDialogs::Message(const QString &caption, const QString &text, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, caption, text,
                    QMessageBox::Ok, parent_);
    box.exec();
}

bool QtDialogs::Confirm(const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

SaveAnswer QtDialogs::AskToSave(const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, parent_);
    // The buttons carry their own Chinese texts; their roles give the box its
    // keys: Enter saves, Esc (or the box's close button) cancels.
    QPushButton *save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton *dontSave = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    save->setObjectName(QStringLiteral("SaveButton"));
    dontSave->setObjectName(QStringLiteral("DontSaveButton"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == dontSave)
        return SaveAnswer::DontSave;
    return SaveAnswer::Cancel;
}

std::optional<QString> QtDialogs::OpenFileName(const FileDialogRequest &request)
{
    const QString path = QFileDialog::getOpenFileName(parent_, request.title, request.lastPath, FilterOf(request));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::SaveFileName(const FileDialogRequest &request)
{
    // No question before an existing file is replaced, and no extension added.
    const QString path = QFileDialog::getSaveFileName(parent_, request.title, request.lastPath, FilterOf(request),
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

bool QtDialogs::ChoosePrinter(QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}
