/*
 * A modal login dialog that unlocks the alignment. Ok checks the typed name and password against
 * the setting file at loginPath_. A refusal shows a message and leaves the dialog open. An
 * acceptance sets the unlock flags, hides the dialog and runs the alignment through the stored
 * callback, all while this dialog's exec() is still running. The dialog then ends as accepted.
 */
#include "alignment/widgets/LoginWindow.h"

#include "alignment/AlignmentCredentials.h"
#include "alignment/AlignmentFlags.h"
#include "radio/Clock.h"
#include "base/Dialogs.h"
#include "base/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

// openAlignment may be empty; Ok checks it before the call.
LoginWindow::LoginWindow(std::function<void()> openAlignment, Clock &clock, Dialogs &dialogs, AlignmentFlags &flags,
                         QString loginPath, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      openAlignment_(std::move(openAlignment)), clock_(clock), dialogs_(dialogs), flags_(flags),
      loginPath_(std::move(loginPath))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("登录"));
    setModal(true);

    auto *userLabel = new QLabel(QStringLiteral("用户名称(&U):"), this);
    userLabel->setObjectName(QStringLiteral("lblLabels(0)"));
    userLabel->setGeometry(TwipsRect(105, 150, 1080, 270));

    userName_ = new QLineEdit(QStringLiteral("Zelto"), this);
    userName_->setObjectName(QStringLiteral("txtUserName"));
    userName_->setGeometry(TwipsRect(1200, 120, 2325, 345));
    userLabel->setBuddy(userName_);

    auto *passwordLabel = new QLabel(QStringLiteral("密码(&P):"), this);
    passwordLabel->setObjectName(QStringLiteral("lblLabels(1)"));
    passwordLabel->setGeometry(TwipsRect(105, 540, 1080, 270));

    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("txtPassword"));
    password_->setGeometry(TwipsRect(1200, 480, 2325, 345));
    password_->setEchoMode(QLineEdit::Password);  // every character shown as the mask
    password_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // '*'
    passwordLabel->setBuddy(password_);

    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(TwipsRect(495, 1020, 1140, 390));
    // As the default button, Enter in either text box runs Ok.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &LoginWindow::Ok);

    // Esc reaches reject() through QDialog, like this button.
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(TwipsRect(2100, 1020, 1140, 390));
    // Without this, a focused cancel button would become the default, and Enter would cancel
    // instead of logging in.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &LoginWindow::reject);

    setFixedSize(TwipsSize(3750, 1545));
}

void LoginWindow::showEvent(QShowEvent *event)
{
    // Centred on the screen, not on the main window.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

bool LoginWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        password_->setFocus(Qt::ActiveWindowFocusReason);
    return QDialog::event(event);
}

void LoginWindow::Ok()
{
    // The slow password check takes a moment; show it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool accepted = AlignmentLoginAccepts(loginPath_, userName_->text(), password_->text());
    // The cursor is restored before any message, so the message box never shows the wait cursor.
    QApplication::restoreOverrideCursor();

    if (!accepted) {
        dialogs_.Message(QStringLiteral("登录"), QStringLiteral("无效的密码，请重试!"), MessageIcon::None);
        password_->setFocus(Qt::OtherFocusReason);
        password_->selectAll();
        return;
    }

    // Both flags are set before the alignment starts. RunAlignmentCommand reads AlignmentUnlocked
    // and skips this login on later runs.
    LoginSucceeded = true;
    flags_.AlignmentUnlocked = true;
    // The password has served; it does not wait in the hidden window while
    // the alignment runs. setText, unlike clear(), also drops the box's undo
    // history, which would hold the typed characters.
    password_->setText(QString());
    // The dialog is hidden, not ended, because openAlignment_ runs the alignment window modally
    // from inside this call.
    hide();
    if (openAlignment_)
        openAlignment_();
    // This wait runs window events while the main window stays disabled.
    clock_.Delay(100);
    done(QDialog::Accepted);
}

void LoginWindow::reject()
{
    // Cancel and Esc both arrive here and clear LoginSucceeded.
    LoginSucceeded = false;
    QDialog::reject();
}
