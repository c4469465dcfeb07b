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

// Result of one child process; exitCode stays -1 when the program did not start, did not finish in
// time, or crashed, so callers comparing it with 0 catch all three.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Waits up to 30 seconds for the start and 120 for the end; on either timeout the process is
// killed and reaped, and only err is set, with a line naming the program and Qt's error string.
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
    // After a crash exitCode() carries no meaning, so it is replaced by -1 while the captured
    // output is still kept for the failure message.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Searches PATH; an empty string means the tool is absent, which each caller turns into a failure
// or, for man, a skip.
QString Tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// An unreadable or missing file gives an empty string, which the callers' non-empty checks then
// report.
QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Whether a text names a program: "qx914b" as a word of its own, not as the
// start of "qx914b-cli".
bool Names(const QString &text, const QString &program)
{
    // The lookbehind and lookahead refuse a hyphen or word character on either side, so
    // "qx914b-cli" does not count as naming qx914b, while "qx914b(1)" does; escape keeps regex
    // characters in a name literal.
    return text.contains(QRegularExpression(QStringLiteral("(?<![-\\w])%1(?![-\\w])").arg(QRegularExpression::escape(program))));
}

// The long options a help text lists: "  -o, --output <FILE>" or "  --json".
QStringList HelpOptions(const QString &help)
{
    // Only lines indented by exactly two spaces count, so wrapped description lines are skipped; "
    // -o, --output <FILE>" captures "--output". Compiled once because the pattern is static.
    static const QRegularExpression option(QStringLiteral("^  (?:-\\w, )?(--[a-z][-a-z]*)"), QRegularExpression::MultilineOption);
    QStringList options;
    for (auto it = option.globalMatch(help); it.hasNext();)
        options << it.next().captured(1);
    return options;
}

// The troff lines between .nf and .fi of a page's EXAMPLES section, as the
// page shows them.
QStringList ExampleLines(const QString &troff)
{
    // examples is reset at every .SH line, so a later section ends the EXAMPLES span; the .nf and
    // .fi lines themselves are never collected.
    QStringList lines;
    bool examples = false;
    bool literal = false;
    // line is a copy, so the chained replacements turn "qx914b \-\-auto" into "qx914b --auto"
    // without touching troff; "\&" is dropped and "\e" becomes a backslash.
    for (QString line : troff.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral(".SH ")))
            examples = line == QStringLiteral(".SH EXAMPLES");
        else if (line == QStringLiteral(".nf"))
            literal = true;
        else if (line == QStringLiteral(".fi"))
            literal = false;
        else if (examples && literal)
            lines << line.replace(QStringLiteral("\\-"), QStringLiteral("-"))
                         .replace(QStringLiteral("\\&"), QString())
                         .replace(QStringLiteral("\\e"), QStringLiteral("\\"));
    }
    return lines;
}

}  // namespace

class InstallTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(prefix_.isValid());
        // If this install fails, QtTest skips every other slot, since they all read the prefix;
        // cmake's output is shown in the message.
        const Run install = RunProgram(QStringLiteral(QX_CMAKE),
                                       {QStringLiteral("--install"), QStringLiteral(QX_BINARY_DIR),
                                        QStringLiteral("--prefix"), prefix_.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.out + install.err));
    }

    void layout_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("program");
        // Each program gets two rows, its executable in bin and its gzipped manual page; the
        // command line program is listed only when the build has it.
        QStringList programs = {QStringLiteral("qx914b"), QStringLiteral("qx914b-virtual-radio")};
        if (QX_HAS_CLI)
            programs << QStringLiteral("qx914b-cli");
        programs << QStringLiteral("qx914b-station");
        for (const QString &program : programs) {
            QTest::newRow(qPrintable(program)) << "bin/" + program << true;
            QTest::newRow(qPrintable(program + " manual")) << "share/man/man1/" + program + ".1.gz" << false;
        }
        // Every help page is expected twice, once in the help folder and once under en/.
        for (const char *page : {"概述.htm", "文件.htm", "信道编辑.htm", "读频写频.htm", "调试.htm", "通讯端口.htm", "编程站.htm",
                                 "命令行.htm"}) {
            QTest::newRow(page) << QStringLiteral("share/qx914b/help/") + QString::fromUtf8(page) << false;
            QTest::newRow(qPrintable(QStringLiteral("en/") + QString::fromUtf8(page)))
                << QStringLiteral("share/qx914b/help/en/") + QString::fromUtf8(page) << false;
        }
        QTest::newRow("menu entry") << "share/applications/qx914b.desktop" << false;
        QTest::newRow("station's menu entry") << "share/applications/qx914b-station.desktop" << false;
        QTest::newRow("file type") << "share/mime/packages/qx914b.xml" << false;
        QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/qx914b.svg" << false;
        QTest::newRow("scalable file icon")
            << "share/icons/hicolor/scalable/mimetypes/application-x-qx914b-configuration.svg" << false;
        for (const char *document : {"README.md", "LICENSE", "README.Debian", "copyright", "changelog.gz",
                                     "docs/window.md", "docs/command-line.md", "docs/development.md"})
            QTest::newRow(document) << QStringLiteral("share/doc/qx914b/") + QString::fromLatin1(document) << false;
    }
    void layout()
    {
        QFETCH(QString, path);
        QFETCH(bool, program);
        const QFileInfo file(prefix_.filePath(path));
        QVERIFY2(file.isFile(), qPrintable(path + " is not installed"));
        QVERIFY(file.size() > 0);
        // Compared both ways: a program that is not executable and a data file that is executable
        // both fail.
        QCOMPARE(file.isExecutable(), program);
    }

    // Everything installed lies in the layout: a stray install (a library, a
    // test, a benchmark) would end up in the package too.
    void nothingOutsideTheLayout()
    {
        // Anchored at both ends over the path relative to the prefix; the size back-reference
        // accepts only square folders such as 48x48, never 48x32. Hidden files are listed too, so
        // a stray dotfile fails as well.
        const QRegularExpression allowed(QStringLiteral(
            "^(bin/qx914b(-virtual-radio|-cli|-station)?|share/qx914b/help/(en/)?[^/]+\\.htm"
            "|share/applications/qx914b(-station)?\\.desktop"
            "|share/icons/hicolor/(scalable/(apps/qx914b|mimetypes/application-x-qx914b-configuration)\\.svg"
            "|(?<size>\\d+)x\\k<size>/(apps/qx914b|mimetypes/application-x-qx914b-configuration)\\.png)"
            "|share/mime/packages/qx914b\\.xml"
            "|share/metainfo/[^/]+\\.metainfo\\.xml|share/man/man1/qx914b[-a-z]*\\.1\\.gz"
            "|share/doc/qx914b/(README\\.md|README\\.Debian|LICENSE|copyright|changelog\\.gz|docs/[-a-z]+\\.md))$"));
        QDirIterator it(prefix_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir(prefix_.path()).relativeFilePath(it.next());
            QVERIFY2(allowed.match(path).hasMatch(), qPrintable(path + " lies outside the install layout"));
        }
    }

    void iconSizes_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("size");
        // Two icons times eight sizes give sixteen rows.
        for (const char *icon : {"apps/qx914b", "mimetypes/application-x-qx914b-configuration"})
            for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
                QTest::addRow("%s %d", icon, size) << QString::fromLatin1(icon) << size;
    }
    void iconSizes()
    {
        QFETCH(QString, icon);
        QFETCH(int, size);
        // Both %1 markers take the size, so the path reads e.g. 48x48/apps/qx914b.png.
        const QImage image(prefix_.filePath(QStringLiteral("share/icons/hicolor/%1x%1/%2.png").arg(size).arg(icon)));
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        // The radio (or the page it is on) fills the middle; the corners stay transparent.
        QCOMPARE(qAlpha(image.pixel(0, size - 1)), 0);
        // A point at the horizontal middle, three quarters down, must be nearly opaque, e.g. (8,
        // 12) for the 16 pixel icon.
        QVERIFY(qAlpha(image.pixel(size / 2, size * 3 / 4)) > 200);
    }

    // Each scalable icon draws the same picture as its PNGs.
    void scalableIconMatchesThePngs_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::newRow("program") << "apps/qx914b";
        QTest::newRow("configuration file") << "mimetypes/application-x-qx914b-configuration";
    }
    void scalableIconMatchesThePngs()
    {
        QFETCH(QString, icon);
        QSvgRenderer svg(prefix_.filePath(QStringLiteral("share/icons/hicolor/scalable/%1.svg").arg(icon)));
        QVERIFY(svg.isValid());
        const QImage png(prefix_.filePath(QStringLiteral("share/icons/hicolor/256x256/%1.png").arg(icon)));
        // Drawn at the 256 pixel PNG's size, in the same premultiplied format as the converted
        // PNG, so channels compare directly; the painter's scope ends before pixels are read.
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
                // A pixel differs if any channel is off by more than 48; below 1% must differ, so
                // at 256x256 up to 654 of 65536 pixels may differ.
                if (qAbs(qRed(a) - qRed(b)) > 48 || qAbs(qGreen(a) - qGreen(b)) > 48 ||
                    qAbs(qBlue(a) - qBlue(b)) > 48 || qAbs(qAlpha(a) - qAlpha(b)) > 48)
                    ++differing;
            }
        // Edges may be smoothed differently; the shapes and colours agree.
        QVERIFY2(differing < expected.width() * expected.height() / 100,
                 qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    }

    // Every installed program answers --version with its name and the
    // version, and exits 0.
    void everyProgramTellsItsVersion_data()
    {
        QTest::addColumn<QString>("program");
        // Rows come from what bin really holds, so an unexpected program is tested too; the check
        // guards against an empty listing that would give no rows at all.
        const QStringList programs = QDir(prefix_.filePath(QStringLiteral("bin"))).entryList(QDir::Files);
        QVERIFY(programs.contains(QStringLiteral("qx914b-virtual-radio")));
        for (const QString &program : programs)
            QTest::newRow(qPrintable(program)) << program;
    }
    void everyProgramTellsItsVersion()
    {
        QFETCH(QString, program);
        const Run run = RunProgram(prefix_.filePath("bin/" + program), {QStringLiteral("--version")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The trimmed output must be exactly the program's file name, a space and the build's
        // version.
        QCOMPARE(run.out.trimmed(), program + QStringLiteral(" " QX914B_VERSION));
    }

    // The installed program looks for its help in its own prefix, not in the
    // build it came from.
    void installedProgramFindsItsHelp()
    {
        const Run run = RunProgram(prefix_.filePath(QStringLiteral("bin/qx914b")), {QStringLiteral("--help-folder")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The printed folder must lie inside the temporary prefix, not the build tree.
        QCOMPARE(run.out.trimmed(), prefix_.filePath(QStringLiteral("share/qx914b/help")));
    }

    void menuEntry()
    {
        const QString entry = prefix_.filePath(QStringLiteral("share/applications/qx914b.desktop"));
        const QString validator = Tool("desktop-file-validate");
        // A missing validator is a failure, not a skip.
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing (package desktop-file-utils)");
        const Run run = RunProgram(validator, {entry});
        QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
        // Not even a hint.
        QVERIFY2(run.out.isEmpty() && run.err.isEmpty(), qPrintable(run.out + run.err));

        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Lines must match whole, so a trailing space or a carriage return would break the checks
        // below.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // A file manager hands the entry the file that was double-clicked.
        for (const char *line : {"Name=QX-914B", "Exec=qx914b %f", "Icon=qx914b", "Type=Application",
                                 "MimeType=application/x-qx914b-configuration;", "Categories=Network;HamRadio;"})
            QVERIFY2(lines.contains(QString::fromLatin1(line)), line);
        QVERIFY(lines.contains(QStringLiteral("Name[zh_CN]=QX-914B对讲机编程软件")));
        QVERIFY(lines.contains(QStringLiteral("GenericName[zh_CN]=对讲机编程软件")));
    }

    void metainfo()
    {
        const QStringList files =
            QDir(prefix_.filePath(QStringLiteral("share/metainfo"))).entryList({QStringLiteral("*.metainfo.xml")});
        // Exactly one metainfo file may be installed.
        QCOMPARE(files.size(), 1);
        const QString path = prefix_.filePath("share/metainfo/" + files.first());
        const QString validator = Tool("appstreamcli");
        QVERIFY2(!validator.isEmpty(), "appstreamcli is missing (package appstream)");
        // Offline, the check of an address fails, so both pass only without
        // addresses that must be reached.
        for (const QStringList &options : {QStringList{QStringLiteral("--no-net")}, QStringList{}}) {
            const Run run = RunProgram(validator, QStringList{QStringLiteral("validate"), QStringLiteral("--pedantic")} +
                                                      options + QStringList{path});
            QVERIFY2(run.exitCode == 0, qPrintable(options.join(' ') + run.out + run.err));
        }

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
        // The first sign-off line in the changelog belongs to its top entry; the capture is its "d
        // Mon yyyy" part.
        const QRegularExpression signOff(QStringLiteral("\\n -- [^\\n]*>  \\w{3}, (\\d{1,2} \\w{3} \\d{4})"));
        const QRegularExpressionMatch entry = signOff.match(history);
        QVERIFY(entry.hasMatch());
        // The C locale parses English month abbreviations whatever the system's locale; the
        // release date is then written as yyyy-MM-dd.
        const QDate date = QLocale::c().toDate(entry.captured(1), QStringLiteral("d MMM yyyy"));
        QVERIFY(date.isValid());
        QVERIFY2(text.contains(QStringLiteral("<release version=\"" QX914B_VERSION "\" date=\"%1\"/>")
                                   .arg(date.toString(Qt::ISODate))),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("<launchable type=\"desktop-id\">qx914b.desktop</launchable>")));
        // Software centres learn which files the program opens.
        QVERIFY(text.contains(QStringLiteral("<mediatype>application/x-qx914b-configuration</mediatype>")));
    }

    // Every installed manual page renders without warnings, has the sections
    // a reader looks for, shows each example on a line of its own, names the
    // other programs under SEE ALSO and lists every option the program's
    // --help names; the command line's page lists each command's options in
    // that command's own subsection.
    void manualPages_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("alsoMentions");
        // Pages for user-facing programs add ENVIRONMENT and FILES; COMMANDS, given only to the
        // command line program, turns on the subsection checks.
        const QStringList common = {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "EXAMPLES", "SEE ALSO"};
        const QStringList user = common + QStringList{"ENVIRONMENT", "FILES"};
        QMap<QString, std::pair<QStringList, QStringList>> expected = {
            {"qx914b", {user, {"dialout", "QX914B_COM1", "AlignmentLogin.ini", "qx914b dealer.zlt"}}},
            {"qx914b-virtual-radio", {common, {"QX914B_COM1=/tmp/qx914b-radio"}}},
            {"qx914b-cli", {user + QStringList{"COMMANDS"}, {"dialout", "QX914B_COM1", "Zelto.dat", "XDG_CONFIG_HOME"}}},
            {"qx914b-station", {user, {"dialout", "QX914B_COM1", "qx914b-station --auto --journal"}}},
        };
        const QStringList pages = QDir(prefix_.filePath(QStringLiteral("share/man/man1"))).entryList(QDir::Files);
        // Together with the check below, every page belongs to a known program and their count
        // matches the installed programs.
        QCOMPARE(pages.size(), QDir(prefix_.filePath(QStringLiteral("bin"))).entryList(QDir::Files).size());
        for (const QString &page : pages) {
            // "qx914b-cli.1.gz" gives "qx914b-cli".
            const QString program = page.chopped(int(qstrlen(".1.gz")));
            QVERIFY2(expected.contains(program), qPrintable(page));
            QTest::newRow(qPrintable(program)) << program << expected[program].first << expected[program].second;
        }
    }
    void manualPages()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, alsoMentions);
        const QString man = Tool("man");
        if (man.isEmpty())
            QSKIP("man is not installed");
        const QString path = prefix_.filePath("share/man/man1/" + program + ".1.gz");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The C locale keeps headings untranslated, and the 200 column width keeps example and
        // usage lines from wrapping, so they can be matched as whole lines.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
        // With --warnings any rendering complaint reaches stderr, which must stay empty.
        const Run page = RunProgram(man, {QStringLiteral("--warnings"), QStringLiteral("-l"), path}, environment);
        QVERIFY2(page.exitCode == 0, qPrintable(page.err));
        QVERIFY2(page.err.isEmpty(), qPrintable(page.err));
        QVERIFY(page.out.contains(QStringLiteral(QX914B_VERSION)));
        // man indents body text, so example and synopsis lines are compared after trimming, while
        // headings use the untrimmed lines to prove they start at the margin.
        const QStringList lines = page.out.split(QLatin1Char('\n'));
        QStringList trimmed;
        for (const QString &line : lines)
            trimmed << line.trimmed();

        // Section headings stand alone at the left margin.
        for (const QString &heading : headings)
            QVERIFY2(lines.contains(heading), qPrintable(heading + " is missing"));

        // Each example line of the page's source is a line of the page as shown.
        const Run source = RunProgram(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
        QCOMPARE(source.exitCode, 0);
        const QStringList examples = ExampleLines(source.out);
        QVERIFY(!examples.isEmpty());
        for (const QString &example : examples)
            QVERIFY2(trimmed.contains(example.trimmed()), qPrintable(example + " does not stand on its own line"));

        // SEE ALSO names every other installed program.
        const qsizetype seeAlso = lines.indexOf(QStringLiteral("SEE ALSO"));
        const QString seeAlsoText = lines.mid(seeAlso).join(QLatin1Char('\n'));
        for (const QString &other : QDir(prefix_.filePath(QStringLiteral("bin"))).entryList(QDir::Files))
            if (other != program)
                QVERIFY2(seeAlsoText.contains(other + QStringLiteral("(1)")), qPrintable(other));

        // Every long option named by the program's own --help must appear somewhere in the page.
        const Run help = RunProgram(prefix_.filePath("bin/" + program), {QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        const QStringList options = HelpOptions(help.out);
        QVERIFY(!options.isEmpty());
        for (const QString &name : options)
            QVERIFY2(page.out.contains(name), qPrintable(name + " is missing from the manual page"));
        for (const QString &text : alsoMentions)
            QVERIFY2(page.out.contains(text), qPrintable(text));

        // A program with commands: one SYNOPSIS line per command, and each
        // command's subsection (under COMMANDS, indented by three) lists that
        // command's options.
        if (!headings.contains(QStringLiteral("COMMANDS")))
            return;
        const qsizetype synopsis = lines.indexOf(QStringLiteral("SYNOPSIS"));
        const qsizetype description = lines.indexOf(QStringLiteral("DESCRIPTION"));
        // Matches trimmed SYNOPSIS lines such as "qx914b-cli read --port ..." and captures "read";
        // lines without a lowercase word after the program name are skipped.
        const QRegularExpression commandLine(QStringLiteral("^%1 ([a-z][-a-z]*)( |$)").arg(program));
        QStringList commands;
        for (qsizetype i = synopsis + 1; i < description; ++i)
            if (const auto match = commandLine.match(trimmed.at(i)); match.hasMatch())
                commands << match.captured(1);
        // At least nine commands must be found, so an unrecognised SYNOPSIS layout is reported
        // rather than passing with no commands checked.
        QVERIFY2(commands.size() >= 9, qPrintable(commands.join(' ')));
        const qsizetype commandsAt = lines.indexOf(QStringLiteral("COMMANDS"));
        for (const QString &command : commands) {
            // A command's heading is the command indented by exactly three spaces, searched only
            // from COMMANDS on; -1 from a missing heading fails the next check.
            const qsizetype start = lines.indexOf(QStringLiteral("   ") + command, commandsAt);
            QVERIFY2(start > commandsAt, qPrintable(command + " has no subsection"));
            qsizetype end = start + 1;
            // The subsection runs until a line starting at column 0 or 3, the next section or
            // command heading; blank and deeper-indented lines stay inside it.
            while (end < lines.size() && !lines.at(end).contains(QRegularExpression(QStringLiteral("^(   )?\\S"))))
                ++end;
            const QString subsection = lines.mid(start, end - start).join(QLatin1Char('\n'));
            QVERIFY2(subsection.contains(program + QLatin1Char(' ') + command), qPrintable(command + ": no usage line"));
            // Each command's own --help must list --help itself, and every option it lists must
            // appear in that command's subsection.
            const Run own = RunProgram(prefix_.filePath("bin/" + program), {command, QStringLiteral("--help")});
            QCOMPARE(own.exitCode, 0);
            const QStringList ownOptions = HelpOptions(own.out);
            QVERIFY(ownOptions.contains(QStringLiteral("--help")));
            for (const QString &name : ownOptions)
                QVERIFY2(subsection.contains(name), qPrintable(command + " " + name + " is missing from its subsection"));
        }
    }

    // Every text that describes what the package installs names every
    // installed program, and says the window is Chinese, or English on request.
    void descriptiveTextsNameEveryProgram_data()
    {
        QTest::addColumn<QString>("text");
        const QString readme = ReadText(prefix_.filePath(QStringLiteral("share/doc/qx914b/README.md")));
        const qsizetype install = readme.indexOf(QStringLiteral("\n## Install\n"));
        QVERIFY(install > 0);
        const qsizetype next = readme.indexOf(QStringLiteral("\n## "), install + 1);
        // The README is cut from its Install heading to the next second-level heading.
        QTest::newRow("README, Install") << readme.mid(install, next - install);
        QTest::newRow("README.Debian") << ReadText(prefix_.filePath(QStringLiteral("share/doc/qx914b/README.Debian")));
        const QString metainfo = prefix_.filePath(QStringLiteral("share/metainfo"));
        for (const QString &file : QDir(metainfo).entryList({QStringLiteral("*.metainfo.xml")})) {
            const QString text = ReadText(metainfo + QLatin1Char('/') + file);
            // Only the text from <description> up to </description> is checked.
            QTest::newRow("AppStream description")
                << text.mid(text.indexOf(QStringLiteral("<description>")),
                            text.indexOf(QStringLiteral("</description>")) - text.indexOf(QStringLiteral("<description>")));
        }
        for (const QString &page : QDir(prefix_.filePath(QStringLiteral("share/man/man1"))).entryList(QDir::Files)) {
            const Run source = RunProgram(QStringLiteral("gzip"), {QStringLiteral("-dc"), prefix_.filePath("share/man/man1/" + page)});
            // The page's words without troff's fonts and escapes.
            QTest::newRow(qPrintable("manual page " + page))
                << QString(source.out)
                       .remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")))
                       .replace(QStringLiteral("\\-"), QStringLiteral("-"));
        }
    }
    void descriptiveTextsNameEveryProgram()
    {
        QFETCH(QString, text);
        QVERIFY(!text.isEmpty());
        for (const QString &program : QDir(prefix_.filePath(QStringLiteral("bin"))).entryList(QDir::Files))
            QVERIFY2(Names(text, program), qPrintable(program + " is not named"));
        QVERIFY(text.contains(QStringLiteral("Chinese")));
        QVERIFY(text.contains(QStringLiteral("English")));
        // Mentioning both languages is not enough: this phrase would describe a Chinese-only
        // window.
        QVERIFY2(!text.contains(QStringLiteral("user interface is Chinese")), "the interface is not only Chinese");
    }

private:
    // Created with the test object and removed with it, so the install lasts for every slot and is
    // gone when the run ends.
    QTemporaryDir prefix_;
};

QTEST_MAIN(InstallTest)
#include "tst_Install.moc"
