/*
 * Keeps track of the language the program shows and switches Qt's translators to match. Three
 * function-local static translators are removed and reinstalled in place, so each call replaces
 * what the last one installed instead of stacking another. `current` records the outcome of
 * UseLanguage for CurrentLanguage and HelpPagesFolder. TextIn and LanguageOfCommandLine work
 * before any application object exists.
 */
#include "base/Language.h"

#include "base/ProgramSettings.h"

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

Language StoredLanguage(const QString &path)
{
    // The value is lowercased first, so a stored "EN" or "Zh" still counts. Any other value falls
    // back to Chinese.
    const QString code = QString::fromUtf8(StoredSettingValue(LanguageKey, path)).toLower();
    return LanguageFromCode(code).value_or(Language::Chinese);
}

bool StoreLanguage(Language language, const QString &path, QString *error)
{
    return StoreProgramSetting(LanguageKey, LanguageCode(language).toLatin1(), path, error);
}

bool UseLanguage(Language language)
{
    QCoreApplication::removeTranslator(&ProgramTranslator());
    // Reset before loading, so that a failed load leaves the state at Chinese, which matches the
    // translator that was just removed.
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
    // English uses Qt's built-in texts, so only the default locale goes back to the system's.
    if (language != Language::Chinese) {
        QLocale::setDefault(QLocale::system());
        return;
    }
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    // Looks for a file named qtbase_ plus the Chinese locale's names in Qt's translations folder.
    // When none is found, nothing is installed and Qt's built-in texts remain.
    if (QtTranslator().load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&QtTranslator());
    if (QtMissingTranslator().load(QString::fromLatin1(QtMissingChinese)))
        QCoreApplication::installTranslator(&QtMissingTranslator());
    // Qt's windows format with the default locale where they do not take the
    // system's: file types in the file dialog, the print dialog's units.
    QLocale::setDefault(chinese);
}

QString TextIn(Language language, const char *context, const char *source)
{
    if (language == Language::English) {
        QTranslator english;
        // A translator of its own for each call, because the shared one may not be loaded yet; the
        // file is read again every time.
        if (english.load(QString::fromLatin1(EnglishTranslation))) {
            const QString text = english.translate(context, source);
            if (!text.isEmpty())
                return text;
        }
    }
    return QString::fromUtf8(source);
}

Language LanguageOfCommandLine(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        std::optional<Language> asked;
        // The value may follow as the next argument or after "=". An unknown code is skipped and
        // the search goes on, so "--language xx --language en" gives English.
        if (argument == "--language" && i + 1 < argc)
            asked = LanguageFromCode(QString::fromLocal8Bit(argv[i + 1]));
        else if (argument.startsWith("--language="))
            asked = LanguageFromCode(QString::fromLocal8Bit(argument.sliced(qstrlen("--language="))));
        if (asked)
            return *asked;
    }
    return StoredLanguage();
}

Language CurrentLanguage()
{
    return current;
}

QString HelpPagesFolder(const QString &helpFolder)
{
    return current == Language::English ? helpFolder + QStringLiteral("/en") : helpFolder;
}
