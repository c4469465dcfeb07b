#include "shell/widgets/QtDialogs.h"

#include "base/widgets/TitleWidth.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QIdentityProxyModel>
#include <QLocale>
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

// The file dialog's folder view with its date column in the window's
// language: Qt writes the dates in the system's locale, so a Chinese window
// on an English system showed English month names among Chinese texts. The
// window's language sets the default locale; every other column is Qt's own.
class DatesInWindowLanguage : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (index.column() == kModifiedColumn && role == Qt::DisplayRole)
            if (const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel()))
                return QLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int kModifiedColumn = 3;  // name, size, type, date modified
};

// The one file dialog of Open, Save and Save As: opens at the path chosen
// last, with the one filter; Save asks nothing before replacing a file and
// adds no extension. Nothing when the user cancels.
std::optional<QString> ChooseFile(QWidget *parent, const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title, request.lastPath, FilterOf(request));
#ifdef Q_OS_WIN
    // Qt's own dialog, as on Linux, not the one of Windows: that one speaks
    // the language of Windows rather than the window's, and its Save adds
    // the filter's extension to a name typed without one.
    // Set first: the dates below go only into Qt's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    dialog.setProxyModel(new DatesInWindowLanguage(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
// A message box as wide as its caption needs in the title bar. The box sizes
// itself to its text on every show, so the width goes in as an empty item of
// that width across the row of its buttons: a short message under a long
// caption ("No radio connected!" under "System Information") no longer cuts
// the caption.
void KeepCaptionWhole(QMessageBox &box)
{
    auto *layout = qobject_cast<QGridLayout *>(box.layout());
    auto *buttons = box.findChild<QDialogButtonBox *>();
    const int index = layout && buttons ? layout->indexOf(buttons) : -1;
    if (index < 0)
        return;
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    layout->getItemPosition(index, &row, &column, &rows, &columns);
    const QMargins margins = layout->contentsMargins();
    const int width = TitleWidth(box.windowTitle()) - margins.left() - margins.right();
    layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), row, 0, 1,
                    layout->columnCount());
}
} // namespace

void QtDialogs::Message(const QString &caption, const QString &text, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, caption, text,
                    QMessageBox::Ok, parent_);
    KeepCaptionWhole(box);
    box.exec();
}

bool QtDialogs::Confirm(const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Ok);
    KeepCaptionWhole(box);
    return box.exec() == QMessageBox::Ok;
}

SaveAnswer QtDialogs::AskToSave(const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, parent_);
    // The buttons carry the program's own texts (保存/不保存/取消 or their
    // translation), not Qt's standard ones; their roles give the box its
    // keys: Enter saves, Esc (or the box's close button) cancels.
    QPushButton *save = box.addButton(QCoreApplication::translate("QtDialogs", "保存"), QMessageBox::AcceptRole);
    QPushButton *dontSave = box.addButton(QCoreApplication::translate("QtDialogs", "不保存"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QCoreApplication::translate("QtDialogs", "取消"), QMessageBox::RejectRole);
    save->setObjectName(QStringLiteral("SaveButton"));
    dontSave->setObjectName(QStringLiteral("DontSaveButton"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    KeepCaptionWhole(box);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == dontSave)
        return SaveAnswer::DontSave;
    return SaveAnswer::Cancel;
}

BusyAnswer QtDialogs::AskWhileBusy(const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, parent_);
    QPushButton *wait = box.addButton(QCoreApplication::translate("QtDialogs", "等待完成"), QMessageBox::AcceptRole);
    QPushButton *stop = box.addButton(QCoreApplication::translate("QtDialogs", "停止"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QCoreApplication::translate("QtDialogs", "取消"), QMessageBox::RejectRole);
    wait->setObjectName(QStringLiteral("WaitButton"));
    stop->setObjectName(QStringLiteral("StopButton"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    box.setDefaultButton(wait);
    box.setEscapeButton(cancel);
    KeepCaptionWhole(box);
    box.exec();
    if (box.clickedButton() == wait)
        return BusyAnswer::Wait;
    if (box.clickedButton() == stop)
        return BusyAnswer::Stop;
    return BusyAnswer::Cancel;
}

std::optional<QString> QtDialogs::OpenFileName(const FileDialogRequest &request)
{
    return ChooseFile(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::SaveFileName(const FileDialogRequest &request)
{
    return ChooseFile(parent_, request, QFileDialog::AcceptSave);
}

bool QtDialogs::ChoosePrinter(QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}
