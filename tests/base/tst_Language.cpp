// The language setting in qx914b.ini: what a file says, what keeping a choice
// writes, and that nothing but a regular file is read.

#include "base/Language.h"
#include "support/SettingsHome.h"
#include "base/SettingsFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

Q_DECLARE_METATYPE(Language)

class LanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedLanguage_data()
    {
        QTest::addColumn<QByteArray>("file");  // "<none>": no file at all
        QTest::addColumn<Language>("language");
        QTest::newRow("no file") << QByteArray("<none>") << Language::Chinese;
        QTest::newRow("empty file") << QByteArray() << Language::Chinese;
        QTest::newRow("en") << QByteArray("Language=en\n") << Language::English;
        QTest::newRow("zh") << QByteArray("Language=zh\n") << Language::Chinese;
        QTest::newRow("blanks and capitals") << QByteArray("  Language = EN \r\n") << Language::English;
        QTest::newRow("last line without its end") << QByteArray("Other=1\nLanguage=en") << Language::English;
        QTest::newRow("in [General]") << QByteArray("[General]\nLanguage=en\n") << Language::English;
        QTest::newRow("in another section") << QByteArray("[Window]\nLanguage=en\n") << Language::Chinese;
        QTest::newRow("unknown language") << QByteArray("Language=fr\n") << Language::Chinese;
        QTest::newRow("commented out") << QByteArray("#Language=en\n") << Language::Chinese;
        QTest::newRow("another key") << QByteArray("Languages=en\n") << Language::Chinese;
    }
    void storedLanguage()
    {
        QFETCH(QByteArray, file);
        QFETCH(Language, language);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qx914b.ini"));
        if (file != "<none>")
            Write(path, file);
        QCOMPARE(StoredLanguage(path), language);
    }

    // Keeping a choice changes the language line alone, or adds one before
    // any section; the file's other lines stay as they were.
    void storeLanguage_data()
    {
        QTest::addColumn<QByteArray>("before");  // "<none>": no file at all
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no file") << QByteArray("<none>") << QByteArray("Language=en\n");
        QTest::newRow("changed in place")
            << QByteArray("# kept\nLanguage=zh\n[Window]\nWidth=3\n") << QByteArray("# kept\nLanguage=en\n[Window]\nWidth=3\n");
        QTest::newRow("added before the sections")
            << QByteArray("[Window]\nLanguage=zh\n") << QByteArray("Language=en\n[Window]\nLanguage=zh\n");
        QTest::newRow("in [General]") << QByteArray("[General]\nLanguage=zh\n") << QByteArray("[General]\nLanguage=en\n");
    }
    void storeLanguage()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qx914b.ini"));
        if (before != "<none>")
            Write(path, before);
        QVERIFY(StoreLanguage(Language::English, path));
        QCOMPARE(Read(path), after);
        QCOMPARE(StoredLanguage(path), Language::English);
    }

    void optionCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("known");
        QTest::addColumn<Language>("language");
        QTest::newRow("en") << "en" << true << Language::English;
        QTest::newRow("zh") << "zh" << true << Language::Chinese;
        QTest::newRow("English") << "English" << false << Language::Chinese;
        QTest::newRow("zh_CN") << "zh_CN" << false << Language::Chinese;
        QTest::newRow("empty") << "" << false << Language::Chinese;
    }
    void optionCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, known);
        QFETCH(Language, language);
        const std::optional<Language> parsed = LanguageFromCode(code);
        QCOMPARE(parsed.has_value(), known);
        if (known) {
            QCOMPARE(*parsed, language);
            QCOMPARE(LanguageCode(language), code);
        }
    }

