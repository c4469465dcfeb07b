#include "shell/widgets/HelpWindow.h"

#include "base/Dialogs.h"
#include "base/RegularFile.h"
#include "shell/HelpFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString kOverviewTopic = HelpOverviewTopic();

// Help pages are small; anything far larger is no help page.
constexpr qint64 kMaxHelpFileBytes = 4 * 1024 * 1024;

// Whether `path` names a regular file inside `folder` once both are
// resolved: symbolic links followed (a link may lead to another page of the
// folder, never out of it), "." and ".." gone. A FIFO or a device in the
// folder is no page: reading it could wait for ever.
bool HelpFileAt(const QString &path, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    return !canonicalFolder.isEmpty() && !canonicalPath.isEmpty()
           && canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'), sensitivity)
           && QFileInfo(canonicalPath).isFile();
}

// The viewer reads every page, picture and style sheet itself: only from a
// regular file of the help folder, checked on the opened file, and without
// waiting. Whatever else a page names shows as missing.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(const QString &folder, QWidget *parent) : QTextBrowser(parent), folder_(folder) {}

    QVariant loadResource(int type, const QUrl &name) override
    {
        const QUrl base = source().isValid() ? source() : QUrl::fromLocalFile(folder_ + QLatin1Char('/'));
        const QUrl url = name.isRelative() ? base.resolved(name) : name;
        if (!url.isLocalFile() || !HelpFileAt(url.toLocalFile(), folder_))
            return Nothing(type);
        QFile file(url.toLocalFile());
        if (!OpenRegularFile(file))
            return Nothing(type);
        return file.read(kMaxHelpFileBytes);
    }

private:
    // Something empty, not nothing at all: for a resource that comes back
    // as nothing, the document and its picture handler go and open the file
    // themselves, without asking what it is.
    static QVariant Nothing(int type)
    {
        if (type == QTextDocument::ImageResource) {
            QImage blank(1, 1, QImage::Format_ARGB32);
            blank.fill(Qt::transparent);
            return blank;
        }
        return QByteArray("");
    }

    QString folder_;
};

// A link of a help page leads only to another page (or a place in a page) of
// the help folder; a link anywhere else, a web address, another local file,
// a way out with "../", something that is no regular file, does nothing.
void FollowLink(QTextBrowser *browser, const QString &folder, const QUrl &link)
{
    const QUrl target = browser->source().resolved(link);
    if (!target.isLocalFile() || !HelpFileAt(target.toLocalFile(), folder))
        return;
    browser->setSource(target);
}
}  // namespace

HelpWindow::HelpWindow(const QString &folder, const QString &topic, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("帮助"));
    auto *layout = new QVBoxLayout(this);
    auto *browser = new HelpBrowser(folder, this);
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
    if (!HelpFileAt(page, folder) || !QFileInfo(page).isReadable()) {
        dialogs.Message(HelpWindow::tr("系统信息"),
                        HelpWindow::tr("找不到帮助文件：") + QDir::toNativeSeparators(page),
                        MessageIcon::Warning);
        return;
    }
    auto *window = new HelpWindow(folder, kOverviewTopic, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
