#include "shell/widgets/HelpWindow.h"

#include "base/Dialogs.h"
#include "shell/HelpFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString kOverviewTopic = HelpOverviewTopic();
}

HelpWindow::HelpWindow(const QString &folder, const QString &topic, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("帮助"));
    auto *layout = new QVBoxLayout(this);
    auto *browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    browser->setSearchPaths({folder});
    browser->setOpenExternalLinks(false);
    browser->setSource(QUrl::fromLocalFile(folder + QLatin1Char('/') + topic));
    layout->addWidget(browser);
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
