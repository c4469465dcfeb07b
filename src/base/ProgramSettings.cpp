#include "base/ProgramSettings.h"

#include "base/OutputFile.h"
#include "base/RegularFile.h"
#include "base/SettingsFolder.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace {

// What is said about the settings file comes in the language the program shows.
struct SettingsText {
    Q_DECLARE_TR_FUNCTIONS(ProgramSettings)
};

}  // namespace

QString ProgramSettingsFilePath()
{
    return SettingsFilePath(QStringLiteral("qx914b.ini"));
}

// Only regular files are read: a FIFO in the settings folder must not keep
// the program from starting. A symbolic link other than the user's own to a
// file of the user's counts as no file: what it leads to is never opened,
// so nothing of another file is read, nor copied into the program's own
// file when a setting is stored.
QByteArrayList ProgramSettingsLines(const QString &path, bool *complete)
{
    if (complete)
        *complete = true;
    QFile file(path);
    if (!OpenRegularFile(file, SymbolicLinks::OwnOnly))
        return {};
    QByteArray bytes = file.read(kMaxProgramSettingsBytes + 1);
    if (bytes.size() > kMaxProgramSettingsBytes) {
        bytes.truncate(kMaxProgramSettingsBytes);
        if (complete)
            *complete = false;
    }
    QByteArrayList lines = bytes.split('\n');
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

bool StoreProgramSetting(const QByteArray &key, const QByteArray &value, const QString &path, QString *error)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, reason);
        return false;
    };
    const QString tooLarge = SettingsText::tr("设置文件不能超过 %1 字节：文件保持原样，此设置没有保存。")
                                 .arg(kMaxProgramSettingsBytes);
    bool complete = true;
    QByteArrayList lines = ProgramSettingsLines(path, &complete);
    if (!complete)
        return fail(tooLarge);
    // The line takes the line end of the line it replaces, or of the file's
    // first line (CR LF in a file written on Windows).
    const qsizetype at = ProgramSettingLine(lines, key);
    const QByteArray setting = key + '=' + value + (lines.value(std::max<qsizetype>(at, 0)).endsWith('\r') ? "\r" : "");
    if (at >= 0)
        lines[at] = setting;
    else
        lines.prepend(setting);  // before any section, where it belongs to none
    const QByteArray text = lines.join('\n') + '\n';
    if (text.size() > kMaxProgramSettingsBytes)
        return fail(tooLarge);

    // A symbolic link in the settings folder is replaced by a file of the
    // program's own, never written through, unless it is the user's own
    // link to a file of the user's. The file is written whole and then put
    // in place, so a failed write leaves the old one.
    OutputFile file(path, OutputMode::Replace, OutputLinks::ReplaceLink);
    if (!file.Open() || file.Device().write(text) != text.size() || !file.Commit())
        return fail(file.Refusal().reason);
    return true;
}
