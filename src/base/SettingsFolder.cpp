#include "base/SettingsFolder.h"

#include <QCoreApplication>
#include <QDir>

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
    return folder;
}

QString SettingsFilePath(const QString &fileName)
{
    return SettingsFolder() + QLatin1Char('/') + fileName;
}
