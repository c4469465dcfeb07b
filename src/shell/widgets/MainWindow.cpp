#include "shell/widgets/MainWindow.h"

#include "alignment/AlignmentCredentials.h"
#include "alignment/widgets/AlignmentCommand.h"
#include "config/widgets/ChannelFrames.h"
#include "config/widgets/SettingsFrames.h"
#include "print/widgets/ReportPrinter.h"
#include "radio/ReadCommand.h"
#include "radio/SerialLink.h"
#include "radio/WriteCommand.h"
#include "base/Dialogs.h"
#include "base/Language.h"
#include "shell/widgets/AboutWindow.h"
#include "shell/widgets/Artwork.h"
#include "shell/HelpFolder.h"
#include "shell/widgets/HelpWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// A control asks for a key before the shortcuts see it (a ShortcutOverride):
// a line edit claims Ctrl+A (select all), Ctrl+X (cut) and others. In the
// main window every Ctrl shortcut of the menus runs its command whichever
// control has the focus, so the claim is refused for exactly those keys, and
// only for controls of this window: a file dialog's name box keeps its Ctrl+A,
// and keys that are no menu shortcut keep their usual effect in every box.
class MenuShortcutsFirst : public QObject {
public:
    MenuShortcutsFirst(QWidget *window, const QList<QAction *> &commands) : QObject(window), window_(window)
    {
        for (const QAction *command : commands)
            if (!command->shortcut().isEmpty())
                shortcuts_ << command->shortcut();
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
            static_cast<QWidget *>(watched)->window() != window_)
            return false;
        if (!shortcuts_.contains(QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination())))
            return false;
        event->ignore();  // not claimed: the menu's shortcut runs
        return true;
    }

private:
    QWidget *window_;
    QList<QKeySequence> shortcuts_;
};
} // namespace

MainWindow::MainWindow(Dialogs &dialogs, MainWindowOptions options, QWidget *parent)
    : QMainWindow(parent), dialogs_(dialogs), options_(std::move(options)), session_(dialogs),
      editor_(session_, dialogs), files_(session_, dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Zelto对讲机编程"));
    setWindowIcon(QIcon(RadioPicture(64)));
    if (!options_.link)
        ownLink_ = std::make_unique<SerialLink>();
    if (!options_.clock)
        ownClock_ = std::make_unique<SystemClock>();
    link_ = options_.link ? options_.link : ownLink_.get();
    clock_ = options_.clock ? options_.clock : ownClock_.get();
    if (options_.trace) {
        tracedLine_ = std::make_unique<TracedLine>(*options_.trace, *link_, *clock_);
        link_ = &tracedLine_->Link();
        clock_ = &tracedLine_->Timing();
    }
    ports_ = std::make_unique<PortSelection>(*link_);
    protocol_ = std::make_unique<ProgrammingProtocol>(*link_, *clock_);
    BuildMenus();
    connect(ports_.get(), &PortSelection::TickChanged, this, &MainWindow::ShowPortTick);
    BuildToolbar();
    new MenuShortcutsFirst(this, commands_);
    BuildCentralArea();
    connect(&session_, &ConfigurationSession::Changed, this, &MainWindow::RefreshStatus);
    RefreshStatus();
    resize(11880 / 15, 7950 / 15);
}

MainWindow::~MainWindow() = default;

QAction *MainWindow::AddCommand(QMenu *menu, const QString &name, const QString &caption,
                                const QKeySequence &shortcut, void (MainWindow::*command)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, command);
    menu->addAction(action);
    commands_ << action;
    return action;
}