#ifdef Q_OS_UNIX
    // A FIFO in the settings folder is neither read (a read would wait for a
    // writer forever) nor replaced: keeping a choice fails with the reason,
    // and the FIFO stays. A symbolic link is replaced by a file of the
    // program's own, never written through.
    void onlyRegularFilesAreRead()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("qx914b.ini"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(StoredLanguage(fifo), Language::Chinese);
        QString error;
        QVERIFY(!StoreLanguage(Language::English, fifo, &error));
        QVERIFY2(error.contains(QStringLiteral("FIFO")), qPrintable(error));
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
        QCOMPARE(StoredLanguage(fifo), Language::Chinese);

        const QString target = dir.filePath(QStringLiteral("elsewhere"));
        Write(target, "untouched\n");
        const QString link = dir.filePath(QStringLiteral("linked.ini"));
        QVERIFY(QFile::link(target, link));
        QVERIFY(StoreLanguage(Language::English, link));
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(Read(target), QByteArray("untouched\n"));
    }

    // A qx914b.ini that is a symbolic link counts as no file: its target, a
    // secret of the user's, is never read, so none of its lines reaches the
    // program's own file that replaces the link, and it stays as it was.
    void linkedSettingsFile_data()
    {
        QTest::addColumn<QString>("target");  // relative to the test's folder
        QTest::newRow("a secret file") << "secret";
        QTest::newRow("a secret file elsewhere") << "elsewhere/secret";
        QTest::newRow("a dangling link") << "nowhere";
        QTest::newRow("a link to a link") << "again";
    }
    void linkedSettingsFile()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
        const QByteArray secret = "Language=en\nPassword=hunter2\n";
        for (const char *name : {"secret", "elsewhere/secret"}) {
            Write(dir.filePath(QString::fromLatin1(name)), secret);
            QCOMPARE(::chmod(QFile::encodeName(dir.filePath(QString::fromLatin1(name))).constData(), 0600), 0);
        }
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("secret")), dir.filePath(QStringLiteral("again"))));
        const QString path = dir.filePath(QStringLiteral("qx914b.ini"));
        QVERIFY(QFile::link(dir.filePath(target), path));

        // The secret says English; the link is no file, so Chinese.
        QCOMPARE(StoredLanguage(path), Language::Chinese);
        QVERIFY(StoreLanguage(Language::Chinese, path));
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(Read(path), QByteArray("Language=zh\n"));
        for (const char *name : {"secret", "elsewhere/secret"})
            QCOMPARE(Read(dir.filePath(QString::fromLatin1(name))), secret);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
    }

    // The settings folder is its owner's alone, whatever the umask, when it
    // is made and when an earlier run made it open to others.
    void settingsFolderIsPrivate_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("before");  // -1: no folder yet
        QTest::newRow("umask 022") << 0022 << -1;
        QTest::newRow("umask 000") << 0000 << -1;
        QTest::newRow("umask 077") << 0077 << -1;
        QTest::newRow("umask 277") << 0277 << -1;
        QTest::newRow("made open to others") << 0022 << 0755;
        QTest::newRow("made writable by all") << 0000 << 0777;
    }
    void settingsFolderIsPrivate()
    {
        QFETCH(int, mask);
        QFETCH(int, before);
        QTemporaryDir dir;
        const QByteArray previous = qgetenv(kSettingsHome);
        qputenv(kSettingsHome, QFile::encodeName(dir.path()));
        const QString folder = dir.filePath(QStringLiteral("qx914b"));
        if (before >= 0) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("qx914b")));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(before)), 0);
        }
        const mode_t old = ::umask(mode_t(mask));
        const QString made = SettingsFolder();
        ::umask(old);
        qputenv(kSettingsHome, previous);
        QCOMPARE(made, folder);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 07777), 0700);
    }
#endif

    // The help follows the language: the English pages in "en" under the
    // Chinese ones.
    void helpPagesFolder()
    {
        QVERIFY(UseLanguage(Language::English));
        QCOMPARE(HelpPagesFolder(QStringLiteral("/x/help")), QStringLiteral("/x/help/en"));
        QVERIFY(UseLanguage(Language::Chinese));
        QCOMPARE(HelpPagesFolder(QStringLiteral("/x/help")), QStringLiteral("/x/help"));
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_Language.moc"
