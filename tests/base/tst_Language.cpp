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
#include <unistd.h>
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
    // and the FIFO stays.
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
    }

    // A qx914b.ini that is the user's own link, in the user's folder, to a
    // file of the user's (as tools that manage settings files make it) is
    // read and written through: the file keeps its other lines and its
    // permissions, and the link stays. Any other link counts as no file: its
    // target, a secret, is never read, so none of its lines reaches the
    // program's own file that replaces the link, and it stays as it was.
    void linkedSettingsFile_data()
    {
        QTest::addColumn<QString>("target");  // relative to the test's folder
        QTest::addColumn<QString>("other");   // what belongs to another user: "", "file", "link" or "folder"
        QTest::addColumn<bool>("followed");
        QTest::newRow("the user's file") << "secret" << "" << true;
        QTest::newRow("the user's file elsewhere") << "elsewhere/secret" << "" << true;
        QTest::newRow("a link to a link") << "again" << "" << true;
        QTest::newRow("a dangling link") << "nowhere" << "" << false;
        QTest::newRow("a link to a folder") << "elsewhere" << "" << false;
        QTest::newRow("another user's file") << "secret" << "file" << false;
        QTest::newRow("another user's link") << "secret" << "link" << false;
        QTest::newRow("a folder of another user") << "secret" << "folder" << false;
    }
    void linkedSettingsFile()
    {
        QFETCH(QString, target);
        QFETCH(QString, other);
        QFETCH(bool, followed);
        if (!other.isEmpty() && ::geteuid() != 0)
            QSKIP("giving a file to another user needs root (CI runs as root)");
        const uid_t nobody = 65534;
        QTemporaryDir dir;
        const auto native = [&](const QString &name) { return QFile::encodeName(dir.filePath(name)); };
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("settings")));
        const QByteArray secret = "Language=en\nPassword=hunter2\n";
        for (const char *name : {"secret", "elsewhere/secret"}) {
            Write(dir.filePath(QString::fromLatin1(name)), secret);
            QCOMPARE(::chmod(native(QString::fromLatin1(name)).constData(), 0600), 0);
        }
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("secret")), dir.filePath(QStringLiteral("again"))));
        const QString path = dir.filePath(QStringLiteral("settings/qx914b.ini"));
        QVERIFY(QFile::link(dir.filePath(target), path));
        if (other == "file")
            QCOMPARE(::chown(native("secret").constData(), nobody, nobody), 0);
        if (other == "link")
            QCOMPARE(::lchown(native("settings/qx914b.ini").constData(), nobody, nobody), 0);
        if (other == "folder")
            QCOMPARE(::chown(native("settings").constData(), nobody, nobody), 0);

        // The secret says English.
        QCOMPARE(StoredLanguage(path), followed ? Language::English : Language::Chinese);
        QVERIFY(StoreLanguage(Language::Chinese, path));
        QCOMPARE(QFileInfo(path).isSymLink(), followed);
        if (followed) {
            const QString file = QFileInfo(path).canonicalFilePath();
            QCOMPARE(Read(file), QByteArray("Language=zh\nPassword=hunter2\n"));
            struct stat status {};
            QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
            QCOMPARE(status.st_mode & 07777, mode_t(0600));
        } else {
            QCOMPARE(Read(path), QByteArray("Language=zh\n"));
            for (const char *name : {"secret", "elsewhere/secret"})
                QCOMPARE(Read(dir.filePath(QString::fromLatin1(name))), secret);
        }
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