void MainWindow::BuildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("文件(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    AddCommand(file, QStringLiteral("MM11"), tr("新建(&N)"), QKeySequence(QStringLiteral("Ctrl+N")), &MainWindow::New);
    AddCommand(file, QStringLiteral("mm12"), tr("打开(&O)..."), QKeySequence(QStringLiteral("Ctrl+O")), &MainWindow::Open);
    AddCommand(file, QStringLiteral("mm13"), tr("保存(&S)..."), QKeySequence(QStringLiteral("Ctrl+S")), &MainWindow::Save);
    AddCommand(file, QStringLiteral("mm14"), tr("另存(&A)..."), QKeySequence(QStringLiteral("Ctrl+A")), &MainWindow::SaveAs);
    file->addSeparator();
    AddCommand(file, QStringLiteral("mm16"), tr("打印(&P)..."), QKeySequence(QStringLiteral("Ctrl+P")), &MainWindow::Print);
    file->addSeparator();
    AddCommand(file, QStringLiteral("mm15"), tr("退出(&X)"), QKeySequence(QStringLiteral("Ctrl+X")), &MainWindow::Exit);

    QMenu *edit = menuBar()->addMenu(tr("编辑(&E)"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    AddCommand(edit, QStringLiteral("edi1"), tr("读频(&R)"), QKeySequence(QStringLiteral("Ctrl+R")), &MainWindow::Read);
    AddCommand(edit, QStringLiteral("edi2"), tr("写频(&W)"), QKeySequence(QStringLiteral("Ctrl+W")), &MainWindow::Write);
    edit->addSeparator();
    AddCommand(edit, QStringLiteral("edi4"), tr("调试(&F)..."), QKeySequence(QStringLiteral("Ctrl+F")), &MainWindow::AlignmentMode);

    QMenu *port = menuBar()->addMenu(tr("通讯端口(&V)"));
    port->setObjectName(QStringLiteral("mnuPort"));
    // The chosen port bears a tick. The four items are no exclusive action
    // group, whose mark the style draws as a round bullet; ShowPortTick keeps
    // the tick on one item at a time.
    for (int n = 1; n <= 4; ++n) {
        auto *item = new QAction(tr("COM%1(&%1)").arg(n), this);
        item->setObjectName(QStringLiteral("vv%1").arg(n));
        item->setCheckable(true);
        item->setChecked(n == 1);
        port->addAction(item);
        connect(item, &QAction::triggered, this, [this, n] { ChoosePort(n); });
        portItems_[static_cast<size_t>(n - 1)] = item;
        commands_ << item;
    }

    QMenu *help = menuBar()->addMenu(tr("帮助(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    AddCommand(help, QStringLiteral("help1"), tr("帮助(&H)...."), QKeySequence(), &MainWindow::Help);
    AddCommand(help, QStringLiteral("help2"), tr("关于(&A)...."), QKeySequence(), &MainWindow::About);
}

void MainWindow::BuildToolbar()
{
    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setIconSize(QSize(32, 32));
    const std::array<std::pair<const char *, const char *>, 6> buttons = {{
        {"A1", QT_TR_NOOP("新建")}, {"A2", QT_TR_NOOP("打开")}, {"A3", QT_TR_NOOP("保存")},
        {"A4", QT_TR_NOOP("读频")}, {"A5", QT_TR_NOOP("写频")}, {"A6", QT_TR_NOOP("调试")},
    }};
    for (const auto &[key, text] : buttons) {
        const QString keyText = QString::fromLatin1(key);
        QAction *button = toolbar_->addAction(ToolbarIcon(keyText), tr(text));
        button->setObjectName(keyText);
        button->setData(keyText);
        connect(button, &QAction::triggered, this, [this, keyText] { ToolbarButtonClick(keyText); });
        commands_ << button;
    }
}

void MainWindow::BuildCentralArea()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("CentralArea"));
    auto *layout = new QGridLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);

    settingsFrames_ = new SettingsFrames(session_, central);
    channelFrames_ = new ChannelFrames(session_, editor_, central);

    // First row: model, function and scan frames; second row: editor,
    // channel list and scan list.
    layout->addWidget(settingsFrames_->ModelFrame(), 0, 0);
    layout->addWidget(settingsFrames_->FunctionFrame(), 0, 1);
    layout->addWidget(settingsFrames_->ScanFrame(), 0, 2, 1, 2);
    layout->addWidget(channelFrames_->EditorFrame(), 1, 0);
    layout->addWidget(channelFrames_->ChannelFrame(), 1, 1, 1, 2);
    layout->addWidget(settingsFrames_->ScanListFrame(), 1, 3);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);

    // Status area along the bottom edge: Label35 and ProgressBar1.
    auto *status = new QHBoxLayout;
    statusLabel_ = new QLabel(central);
    statusLabel_->setObjectName(QStringLiteral("Label35"));
    statusLabel_->setMinimumWidth(1335 / 15);
    progressBar_ = new QProgressBar(central);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setFixedWidth(3945 / 15);
    progressBar_->setTextVisible(false);
    status->addStretch(4920);
    status->addWidget(statusLabel_);
    status->addWidget(progressBar_);
    status->addStretch(1500);
    layout->addLayout(status, 2, 0, 1, 4);
    setCentralWidget(central);
}

