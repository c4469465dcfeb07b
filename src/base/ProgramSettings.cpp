#include "base/ProgramSettings.h"

#include "base/RegularFile.h"
#include "base/SettingsFolder.h"

#include <QFile>

QString ProgramSettingsFilePath()
{
    return SettingsFilePath(QStringLiteral("qx914b.ini"));
}

// Only regular files are read: a FIFO in the settings folder must not keep
// the program from starting. A symbolic link counts as no file: what it
// leads to is never opened, so nothing of another file is read, nor copied
// into the program's own file when a setting is stored.
QByteArrayList ProgramSettingsLines(const QString &path)
{
    QFile file(path);
    if (!OpenRegularFile(file, SymbolicLinks::Refuse))
        return {};
    QByteArrayList lines = file.read(64 * 1024).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the end of the last line, not a line of its own
    return lines;
}

qsizetype ProgramSettingLine(const QByteArrayList &lines, const QByteArray &key)
{
    bool general = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith('[')) {
            general = line == "[General]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (general && equals > 0 && line.left(equals).trimmed() == key)
            return i;
    }
    return -1;
}

QByteArray StoredSettingValue(const QByteArray &key, const QString &path)
{
    const QByteArrayList lines = ProgramSettingsLines(path);
    const qsizetype at = ProgramSettingLine(lines, key);
    if (at < 0)
        return {};
    const QByteArray line = lines[at];
    return line.mid(line.indexOf('=') + 1).trimmed();
}

bool StoredAskBeforeDiscard(const QString &path)
{
    const QByteArray value = StoredSettingValue("AskBeforeDiscard", path).toLower();
    return value == "true" || value == "1" || value == "yes" || value == "on";
}
