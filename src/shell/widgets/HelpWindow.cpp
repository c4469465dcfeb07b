#include "shell/widgets/HelpWindow.h"

#include "base/Dialogs.h"
#include "shell/HelpFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString kOverviewTopic = HelpOverviewTopic();

// Whether `path` names a file inside `folder` once both are resolved:
// symbolic links followed, "." and ".." gone.
bool InsideFolder(const QString &path, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    return !canonicalFolder.isEmpty() && !canonicalPath.isEmpty()
           && canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'), sensitivity);
}

// A link of a help page leads only to another page (or a place in a page) of
// the help folder; a link anywhere else, a web address, another local file,
// a way out with "../", does nothing.
void FollowLink(QTextBrowser *browser, const QString &folder, const QUrl &link)
{
    const QUrl target = browser->source().resolved(link);
    if (!target.isLocalFile() || !InsideFolder(target.toLocalFile(), folder))
        return;
    browser->setSource(target);
}
}  // namespace

HelpWindow::HelpWindow(const QString &folder, const QString &topic, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("帮助"));
    auto *layout = new QVBoxLayout(this);
    auto *browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    browser->setSearchPaths({folder});
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(false);  // every link goes through FollowLink
    connect(browser, &QTextBrowser::anchorClicked, this,
            [browser, folder](const QUrl &link) { FollowLink(browser, folder, link); });
    browser->setSource(QUrl::fromLocalFile(folder + QLatin1Char('/') + topic));
    layout->addWidget(browser);

    // Back to the page before a link, with the keys a web browser uses.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
        auto *back = new QShortcut(keys, this);
        back->setContext(Qt::WidgetWithChildrenShortcut);
        connect(back, &QShortcut::activated, browser, &QTextBrowser::backward);
    }
    resize(640, 480);
}

void ShowHelp(const QString &folder, Dialogs &dialogs, QWidget *parent)
{
    const QString page = folder + QLatin1Char('/') + kOverviewTopic;
    if (!QFileInfo(page).isReadable()) {
        dialogs.Message(QStringLiteral("系统信息"), QStringLiteral("找不到帮助文件：") + QDir::toNativeSeparators(page),
                        MessageIcon::Warning);
        return;
    }
    auto *window = new HelpWindow(folder, kOverviewTopic, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
