/*
 * Builds a fixed-size splash window of banner, title, version and notice labels, centred on the
 * primary screen. Activation, or a 500 ms fallback after showing, calls StartTimer, which sets the
 * wait cursor and starts the single-shot timer. When that fires, TimerFired restores the cursor,
 * runs the supplied callback and closes the window, which deletes it.
 */
#include "shell/widgets/SplashWindow.h"

#include "base/Version.h"
#include "base/widgets/Fonts.h"
#include "shell/widgets/Artwork.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

SplashWindow::SplashWindow(std::function<void()> showMainWindow, int milliseconds)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      showMainWindow_(std::move(showMainWindow)), milliseconds_(milliseconds)
{
    setObjectName(QStringLiteral("Form2"));
    // The splash has no title bar, but the window system still gets a title
    // (task switchers may list it); Qt would give a window without one the
    // program's short name ("qx914b"). It gets the title it shows instead.
    setWindowTitle(tr("QX914B编程软件"));
    // The close() in TimerFired therefore also disposes of the window.
    setAttribute(Qt::WA_DeleteOnClose);
    // Integer division gives 333 by 366 pixels; it must come before the banner, which takes
    // width().
    setFixedSize(4995 / 15, 5490 / 15);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    auto *banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Banner"));
    banner->setPixmap(SplashBanner(width(), 150));
    layout->addWidget(banner);

    auto *title = new QLabel(tr("QX914B编程软件"), this);
    title->setObjectName(QStringLiteral("Title"));
    title->setFont(SongFont(14.25, false));
    title->setStyleSheet(QStringLiteral("color: blue;"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto *version = new QLabel(tr("版本：%1").arg(QStringLiteral(QX914B_VERSION)), this);
    version->setObjectName(QStringLiteral("Version"));
    version->setFont(SongFont(9, true));
    version->setStyleSheet(QStringLiteral("color: darkblue;"));
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    layout->addStretch();

    for (const QString &line : {tr("泽尔托通信设备有限公司"),
                                tr("本软件版权归泽尔托通信设备有限公司所有"),
                                tr("警告：本软件受著作权法保护，未经授权不得复制或分发。")}) {
        auto *label = new QLabel(line, this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        layout->addWidget(label);
    }

    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &SplashWindow::TimerFired);
    // Puts the window's centre on the screen's centre; with no primary screen the position is left
    // to Qt.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    activateWindow();
    // A window manager that never activates a splash window must not keep
    // the program waiting forever.
    QTimer::singleShot(500, this, &SplashWindow::StartTimer);
}

bool SplashWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        StartTimer();
    return QWidget::event(event);
}

void SplashWindow::StartTimer()
{
    // Both activation and the 500 ms fallback arrive here, so without this guard the cursor would
    // be overridden twice but restored once, leaving the wait cursor on.
    if (started_)
        return;
    started_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Timer1.start(milliseconds_);
}

void SplashWindow::TimerFired()
{
    Timer1.stop();
    QApplication::restoreOverrideCursor();
    // The main window is started before this window closes.
    showMainWindow_();
    close();
}
