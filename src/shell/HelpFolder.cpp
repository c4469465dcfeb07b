/*
 * Finds the help folder: the help subfolder beside the executable, or else the installed share
 * folder relative to it, whichever holds the overview topic first.
 */
#include "shell/HelpFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef QX914B_HELP_FROM_BINDIR
#define QX914B_HELP_FROM_BINDIR "../share/qx914b/help"
#endif

QString HelpFolderFor(const QString &executableFolder)
{
    const QString besideExecutable = QDir::cleanPath(executableFolder + QStringLiteral("/help"));
    const QString installed = QDir::cleanPath(executableFolder + QLatin1Char('/') + QStringLiteral(QX914B_HELP_FROM_BINDIR));
    for (const QString &candidate : {besideExecutable, installed})
        if (QFileInfo::exists(candidate + QLatin1Char('/') + HelpOverviewTopic()))
            return candidate;
    // When neither candidate holds the topic, the folder beside the executable is returned anyway.
    return besideExecutable;
}

QString HelpFolder()
{
    return HelpFolderFor(QCoreApplication::applicationDirPath());
}
