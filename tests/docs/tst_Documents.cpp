// The documents agree with the programs and with themselves: every link of
// the README and of docs/ leads to a file and a heading that are there, every
// help page has its English twin and is reached from the overview, every
// option that a manual page, the README, docs/ or a help page gives one of
// the programs is an option that program's --help lists, and the command
// that gives a user the serial ports is the same everywhere the programs and
// the documents give it.

#include "base/SystemErrors.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QString kSource = QStringLiteral(QX_SOURCE_DIR);
const QString kBinary = QStringLiteral(QX_BINARY_DIR);

QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A program's output, its help in English whatever language is kept.
QString Output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The markdown documents: the README and docs/*.md.
QStringList MarkdownFiles()
{
    QStringList files{kSource + QStringLiteral("/README.md")};
    for (const QString &name : QDir(kSource + QStringLiteral("/docs")).entryList({QStringLiteral("*.md")}, QDir::Files))
        files << kSource + QStringLiteral("/docs/") + name;
    return files;
}

// A markdown text without its fenced blocks (the lines keep their places, so
// that line numbers stay right), and the lines of its shell blocks.
struct Markdown {
    QString prose;
    QStringList shellLines;  // continuation lines joined
};

Markdown SplitMarkdown(const QString &text)
{
    Markdown markdown;
    QStringList prose;
    bool fenced = false;
    bool shell = false;
    QString pending;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("```"))) {
            fenced = !fenced;
            shell = fenced && (line.mid(3).trimmed() == QStringLiteral("sh") || line.mid(3).trimmed() == QStringLiteral("bash"));
            prose << QString();
            continue;
        }
        if (!fenced) {
            prose << line;
            continue;
        }
        prose << QString();
        if (!shell)
            continue;
        pending += line;
        if (pending.endsWith(QLatin1Char('\\'))) {
            pending.chop(1);
            continue;
        }
        markdown.shellLines << pending;
        pending.clear();
    }
    markdown.prose = prose.join(QLatin1Char('\n'));
    return markdown;
}

// The anchors GitHub gives a document's headings: lower case, punctuation
// dropped, blanks as hyphens.
QSet<QString> Anchors(const QString &prose)
{
    static const QRegularExpression heading(QStringLiteral("^#{1,6} +(.+?) *$"), QRegularExpression::MultilineOption);
    static const QRegularExpression dropped(QStringLiteral("[^\\p{L}\\p{N} _-]"));
    QSet<QString> anchors;
    for (auto it = heading.globalMatch(prose); it.hasNext();)
        anchors << it.next().captured(1).toLower().remove(dropped).replace(QLatin1Char(' '), QLatin1Char('-'));
    return anchors;
}

// ------------------------------------------------------------ the options

// The options of a program's help: the terms of its lists' entries (two
// blanks in, a dash first), and every option of its usage lines.
QSet<QString> HelpOptions(const QString &help)
{
    static const QRegularExpression entry(QStringLiteral("^  (-\\S.*?)(?: {2,}|$)"), QRegularExpression::MultilineOption);
    static const QRegularExpression usage(QStringLiteral("^Usage:.*$"), QRegularExpression::MultilineOption);
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[A-Za-z][\\w-]*"));
    QSet<QString> options;
    QStringList terms;
    for (auto it = entry.globalMatch(help); it.hasNext();)
        terms << it.next().captured(1);
    for (auto it = usage.globalMatch(help); it.hasNext();)
        terms << it.next().captured(0);
    for (const QString &term : terms)
        for (auto it = option.globalMatch(term); it.hasNext();)
            options << it.next().captured(0);
    return options;
}

struct Programs {
    QMap<QString, QSet<QString>> options;            // program: its options
    QMap<QString, QSet<QString>> commandOptions;     // qx914b-cli's commands: their options
    QSet<QString> all;                               // every option of every program and command
};

const Programs &ProgramOptions()
{
    static const Programs programs = [] {
        Programs p;
        const QMap<QString, QString> paths = {
            {QStringLiteral("qx914b"), kBinary + QStringLiteral("/qx914b")},
            {QStringLiteral("qx914b-station"), kBinary + QStringLiteral("/qx914b-station")},
            {QStringLiteral("qx914b-cli"), kBinary + QStringLiteral("/qx914b-cli")},
            {QStringLiteral("qx914b-virtual-radio"), kBinary + QStringLiteral("/tools/qx914b-virtual-radio")},
        };
        for (auto it = paths.cbegin(); it != paths.cend(); ++it)
            p.options[it.key()] = HelpOptions(Output(it.value(), {QStringLiteral("--help")}));
        // The command line's commands, each with its own help.
        const QString help = Output(paths.value(QStringLiteral("qx914b-cli")), {QStringLiteral("--help")});
        const QString commands = help.section(QStringLiteral("\nCommands:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
        static const QRegularExpression command(QStringLiteral("^  ([a-z][-a-z]*) "), QRegularExpression::MultilineOption);
        for (auto it = command.globalMatch(commands); it.hasNext();) {
            const QString name = it.next().captured(1);
            p.commandOptions[name] = HelpOptions(Output(paths.value(QStringLiteral("qx914b-cli")), {name, QStringLiteral("--help")}));
        }
        // ./run.sh takes the window's options and its own.
        p.options[QStringLiteral("run.sh")] = p.options.value(QStringLiteral("qx914b")) + QSet<QString>{QStringLiteral("--virtual-radio")};
        for (const QSet<QString> &set : std::as_const(p.options))
            p.all += set;
        for (const QSet<QString> &set : std::as_const(p.commandOptions))
            p.all += set;
        return p;
    }();
    return programs;
}

// A program of ours where a command names one ("build/qx914b-cli",
// "./run.sh", "qx914b-station(1)"), not a file named after one
// ("qx914b.ini", "/tmp/qx914b-radio", "~/.config/qx914b/").
const QRegularExpression kProgram(QStringLiteral(
    "(?<![\\w.~-])(?:\\./|build/(?:tools/)?|/usr/bin/)?(qx914b-virtual-radio|qx914b-station|qx914b-cli|qx914b|run\\.sh)"
    "(?![\\w./-])"));
const QRegularExpression kOption(QStringLiteral("(?<![\\w-])--[A-Za-z][\\w-]*"));
// What ends a program's words: a shell's separators, a closing parenthesis,
// the end of a clause.
const QRegularExpression kClauseEnd(QStringLiteral("\\)|;| && | \\| |&(?=\\s|$)|\\. |, "));

// One place where an option is given: where it was found, the option, and
// whose it must be.
struct OptionUse {
    QString where;
    QString option;
    QString program;  // empty: any program's
    QString command;  // qx914b-cli's command, when one was named
};

// The options a piece of text gives, each with the program it belongs to:
// the program named before it in the same clause; else `owner` when the
// clause starts with an option or, for a manual page, always; a clause that
// starts with another program's name ("cmake --build") gives nothing.
void CollectOptions(const QString &text, const QString &where, const QString &owner, bool ownerOwnsProse,
                    QList<OptionUse> &uses)
{
    static const QRegularExpression assignment(QStringLiteral("^[A-Z_][A-Z0-9_]*=\\S*\\s+"));
    qsizetype start = 0;
    while (start <= text.size()) {
        const QRegularExpressionMatch end = kClauseEnd.match(text, start);
        const qsizetype stop = end.hasMatch() ? end.capturedStart() : text.size();
        QString clause = text.mid(start, stop - start).trimmed();
        start = end.hasMatch() ? end.capturedEnd() : text.size() + 1;
        while (assignment.match(clause).hasMatch())
            clause.remove(0, assignment.match(clause).capturedLength());
        if (clause.isEmpty())
            continue;
        bool skipping = false;
        QString program;
        QString command;
        // "write [--port P]..." in the command line's table.
        const QString first = clause.section(QLatin1Char(' '), 0, 0);
        if (ownerOwnsProse || clause.startsWith(QLatin1Char('-'))) {
            program = owner;
        } else if (ProgramOptions().commandOptions.contains(first)) {
            program = QStringLiteral("qx914b-cli");
            command = first;
        } else if (!kProgram.match(clause).hasMatch() || kProgram.match(clause).capturedStart() != 0) {
            skipping = true;
        }
        qsizetype at = 0;
        while (at < clause.size()) {
            const QRegularExpressionMatch name = kProgram.match(clause, at);
            const QRegularExpressionMatch option = kOption.match(clause, at);
            if (name.hasMatch() && (!option.hasMatch() || name.capturedStart() < option.capturedStart())) {
                program = name.captured(1);
                skipping = false;
                command = clause.mid(name.capturedEnd()).trimmed().section(QLatin1Char(' '), 0, 0);
                if (!ProgramOptions().commandOptions.contains(command) || program != QStringLiteral("qx914b-cli"))
                    command.clear();
                at = name.capturedEnd();
                continue;
            }
            if (!option.hasMatch())
                break;
            if (!skipping)
                uses.append({where, option.captured(0), program, command});
            at = option.capturedEnd();
        }
    }
}

}  // namespace

class DocumentsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every relative link and picture of the README and of docs/ leads to a
    // file that is there, and a link with an anchor to a heading there.
    void linksLeadSomewhere_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("target");
        static const QRegularExpression link(QStringLiteral("!?\\[[^\\]]*\\]\\(([^)\\s]+)\\)"));
        for (const QString &file : MarkdownFiles()) {
            const QString prose = SplitMarkdown(ReadText(file)).prose;
            QVERIFY2(!prose.isEmpty(), qPrintable(file));
            for (auto it = link.globalMatch(prose); it.hasNext();) {
                const QString target = it.next().captured(1);
                if (target.contains(QStringLiteral("://")) || target.startsWith(QStringLiteral("mailto:")))
                    continue;
                QTest::addRow("%s -> %s", qPrintable(QDir(kSource).relativeFilePath(file)), qPrintable(target))
                    << file << target;
            }
        }
    }
    void linksLeadSomewhere()
    {
        QFETCH(QString, from);
        QFETCH(QString, target);
        const QString path = target.section(QLatin1Char('#'), 0, 0);
        const QString anchor = target.section(QLatin1Char('#'), 1);
        const QString file = path.isEmpty() ? from : QFileInfo(from).dir().filePath(path);
        QVERIFY2(QFileInfo::exists(file), qPrintable(file + " is not there"));
        if (!anchor.isEmpty())
            QVERIFY2(Anchors(SplitMarkdown(ReadText(file)).prose).contains(anchor),
                     qPrintable(QFileInfo(file).fileName() + " has no heading #" + anchor));
    }

    // Each help page has its English twin under the same name, is reached
    // from the overview, and links only to pages that are there.
    void helpPagesComeInPairs()
    {
        const QDir chinese(kSource + QStringLiteral("/help"));
        const QDir english(kSource + QStringLiteral("/help/en"));
        const QStringList pages = chinese.entryList({QStringLiteral("*.htm")}, QDir::Files);
        QCOMPARE(english.entryList({QStringLiteral("*.htm")}, QDir::Files), pages);
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        for (const QDir &folder : {chinese, english}) {
            const QString overview = ReadText(folder.filePath(QStringLiteral("概述.htm")));
            for (const QString &page : pages) {
                if (page != QStringLiteral("概述.htm"))
                    QVERIFY2(overview.contains(QStringLiteral("href=\"%1\"").arg(page)),
                             qPrintable(folder.path() + ": the overview does not lead to " + page));
                const QString text = ReadText(folder.filePath(page));
                for (auto it = href.globalMatch(text); it.hasNext();) {
                    const QString target = it.next().captured(1);
                    QVERIFY2(QFileInfo::exists(folder.filePath(target)), qPrintable(page + " -> " + target));
                }
            }
        }
    }

    // Every option given to one of the programs, in a manual page (the
    // sections written by hand included), in a shell block or a code span of
    // the README or of docs/, or in a help page's code, is one that program
    // (or the command named) lists in its --help.
    void optionsAreThePrograms_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("command");
        const Programs &programs = ProgramOptions();
        for (const QString &program : programs.options.keys())
            if (program != QStringLiteral("run.sh"))
                QVERIFY2(programs.options.value(program).contains(QStringLiteral("--help")), qPrintable(program));
        QVERIFY(programs.commandOptions.size() >= 9);
        QList<OptionUse> uses;

        // The manual pages as the build made them.
        const QString pages = kBinary + QStringLiteral("/data/man");
        const QStringList made = QDir(pages).entryList({QStringLiteral("*.1.gz")}, QDir::Files);
        QCOMPARE(made.size(), 4);
        static const QRegularExpression fonts(QStringLiteral("\\\\f[BIRP]"));
        for (const QString &page : made) {
            const QString program = page.chopped(int(qstrlen(".1.gz")));
            QProcess gzip;
            gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), pages + QLatin1Char('/') + page});
            QVERIFY(gzip.waitForFinished(30000));
            const QString troff = QString::fromUtf8(gzip.readAllStandardOutput())
                                      .remove(fonts)
                                      .replace(QStringLiteral("\\-"), QStringLiteral("-"))
                                      .replace(QStringLiteral("\\e"), QStringLiteral("\\"));
            QVERIFY2(!troff.isEmpty(), qPrintable(page));
            for (const QString &line : troff.split(QLatin1Char('\n')))
                CollectOptions(line, page, program, true, uses);
        }

        // The README and docs/: shell blocks line by line, code spans.
        static const QRegularExpression span(QStringLiteral("`([^`]+)`"));
        for (const QString &file : MarkdownFiles()) {
            const Markdown markdown = SplitMarkdown(ReadText(file));
            const QString name = QDir(kSource).relativeFilePath(file);
            for (const QString &line : markdown.shellLines)
                CollectOptions(line.section(QStringLiteral(" #"), 0, 0), name, {}, false, uses);
            for (auto it = span.globalMatch(markdown.prose); it.hasNext();)
                CollectOptions(it.next().captured(1).simplified(), name, {}, false, uses);
        }

        // The help pages' code and examples.
        static const QRegularExpression code(QStringLiteral("<(code|pre)>(.*?)</\\1>"),
                                             QRegularExpression::DotMatchesEverythingOption);
        QDirIterator help(kSource + QStringLiteral("/help"), {QStringLiteral("*.htm")}, QDir::Files,
                          QDirIterator::Subdirectories);
        while (help.hasNext()) {
            const QString file = help.next();
            const QString name = QDir(kSource).relativeFilePath(file);
            for (auto it = code.globalMatch(ReadText(file)); it.hasNext();)
                for (const QString &line : it.next().captured(2).replace(QStringLiteral("&amp;"), QStringLiteral("&")).split(QLatin1Char('\n')))
                    CollectOptions(line, name, {}, false, uses);
        }

        QVERIFY(uses.size() > 100);
        QSet<QString> seen;
        for (const OptionUse &use : std::as_const(uses)) {
            const QString row = QStringLiteral("%1: %2 %3 %4").arg(use.where, use.program, use.command, use.option).simplified();
            if (!seen.contains(row)) {
                seen << row;
                QTest::newRow(qPrintable(row)) << use.where << use.option << use.program << use.command;
            }
        }
    }
    void optionsAreThePrograms()
    {
        QFETCH(QString, option);
        QFETCH(QString, program);
        QFETCH(QString, command);
        const Programs &programs = ProgramOptions();
        QSet<QString> known;
        if (program.isEmpty())
            known = programs.all;
        else if (program == QStringLiteral("qx914b-cli") && !command.isEmpty())
            known = programs.commandOptions.value(command) + programs.options.value(program);
        else if (program == QStringLiteral("qx914b-cli"))
            for (const QSet<QString> &set : programs.commandOptions)
                known += set;
        known += programs.options.value(program);
        QVERIFY2(known.contains(option), qPrintable(option + " is not an option of " + (program.isEmpty() ? "any program" : program + " " + command)));
    }

    // The command that gives a user the serial ports, as the programs say it,
    // stands in the README, in the manual pages and in both help pages on the
    // ports.
    void oneCommandForThePortRights()
    {
        const QString command = JoinGroupCommand(SerialDevicesGroup());
        QCOMPARE(command, QStringLiteral("sudo usermod -aG dialout $USER"));
        QVERIFY(SplitMarkdown(ReadText(kSource + QStringLiteral("/README.md"))).shellLines.contains(command));
        QVERIFY(ReadText(kSource + QStringLiteral("/data/man/serial-ports.man"))
                    .contains(QString(command).replace(QStringLiteral("-"), QStringLiteral("\\-"))));
        for (const char *page : {"/help/通讯端口.htm", "/help/en/通讯端口.htm"})
            QVERIFY2(ReadText(kSource + QString::fromUtf8(page)).contains(command), page);
    }
};

QTEST_GUILESS_MAIN(DocumentsTest)
#include "tst_Documents.moc"
