#include "base/SettingsFolder.h"

#include <QCoreApplication>
#include <QDir>

QString SettingsFolder()
{
#ifdef Q_OS_WIN
    const QString folder = QCoreApplication::applicationDirPath();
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
