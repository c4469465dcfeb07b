#include "base/Language.h"

#include "base/OutputFile.h"
#include "base/RegularFile.h"
#include "base/SettingsFolder.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

constexpr char LanguageKey[] = "Language";

// The program's English texts, built into the program by the build.
constexpr char EnglishTranslation[] = ":/i18n/qx914b_en.qm";
constexpr char QtMissingChinese[] = ":/i18n/qt_missing_zh_CN.qm";

Language current = Language::Chinese;

// The lines of the settings file, or none when there is no readable regular
// file at `path`. Only regular files are read: a FIFO in the settings folder
// must not keep the program from starting. A symbolic link counts as no
// file: what it leads to is never opened, so nothing of another file is
// read, nor copied into the program's own file when a setting is stored.
QByteArrayList SettingsLines(const QString &path)
{
    QFile file(path);
    if (!OpenRegularFile(file, SymbolicLinks::Refuse))
        return {};
    QByteArrayList lines = file.read(64 * 1024).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the end of the last line, not a line of its own
    return lines;
}

// Where the language line lies among `lines`: a "Language=" line before any
// section or in the section [General] (where an INI writer puts keys that
// belong to no section). -1 when there is none.
qsizetype LanguageLine(const QByteArrayList &lines)
{
    bool general = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith('[')) {
            general = line == "[General]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (general && equals > 0 && line.left(equals).trimmed() == LanguageKey)
            return i;
    }
    return -1;
}

QTranslator &ProgramTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator &QtTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator &QtMissingTranslator()
{
    static QTranslator translator;
    return translator;
}

} // namespace

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

std::optional<Language> LanguageFromCode(QStringView code)
{
    if (code == u"en")
        return Language::English;
    if (code == u"zh")
        return Language::Chinese;
    return std::nullopt;
}

QString ProgramSettingsFilePath()
{
    return SettingsFilePath(QStringLiteral("qx914b.ini"));
}

Language StoredLanguage(const QString &path)
{
    const QByteArrayList lines = SettingsLines(path);
    const qsizetype at = LanguageLine(lines);
    if (at < 0)
        return Language::Chinese;
    const QByteArray line = lines[at];
    const QString code = QString::fromUtf8(line.mid(line.indexOf('=') + 1).trimmed()).toLower();
    return LanguageFromCode(code).value_or(Language::Chinese);
}

bool StoreLanguage(Language language, const QString &path, QString *error)
{
    QByteArrayList lines = SettingsLines(path);
    const QByteArray setting = QByteArray(LanguageKey) + '=' + LanguageCode(language).toLatin1();
    const qsizetype at = LanguageLine(lines);
    if (at >= 0)
        lines[at] = setting;
    else
        lines.prepend(setting);  // before any section, where it belongs to none

    // A symbolic link in the settings folder is replaced by a file of the
    // program's own, never written through. The file is written whole and
    // then put in place, so a failed write leaves the old one.
    OutputFile file(path, OutputMode::Replace, OutputLinks::ReplaceLink);
    const QByteArray text = lines.join('\n') + '\n';
    if (!file.Open() || file.Device().write(text) != text.size() || !file.Commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.Refusal().reason);
        return false;
    }
    return true;
}

bool UseLanguage(Language language)
{
    QCoreApplication::removeTranslator(&ProgramTranslator());
    current = Language::Chinese;
    if (language == Language::English) {
        if (!ProgramTranslator().load(QString::fromLatin1(EnglishTranslation)))
            return false;
        QCoreApplication::installTranslator(&ProgramTranslator());
    }
    current = language;
    return true;
}

void UseQtTexts(Language language)
{
    QCoreApplication::removeTranslator(&QtTranslator());
    QCoreApplication::removeTranslator(&QtMissingTranslator());
    if (language != Language::Chinese) {
        QLocale::setDefault(QLocale::system());
        return;
    }
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    if (QtTranslator().load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&QtTranslator());
    if (QtMissingTranslator().load(QString::fromLatin1(QtMissingChinese)))
        QCoreApplication::installTranslator(&QtMissingTranslator());
    // Qt's windows format with the default locale where they do not take the
    // system's: file types in the file dialog, the print dialog's units.
    QLocale::setDefault(chinese);
}

Language CurrentLanguage()
{
    return current;
}

QString HelpPagesFolder(const QString &helpFolder)
{
    return current == Language::English ? helpFolder + QStringLiteral("/en") : helpFolder;
}
