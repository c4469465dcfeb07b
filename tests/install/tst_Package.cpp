#include "base/Version.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The Debian package made from this build with cpack: its control fields and
// that it holds the install layout under /usr and nothing else.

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
        int exitCode = -1;
        const QByteArray log = Output(QStringLiteral(QX_CPACK),
                                      {QStringLiteral("--config"), QStringLiteral(QX_BINARY_DIR "/CPackConfig.cmake"),
                                       QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out_.path()},
                                      &exitCode);
        QVERIFY2(exitCode == 0, log.constData());
        const QStringList debs = QDir(out_.path()).entryList({QStringLiteral("*.deb")});
        QCOMPARE(debs.size(), 1);
        deb_ = out_.filePath(debs.first());
        QVERIFY2(QRegularExpression(QStringLiteral("^qx914b_" QX914B_VERSION "_[a-z0-9]+\\.deb$"))
                     .match(debs.first())
                     .hasMatch(),
                 qPrintable(debs.first()));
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

private:
    QTemporaryDir out_;
    QString deb_;
};

QTEST_GUILESS_MAIN(PackageTest)
#include "tst_Package.moc"
