#include "base/Version.h"

#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

// This build installed into a temporary prefix with `cmake --install
// --prefix`, the way a package or a user installs it: the layout, the
// installed programs, the menu entry, the metainfo and the manual pages.

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run RunProgram(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    if (!process.waitForStarted(30000) || !process.waitForFinished(120000)) {
        run.err = QStringLiteral("%1 did not run: %2").arg(program, process.errorString());
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString Tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

}  // namespace

class InstallTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(prefix_.isValid());
        const Run install = RunProgram(QStringLiteral(QX_CMAKE),
                                       {QStringLiteral("--install"), QStringLiteral(QX_BINARY_DIR),
                                        QStringLiteral("--prefix"), prefix_.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.out + install.err));
    }

    void layout_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("program");
        QStringList programs = {QStringLiteral("qx914b"), QStringLiteral("qx914b-virtual-radio")};
        if (QX_HAS_CLI)
            programs << QStringLiteral("qx914b-cli");
        for (const QString &program : programs) {
            QTest::newRow(qPrintable(program)) << "bin/" + program << true;
            QTest::newRow(qPrintable(program + " manual")) << "share/man/man1/" + program + ".1.gz" << false;
        }
        for (const char *page : {"概述.htm", "文件.htm", "信道编辑.htm", "读频写频.htm", "调试.htm", "通讯端口.htm"})
            QTest::newRow(page) << QStringLiteral("share/qx914b/help/") + QString::fromUtf8(page) << false;
        QTest::newRow("menu entry") << "share/applications/qx914b.desktop" << false;
        QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/qx914b.svg" << false;
        for (const char *document : {"README.md", "LICENSE", "README.Debian", "copyright", "changelog.gz"})
            QTest::newRow(document) << QStringLiteral("share/doc/qx914b/") + QString::fromLatin1(document) << false;
    }
    void layout()
    {
        QFETCH(QString, path);
        QFETCH(bool, program);
        const QFileInfo file(prefix_.filePath(path));
        QVERIFY2(file.isFile(), qPrintable(path + " is not installed"));
        QVERIFY(file.size() > 0);
        QCOMPARE(file.isExecutable(), program);
    }

    // Everything installed lies in the layout: a stray install (a library, a
    // test, a benchmark) would end up in the package too.
    void nothingOutsideTheLayout()
    {
        const QRegularExpression allowed(QStringLiteral(
            "^(bin/qx914b(-virtual-radio|-cli)?|share/qx914b/help/[^/]+\\.htm|share/applications/qx914b\\.desktop"
            "|share/icons/hicolor/(scalable/apps/qx914b\\.svg|(?<size>\\d+)x\\k<size>/apps/qx914b\\.png)"
            "|share/metainfo/[^/]+\\.metainfo\\.xml|share/man/man1/qx914b[-a-z]*\\.1\\.gz"
            "|share/doc/qx914b/(README\\.md|README\\.Debian|LICENSE|copyright|changelog\\.gz))$"));
        QDirIterator it(prefix_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir(prefix_.path()).relativeFilePath(it.next());
            QVERIFY2(allowed.match(path).hasMatch(), qPrintable(path + " lies outside the install layout"));
        }
    }

    void iconSizes_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void iconSizes()
    {
        QFETCH(int, size);
        const QImage icon(prefix_.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/qx914b.png").arg(size)));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        // The radio fills the middle; the corners stay transparent.
        QCOMPARE(qAlpha(icon.pixel(0, size - 1)), 0);
        QVERIFY(qAlpha(icon.pixel(size / 2, size * 3 / 4)) > 200);
    }

    // The scalable icon draws the same radio as the PNGs.
    void scalableIconMatchesThePngs()
    {
        QSvgRenderer svg(prefix_.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/qx914b.svg")));
        QVERIFY(svg.isValid());
        const QImage png(prefix_.filePath(QStringLiteral("share/icons/hicolor/256x256/apps/qx914b.png")));
        QImage rendered(png.size(), QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::transparent);
        {
            QPainter painter(&rendered);
            svg.render(&painter);
        }
        const QImage expected = png.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int differing = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = expected.pixel(x, y);
                const QRgb b = rendered.pixel(x, y);
                if (qAbs(qRed(a) - qRed(b)) > 48 || qAbs(qGreen(a) - qGreen(b)) > 48 ||
                    qAbs(qBlue(a) - qBlue(b)) > 48 || qAbs(qAlpha(a) - qAlpha(b)) > 48)
                    ++differing;
            }
        // Edges may be smoothed differently; the shapes and colours agree.
        QVERIFY2(differing < expected.width() * expected.height() / 100,
                 qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    }

    void installedProgramsRun_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        const QString version = QStringLiteral(QX914B_VERSION);
        QTest::newRow("qx914b --version") << "qx914b" << QStringList{"--version"} << "qx914b " + version;
        if (QX_HAS_CLI)
            QTest::newRow("qx914b-cli --version") << "qx914b-cli" << QStringList{"--version"} << version;
        QTest::newRow("qx914b-virtual-radio --help") << "qx914b-virtual-radio" << QStringList{"--help"} << "--link";
    }
    void installedProgramsRun()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const Run run = RunProgram(prefix_.filePath("bin/" + program), arguments);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY2(run.out.contains(expected), qPrintable(run.out));
    }

    // The installed program looks for its help in its own prefix, not in the
    // build it came from.
    void installedProgramFindsItsHelp()
    {
        const Run run = RunProgram(prefix_.filePath(QStringLiteral("bin/qx914b")), {QStringLiteral("--help-folder")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.out.trimmed(), prefix_.filePath(QStringLiteral("share/qx914b/help")));
    }

    void menuEntry()
    {
        const QString entry = prefix_.filePath(QStringLiteral("share/applications/qx914b.desktop"));
        const QString validator = Tool("desktop-file-validate");
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing (package desktop-file-utils)");
        const Run run = RunProgram(validator, {entry});
        QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
        QVERIFY2(!run.out.contains(QStringLiteral("error")) && !run.out.contains(QStringLiteral("warning")),
                 qPrintable(run.out));

        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const char *line : {"Name=QX-914B", "Exec=qx914b", "Icon=qx914b", "Type=Application"})
            QVERIFY2(lines.contains(QString::fromLatin1(line)), line);
        QVERIFY(lines.contains(QStringLiteral("GenericName[zh_CN]=对讲机编程软件")));
    }

    void metainfo()
    {
        const QStringList files =
            QDir(prefix_.filePath(QStringLiteral("share/metainfo"))).entryList({QStringLiteral("*.metainfo.xml")});
        QCOMPARE(files.size(), 1);
        const QString path = prefix_.filePath("share/metainfo/" + files.first());
        const QString validator = Tool("appstreamcli");
        QVERIFY2(!validator.isEmpty(), "appstreamcli is missing (package appstream)");
        const Run run = RunProgram(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"), path});
        QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The file is named after the component's id, as AppStream asks.
        QVERIFY(text.contains("<id>" + files.first().chopped(int(qstrlen(".metainfo.xml"))) + "</id>"));
        // The release is this version, on the date of its changelog entry.
        QFile changelog(QStringLiteral(QX_SOURCE_DIR "/data/changelog"));
        QVERIFY(changelog.open(QIODevice::ReadOnly));
        const QString history = QString::fromUtf8(changelog.readAll());
        QVERIFY2(history.startsWith(QStringLiteral("qx914b (" QX914B_VERSION ") ")),
                 "the changelog's top entry is not this version");
        const QRegularExpression signOff(QStringLiteral("\\n -- [^\\n]*>  \\w{3}, (\\d{1,2} \\w{3} \\d{4})"));
        const QRegularExpressionMatch entry = signOff.match(history);
        QVERIFY(entry.hasMatch());
        const QDate date = QLocale::c().toDate(entry.captured(1), QStringLiteral("d MMM yyyy"));
        QVERIFY(date.isValid());
        QVERIFY2(text.contains(QStringLiteral("<release version=\"" QX914B_VERSION "\" date=\"%1\"/>")
                                   .arg(date.toString(Qt::ISODate))),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("<launchable type=\"desktop-id\">qx914b.desktop</launchable>")));
        // Every screenshot is one of the pictures in docs/.
        const QRegularExpression image(QStringLiteral("<image>[^<]*/([^/<]+)</image>"));
        int screenshots = 0;
        for (auto it = image.globalMatch(text); it.hasNext(); ++screenshots) {
            const QString name = it.next().captured(1);
            QVERIFY2(QFileInfo::exists(QStringLiteral(QX_SOURCE_DIR "/docs/") + name), qPrintable(name));
        }
        QVERIFY(screenshots > 0);
    }

    // Each manual page renders without warnings and lists every option the
    // installed program's --help names: the pages are made from those texts.
    void manualPages_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("alsoMentions");
        QTest::newRow("qx914b") << "qx914b" << QStringList{"dialout", "QX914B_COM1", "AlignmentLogin.ini"};
        QTest::newRow("qx914b-virtual-radio") << "qx914b-virtual-radio" << QStringList{"QX914B_COM1=/tmp/qx914b-radio"};
        if (QX_HAS_CLI)
            QTest::newRow("qx914b-cli") << "qx914b-cli" << QStringList{"dialout"};
    }
    void manualPages()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, alsoMentions);
        const QString man = Tool("man");
        if (man.isEmpty())
            QSKIP("man is not installed");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
        const Run page = RunProgram(
            man, {QStringLiteral("--warnings"), QStringLiteral("-l"), prefix_.filePath("share/man/man1/" + program + ".1.gz")},
            environment);
        QVERIFY2(page.exitCode == 0, qPrintable(page.err));
        QVERIFY2(page.err.isEmpty(), qPrintable(page.err));
        QVERIFY(page.out.contains(QStringLiteral(QX914B_VERSION)));

        const Run help = RunProgram(prefix_.filePath("bin/" + program), {QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        const QRegularExpression option(QStringLiteral("^\\s+(?:-\\w, )?(--[a-z][-a-z]*)"),
                                        QRegularExpression::MultilineOption);
        int options = 0;
        for (auto it = option.globalMatch(help.out); it.hasNext(); ++options) {
            const QString name = it.next().captured(1);
            QVERIFY2(page.out.contains(name), qPrintable(name + " is missing from the manual page"));
        }
        QVERIFY(options > 0);
        for (const QString &text : alsoMentions)
            QVERIFY2(page.out.contains(text), qPrintable(text));
    }

private:
    QTemporaryDir prefix_;
};

QTEST_MAIN(InstallTest)
#include "tst_Install.moc"
