#pragma once

#include <QDialog>

#include <functional>

class Clock;
class Dialogs;
class QLineEdit;
struct AlignmentFlags;

// The login window frmLogin that guards alignment mode. OK checks the typed
// pair against the stored alignment login; a match unlocks alignment mode for
// the rest of the run and opens the alignment window at once, with the login
// window hidden behind it. Cancel, Esc and the close button leave alignment
// mode locked.
class LoginWindow : public QDialog {
    Q_OBJECT
public:
    // `openAlignment` opens the alignment window modally and returns when it
    // has closed; `loginPath` is the setting file of the expected login.
    LoginWindow(std::function<void()> openAlignment, Clock &clock, Dialogs &dialogs, AlignmentFlags &flags,
                QString loginPath, QWidget *parent = nullptr);

    // Set by a successful check, cleared by Cancel.
    bool LoginSucceeded = false;

    void reject() override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Ok();

    std::function<void()> openAlignment_;
    Clock &clock_;
    Dialogs &dialogs_;
    AlignmentFlags &flags_;
    QString loginPath_;
    QLineEdit *userName_ = nullptr;  // txtUserName
    QLineEdit *password_ = nullptr;  // txtPassword
};
