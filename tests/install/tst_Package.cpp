#include "base/Version.h"

#include <QCryptographicHash>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The Debian package made from this build with cpack: its control fields,
// that it holds the install layout under /usr and nothing else, that a
// package made again is the same file, and that its menu entry and file type
// are valid and tell a configuration file.

namespace {

QByteArray Output(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.start(program, arguments);
    *exitCode = -1;
    if (!process.waitForStarted(30000) || !process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return process.errorString().toUtf8();
    }
    if (process.exitStatus() == QProcess::NormalExit)
        *exitCode = process.exitCode();
    return process.readAllStandardOutput() + process.readAllStandardError();
}

// Runs cpack on this build into a new folder; the path of the .deb made.
QString MakePackage(const QString &folder)
{
    int exitCode = -1;
    const QByteArray log = Output(QStringLiteral(QX_CPACK),
                                  {QStringLiteral("--config"), QStringLiteral(QX_BINARY_DIR "/CPackConfig.cmake"),
                                   QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), folder},
                                  &exitCode);
    if (exitCode != 0) {
        qWarning("%s", log.constData());
        return {};
    }
    const QStringList debs = QDir(folder).entryList({QStringLiteral("*.deb")});
    return debs.size() == 1 ? folder + QLatin1Char('/') + debs.first() : QString();
}

QByteArray Sha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// The time of the top entry of the changelog, where the package's times come from.
QDateTime ChangelogTime()
{
    QFile changelog(QStringLiteral(QX_SOURCE_DIR "/data/changelog"));
    if (!changelog.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpressionMatch signOff =
        QRegularExpression(QStringLiteral("\\n -- [^\\n]*>  ([^\\n]+)")).match(QString::fromUtf8(changelog.readAll()));
    return QDateTime::fromString(signOff.captured(1), Qt::RFC2822Date);
}

}  // namespace

class PackageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("dpkg-shlibdeps")).isEmpty())
            QSKIP("not a Debian system with dpkg-dev");
        QVERIFY(out_.isValid());
        deb_ = MakePackage(out_.filePath(QStringLiteral("first")));
        QVERIFY(!deb_.isEmpty());
        QVERIFY2(QRegularExpression(QStringLiteral("^qx914b_" QX914B_VERSION "_[a-z0-9]+\\.deb$"))
                     .match(QFileInfo(deb_).fileName())
                     .hasMatch(),
                 qPrintable(deb_));
    }

    void controlFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("Package") << "Package" << "^qx914b$";
        QTest::newRow("Version") << "Version" << "^" QX914B_VERSION "$";
        QTest::newRow("Maintainer") << "Maintainer"
                                    << "^Seed a3f3a982 maintainers <maintainers@users\\.noreply\\.c-seed-a3f3a982\\.example>$";
        QTest::newRow("Section") << "Section" << "^hamradio$";
        // From the shared libraries, plus the Chinese font and Qt's Chinese
        // button texts, which no library names.
        QTest::newRow("Depends: Qt widgets") << "Depends" << "(^|, )libqt6widgets6 \\(";
        QTest::newRow("Depends: serial port") << "Depends" << "(^|, )libqt6serialport6 \\(";
        QTest::newRow("Depends: CJK font") << "Depends" << "(^|, )fonts-wqy-microhei(,|$)";
        QTest::newRow("Depends: Qt translations") << "Depends" << "(^|, )qt6-translations-l10n(,|$)";
        QTest::newRow("Description: summary and long text")
            << "Description" << "^programming software for the QX-914B handheld radio\\n .*two-way radio";
        // The long text names every program the package installs, and the
        // window's languages.
        for (const char *program : {"qx914b", "qx914b-cli", "qx914b-station", "qx914b-virtual-radio"})
            QTest::addRow("Description names %s", program)
                << "Description" << QStringLiteral("(^|[^-\\w])%1([^-\\w]|$)").arg(QLatin1String(program));
        QTest::newRow("Description: the window's languages") << "Description" << "Chinese.*English";
    }
    void controlFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, pattern);
        int exitCode = -1;
        const QString value =
            QString::fromUtf8(Output(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb_, field}, &exitCode))
                .trimmed();
        QCOMPARE(exitCode, 0);
        QVERIFY2(QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(value).hasMatch(),
                 qPrintable(field + ": " + value));
    }

    // Everything lies under /usr, owned by root; the programs are executable.
    void contents()
    {
        int exitCode = -1;
        const QStringList lines =
            QString::fromUtf8(Output(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb_}, &exitCode))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(exitCode, 0);
        QStringList paths;
        for (const QString &line : lines) {
            const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 6, qPrintable(line));
            QCOMPARE(columns.at(1), QStringLiteral("root/root"));
            const QString path = columns.at(5);
            QVERIFY2(path == QStringLiteral("./") || path.startsWith(QStringLiteral("./usr/")), qPrintable(line));
            if (path.startsWith(QStringLiteral("./usr/bin/")) && !path.endsWith(QLatin1Char('/')))
                QVERIFY2(columns.at(0) == QStringLiteral("-rwxr-xr-x"), qPrintable(line));
            paths << path;
        }
        for (const char *path : {"./usr/bin/qx914b", "./usr/bin/qx914b-virtual-radio", "./usr/share/qx914b/help/概述.htm",
                                 "./usr/share/applications/qx914b.desktop",
                                 "./usr/share/icons/hicolor/48x48/apps/qx914b.png",
                                 "./usr/share/man/man1/qx914b.1.gz", "./usr/share/doc/qx914b/copyright"})
            QVERIFY2(paths.contains(QString::fromUtf8(path)), path);
    }

    // The package made again, a second later, from the same build is the same
    // file: every time in it is the changelog's, not the time it was made.
    void madeAgainGivesTheSamePackage()
    {
        const QDateTime changelog = ChangelogTime();
        QVERIFY(changelog.isValid());
        int exitCode = -1;
        const QString listing = QString::fromUtf8(
            Output(QStringLiteral("sh"),
                   {QStringLiteral("-c"), QStringLiteral("TZ=UTC0 dpkg-deb --fsys-tarfile \"$1\" | TZ=UTC0 tar -tv --full-time"),
                    QStringLiteral("sh"), deb_},
                   &exitCode));
        QCOMPARE(exitCode, 0);
        const QString stamp = changelog.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        for (const QString &line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(line.contains(QLatin1Char(' ') + stamp + QLatin1Char(' ')), qPrintable(line + " is not dated " + stamp));

        // A clock second later, so that any time taken from the clock differs.
        const qint64 first = QDateTime::currentSecsSinceEpoch();
        while (QDateTime::currentSecsSinceEpoch() == first)
            QTest::qWait(50);
        const QString again = MakePackage(out_.filePath(QStringLiteral("again")));
        QVERIFY(!again.isEmpty());
        QCOMPARE(QFileInfo(again).fileName(), QFileInfo(deb_).fileName());
        QCOMPARE(Sha256(again), Sha256(deb_));
    }

    // desktop-file-validate has nothing to say about the packaged menu entry;
    // the packaged file type installs without a word from
    // update-mime-database, and then tells a configuration by its name and,
    // without the extension, by its first line, with the packaged icon.
    void menuEntryAndFileType()
    {
        QTemporaryDir root;
        int exitCode = -1;
        const QByteArray unpacked = Output(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb_, root.path()}, &exitCode);
        QVERIFY2(exitCode == 0, unpacked.constData());
        const QString share = root.filePath(QStringLiteral("usr/share"));

        const QByteArray validation =
            Output(QStringLiteral("desktop-file-validate"), {share + QStringLiteral("/applications/qx914b.desktop")}, &exitCode);
        QVERIFY2(exitCode == 0 && validation.isEmpty(), validation.constData());
        QFile entry(share + QStringLiteral("/applications/qx914b.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray entryText = entry.readAll();
        QVERIFY(entryText.contains("\nMimeType=application/x-qx914b-configuration;\n"));
        QVERIFY(entryText.contains("\nExec=qx914b %f\n"));

        // The file type as a system installs it: its database made from the
        // packaged XML alone (update-mime-database checks it as it reads it).
        QTemporaryDir data;
        QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("mime/packages"))));
        QVERIFY(QFile::copy(share + QStringLiteral("/mime/packages/qx914b.xml"),
                            data.filePath(QStringLiteral("mime/packages/qx914b.xml"))));
        const QByteArray update =
            Output(QStringLiteral("update-mime-database"), {QStringLiteral("-V"), data.filePath(QStringLiteral("mime"))}, &exitCode);
        QVERIFY2(exitCode == 0, update.constData());
        QVERIFY2(!update.contains("rror") && !update.contains("arning") && !update.contains("nvalid"), update.constData());

        // The configuration files as a file manager sees them (the database
        // reads these folders at its first use, which is here).
        qputenv("XDG_DATA_HOME", data.filePath(QStringLiteral("home")).toUtf8());
        qputenv("XDG_DATA_DIRS", (data.path() + QStringLiteral(":/usr/share")).toUtf8());
        QTemporaryDir files;
        QVERIFY(QFile::copy(QStringLiteral(QX_TEST_DATA "/example.zlt"), files.filePath(QStringLiteral("dealer.zlt"))));
        QVERIFY(QFile::copy(QStringLiteral(QX_TEST_DATA "/example.zlt"), files.filePath(QStringLiteral("dealer"))));
        QFile text(files.filePath(QStringLiteral("notes.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("\"QX-914C\"\r\n");
        text.close();
        const QMimeDatabase database;
        const QString type = QStringLiteral("application/x-qx914b-configuration");
        QCOMPARE(database.mimeTypeForFile(files.filePath(QStringLiteral("dealer.zlt"))).name(), type);
        QCOMPARE(database.mimeTypeForFile(files.filePath(QStringLiteral("dealer"))).name(), type);
        QVERIFY(database.mimeTypeForFile(files.filePath(QStringLiteral("notes.txt"))).name() != type);
        const QMimeType mime = database.mimeTypeForName(type);
        QVERIFY(mime.inherits(QStringLiteral("text/plain")));
        for (const char *icon : {"scalable/mimetypes/%1.svg", "48x48/mimetypes/%1.png"})
            QVERIFY2(QFileInfo::exists(share + QStringLiteral("/icons/hicolor/") + QString::fromLatin1(icon).arg(mime.iconName())),
                     qPrintable(mime.iconName()));
    }

private:
    QTemporaryDir out_;
    QString deb_;
};

QTEST_GUILESS_MAIN(PackageTest)
#include "tst_Package.moc"