void MainWindow::RefreshStatus()
{
    const ControlState &controls = session_.Controls();
    if (statusLabel_->text() != controls.statusText)
        statusLabel_->setText(controls.statusText);
    progressBar_->setRange(controls.progressMinimum, controls.progressMaximum);
    progressBar_->setValue(controls.progressValue);
    // Keep the space of the bar when hidden, so the status text does not jump.
    QSizePolicy policy = progressBar_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    progressBar_->setSizePolicy(policy);
    progressBar_->setVisible(controls.progressVisible);
    if (isEnabled() != controls.mainWindowEnabled) {
        setEnabled(controls.mainWindowEnabled);
        for (QAction *action : commands_)
            action->setEnabled(controls.mainWindowEnabled);
    }
}

void MainWindow::Load()
{
    alignment_ = AlignmentFlags{};
    session_.SetBandByProgram(QStringLiteral("400-420MHz"));
    ports_->ReadData();
    link_->Open();
    session_.MarkUnmodified();  // the start configuration holds nothing to lose
}

// ---------------------------------------------------------------- commands

// New, Open, a read, Exit and closing the window replace or drop the
// configuration at once; a user who chose to be asked (AskBeforeDiscard) is
// first offered to save changes not yet kept anywhere.

bool MainWindow::MayDropConfiguration()
{
    return !options_.askBeforeDiscard || files_.MayReplaceConfiguration();
}

void MainWindow::New()
{
    if (!MayDropConfiguration())
        return;
    session_.New();
}

void MainWindow::Open()
{
    if (!MayDropConfiguration())
        return;
    files_.Open();
}

void MainWindow::OpenFile(const QString &path)
{
    if (!MayDropConfiguration())
        return;
    files_.OpenNamed(path);
}

void MainWindow::Save() { files_.Save(); }

void MainWindow::SaveAs() { files_.SaveAs(); }

void MainWindow::Print() { PrintReport(session_.Configuration(), dialogs_); }

void MainWindow::Exit()
{
    if (!MayDropConfiguration())
        return;
    if (options_.exitProgram)
        options_.exitProgram();
    else
        QCoreApplication::exit(0);
}

void MainWindow::Read()
{
    if (!MayDropConfiguration())
        return;
    // A read that fails puts everything back as it was, so only a complete
    // read gives a configuration with nothing modified.
    if (ReadCommand({session_, *protocol_, *link_, *clock_, *ports_, dialogs_}).Run() == RadioCommandOutcome::Completed)
        session_.MarkUnmodified();
    ReportTraceFailure();
}

void MainWindow::Write()
{
    // The radio now holds the configuration: nothing of it can be lost.
    if (WriteCommand({session_, *protocol_, *link_, *clock_, *ports_, dialogs_}).Run() == RadioCommandOutcome::Completed)
        session_.MarkUnmodified();
    ReportTraceFailure();
}

void MainWindow::AlignmentMode()
{
    RunAlignmentCommand({*link_, *clock_, *protocol_, dialogs_, alignment_, AlignmentLoginFilePath(),
                         [this](bool enabled) { session_.SetMainWindowEnabled(enabled); }},
                        this);
    ReportTraceFailure();
}

// Once the command that met it has ended, and once only: the trace is off
// from then on, and the command's own result stands.
void MainWindow::ReportTraceFailure()
{
    if (!options_.trace || !options_.trace->Failed() || traceFailureShown_)
        return;
    traceFailureShown_ = true;
    dialogs_.Message(tr("系统信息"), TraceFailedText(options_.trace->Path()), MessageIcon::Warning);
}

void MainWindow::ChoosePort(int number)
{
    ports_->ChoosePort(number);
}

void MainWindow::ShowPortTick(int port)
{
    for (int n = 1; n <= 4; ++n)
        portItems_[static_cast<size_t>(n - 1)]->setChecked(n == port);
}

void MainWindow::Help()
{
    ShowHelp(HelpPagesFolder(options_.helpFolder.isEmpty() ? HelpFolder() : options_.helpFolder), dialogs_, this);
}

void MainWindow::About()
{
    AboutWindow about(this);
    about.exec();
}

void MainWindow::ToolbarButtonClick(const QString &key)
{
    if (key == QStringLiteral("A1"))
        New();
    else if (key == QStringLiteral("A2"))
        Open();
    else if (key == QStringLiteral("A3"))
        Save();
    else if (key == QStringLiteral("A4"))
        Read();
    else if (key == QStringLiteral("A5"))
        Write();
    else if (key == QStringLiteral("A6"))
        AlignmentMode();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A read, a write or the alignment command keeps the window disabled
    // until it has ended; a close request from the window manager then waits
    // for it instead of pulling the port away in the middle of an exchange.
    if (!session_.Controls().mainWindowEnabled) {
        event->ignore();
        return;
    }
    if (!MayDropConfiguration()) {
        event->ignore();
        return;
    }
    link_->Close();
    event->accept();
}
