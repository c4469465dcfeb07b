#pragma once

#include "base/Dialogs.h"

class QWidget;

// The real dialogs: Qt message boxes, file dialogs and the print dialog, modal
// over the window given.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget *parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget *parent) { parent_ = parent; }

    void Message(const QString &caption, const QString &text, MessageIcon icon) override;
    bool Confirm(const QString &caption, const QString &text) override;
    SaveAnswer AskToSave(const QString &caption, const QString &text) override;
    BusyAnswer AskWhileBusy(const QString &caption, const QString &text) override;
    std::optional<QString> OpenFileName(const FileDialogRequest &request) override;
    std::optional<QString> SaveFileName(const FileDialogRequest &request) override;
    bool ChoosePrinter(QPrinter &printer) override;

private:
    QWidget *parent_;
};
