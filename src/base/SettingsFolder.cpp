#include "base/SettingsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString SettingsFolder()
{
#ifdef Q_OS_WIN
    // The user's roaming application data (%APPDATA%\qx914b): an installed
    // program's folder under Program Files is not writable by its users.
    const QString appData = qEnvironmentVariable("APPDATA");
    const QString folder = appData.isEmpty() ? QCoreApplication::applicationDirPath()
                                             : QDir::fromNativeSeparators(appData) + QStringLiteral("/qx914b");
#else
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    const QString folder = base + QStringLiteral("/qx914b");
#endif
    QDir().mkpath(folder);
#ifndef Q_OS_WIN
    // The settings are the user's alone (the alignment login among them),
    // whatever the umask left of the folder's permissions when it was made,
    // also by an earlier version.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    const QFileInfo info(folder);
    if (info.isDir() && !info.isSymLink() && info.permissions() != ownerOnly)
        QFile::setPermissions(folder, ownerOnly);
#endif
    return folder;
}

QString SettingsFilePath(const QString &fileName)
{
    return SettingsFolder() + QLatin1Char('/') + fileName;
}
