// Makes a program's manual page from the program's own --help, so that the
// page lists exactly the options the program takes, and from hand-written
// sections for what no --help says (exit status of the window program, the
// environment, the files, worked examples):
//
//   qx914b-make-man-page --program PATH --name NAME --summary TEXT
//       --version VERSION --date YYYY-MM-DD [--sections FILE]...
//       [--commands] [--see-also NAME]... --output PAGE
//
// The help is read in English (a settings folder of its own with
// Language=en), whatever the program shows by default. Its layout is the one
// both Qt's parser and the command-line program print: "Usage:" lines, the
// description, then headed lists ("Options:") of entries indented by two
// blanks, each a term and, after two or more blanks, its description, which
// goes on in lines indented further. A list whose entries have no description
// ("Examples:") is kept line for line.
//
// With --commands, the list "Commands:" names commands: each one's own
// "NAME --help" gives a subsection under COMMANDS with its usage, its text and
// its options, and its usage line goes into SYNOPSIS.
//
// A sections file holds troff under headings in brackets, "[ENVIRONMENT]".
// Its DESCRIPTION follows the help's description; any other section takes the
// place of a help list of the same name. Sections come in the order of
// man-pages(7); SEE ALSO names the --see-also pages.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct Entry {
    QString term;
    QString description;
};

struct HelpList {
    QString heading;  // "OPTIONS"
    QString label;    // "Options", as the help has it
    QList<Entry> entries;
};

struct Help {
    QStringList usage;        // "qx914b-cli read [--port PORT] ..."
    QStringList description;  // paragraphs
    QList<HelpList> lists;
};

[[noreturn]] void Fail(const QString &message)
{
    std::fprintf(stderr, "qx914b-make-man-page: %s\n", qPrintable(message));
    std::exit(1);
}

int Indent(const QString &line)
{
    int n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

Help ParseHelp(const QString &text, const QString &name)
{
    static const QRegularExpression heading(QStringLiteral("^([A-Z][A-Za-z ]*):$"));
    static const QRegularExpression usage(QStringLiteral("^(?:Usage:|  or:) +\\S+(.*)$"));
    static const QRegularExpression gap(QStringLiteral(" {2,}"));
    Help help;
    QString paragraph;
    HelpList *list = nullptr;
    Entry *entry = nullptr;
    const auto endParagraph = [&] {
        if (!paragraph.isEmpty())
            help.description << paragraph;
        paragraph.clear();
    };
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = usage.match(line); match.hasMatch() && !list) {
            help.usage << (name + match.captured(1)).trimmed();
            continue;
        }
        if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch()) {
            endParagraph();
            help.lists.append({match.captured(1).toUpper(), match.captured(1), {}});
            list = &help.lists.last();
            entry = nullptr;
            continue;
        }
        if (line.trimmed().isEmpty()) {
            endParagraph();
            entry = nullptr;
            continue;
        }
        if (!list) {  // the description
            paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
            continue;
        }
        const int indent = Indent(line);
        if (indent == 2 || !entry) {
            const QString body = line.mid(indent);
            const QRegularExpressionMatch split = gap.match(body);
            list->entries.append(split.hasMatch() ? Entry{body.left(split.capturedStart()), body.mid(split.capturedEnd())}
                                                  : Entry{body.trimmed(), {}});
            entry = &list->entries.last();
        } else {
            entry->description += (entry->description.isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
        }
    }
    endParagraph();
    return help;
}

QString RunHelp(const QString &program, const QStringList &arguments, const QString &name)
{
    // The help in English, whatever language the programs show by default.
    static QTemporaryDir settings;
    if (!settings.isValid())
        Fail(QStringLiteral("no temporary folder"));
    QDir().mkpath(settings.filePath(QStringLiteral("qx914b")));
    QFile ini(settings.filePath(QStringLiteral("qx914b/qx914b.ini")));
    if (!ini.open(QIODevice::WriteOnly) || ini.write("Language=en\n") < 0)
        Fail(QStringLiteral("cannot write %1").arg(ini.fileName()));
    ini.close();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        Fail(QStringLiteral("%1 %2 did not run: %3").arg(name, arguments.join(QLatin1Char(' ')),
                                                        QString::fromUtf8(process.readAllStandardError())));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// ------------------------------------------------------------------ troff

// Text as troff shows it: backslashes and hyphen-minus signs kept (options
// stay copyable), and no line taken for a request.
QString Escaped(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e")).replace(QLatin1Char('-'), QStringLiteral("\\-"));
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\'')))
        text.prepend(QStringLiteral("\\&"));
    return text;
}

// A usage line or an entry's term: options in bold, <VALUES> in italics.
QString Marked(const QString &text)
{
    static const QRegularExpression parts(QStringLiteral("(?<![\\w.])(-{1,2}[A-Za-z][-A-Za-z]*)|<([^>]+)>"));
    QString out;
    qsizetype at = 0;
    for (auto it = parts.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += Escaped(text.mid(at, match.capturedStart() - at));
        out += match.capturedLength(1) ? QStringLiteral("\\fB%1\\fR").arg(Escaped(match.captured(1)))
                                       : QStringLiteral("\\fI%1\\fR").arg(Escaped(match.captured(2)));
        at = match.capturedEnd();
    }
    return out + Escaped(text.mid(at));
}

QString Synopsis(const QString &usage)
{
    const qsizetype blank = usage.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return QStringLiteral("\\fB%1\\fR").arg(Escaped(usage));
    return QStringLiteral("\\fB%1\\fR %2").arg(Escaped(usage.left(blank)), Marked(usage.mid(blank + 1)));
}

QString Paragraphs(const QStringList &paragraphs)
{
    QString out;
    for (const QString &paragraph : paragraphs)
        out += QStringLiteral(".PP\n") + Escaped(paragraph) + QLatin1Char('\n');
    return out;
}

// A help list: terms with descriptions as tagged paragraphs; entries without
// one as plain paragraphs, or, when no entry has one (examples), line for line.
QString ListBody(const QList<Entry> &entries)
{
    const bool literal = std::all_of(entries.begin(), entries.end(), [](const Entry &e) { return e.description.isEmpty(); });
    QString out;
    if (literal) {
        out += QStringLiteral(".PP\n.RS\n.nf\n");
        for (const Entry &entry : entries)
            out += Escaped(entry.term) + QLatin1Char('\n');
        return out + QStringLiteral(".fi\n.RE\n");
    }
    for (const Entry &entry : entries) {
        if (entry.description.isEmpty())
            out += QStringLiteral(".PP\n") + Escaped(entry.term) + QLatin1Char('\n');
        else
            out += QStringLiteral(".TP\n") + Marked(entry.term) + QLatin1Char('\n') + Escaped(entry.description) + QLatin1Char('\n');
    }
    return out;
}

// The hand-written sections: "[NAME]" lines, each followed by its troff.
QMap<QString, QString> ReadSections(const QStringList &files)
{
    static const QRegularExpression heading(QStringLiteral("^\\[([A-Z][A-Z ]*)\\]\\s*$"));
    QMap<QString, QString> sections;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            Fail(QStringLiteral("cannot read %1").arg(path));
        QString current;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch()) {
                current = match.captured(1);
                continue;
            }
            if (current.isEmpty()) {
                if (!line.trimmed().isEmpty())
                    Fail(QStringLiteral("%1: text before the first [SECTION]").arg(path));
                continue;
            }
            if (!line.isEmpty() || !sections[current].isEmpty())
                sections[current] += line + QLatin1Char('\n');
        }
    }
    for (QString &text : sections) {
        while (text.endsWith(QStringLiteral("\n\n")))
            text.chop(1);
    }
    return sections;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption programOption(QStringLiteral("program"), QStringLiteral("The program."), QStringLiteral("path"));
    const QCommandLineOption nameOption(QStringLiteral("name"), QStringLiteral("Its installed name."), QStringLiteral("name"));
    const QCommandLineOption summaryOption(QStringLiteral("summary"), QStringLiteral("What it is, for NAME."), QStringLiteral("text"));
    const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("The version."), QStringLiteral("version"));
    const QCommandLineOption dateOption(QStringLiteral("date"), QStringLiteral("The version's date."), QStringLiteral("date"));
    const QCommandLineOption sectionsOption(QStringLiteral("sections"), QStringLiteral("Hand-written sections."), QStringLiteral("file"));
    const QCommandLineOption commandsOption(QStringLiteral("commands"), QStringLiteral("The program has commands."));
    const QCommandLineOption seeAlsoOption(QStringLiteral("see-also"), QStringLiteral("A related page."), QStringLiteral("name"));
    const QCommandLineOption outputOption(QStringLiteral("output"), QStringLiteral("The page to write."), QStringLiteral("file"));
    parser.addOptions({programOption, nameOption, summaryOption, versionOption, dateOption, sectionsOption,
                       commandsOption, seeAlsoOption, outputOption});
    parser.process(app);
    for (const QCommandLineOption &required : {programOption, nameOption, summaryOption, versionOption, dateOption, outputOption})
        if (!parser.isSet(required))
            Fail(QStringLiteral("--%1 is missing").arg(required.names().constFirst()));
    const QString program = parser.value(programOption);
    const QString name = parser.value(nameOption);

    const Help help = ParseHelp(RunHelp(program, {QStringLiteral("--help")}, name), name);
    if (help.usage.isEmpty())
        Fail(QStringLiteral("%1 --help gives no usage line").arg(name));
    QMap<QString, QString> sections = ReadSections(parser.values(sectionsOption));

    // What the help gives, section by section.
    QMap<QString, QString> body;
    QStringList synopsis;
    QStringList helpOrder;
    for (const HelpList &list : help.lists) {
        if (list.heading == QStringLiteral("COMMANDS") && parser.isSet(commandsOption)) {
            QString commands;
            for (const Entry &command : list.entries) {
                const Help own = ParseHelp(RunHelp(program, {command.term, QStringLiteral("--help")}, name), name);
                if (own.usage.isEmpty())
                    Fail(QStringLiteral("%1 %2 --help gives no usage line").arg(name, command.term));
                synopsis << own.usage;
                commands += QStringLiteral(".SS %1\n").arg(Escaped(command.term));
                for (const QString &usage : own.usage)
                    commands += Synopsis(usage) + QStringLiteral("\n.br\n");
                commands += Paragraphs(own.description);
                // The exit status is the program's, given once.
                for (const HelpList &ownList : own.lists)
                    if (ownList.heading != QStringLiteral("EXIT STATUS") && !ownList.entries.isEmpty())
                        commands += QStringLiteral(".PP\n\\fI%1:\\fR\n").arg(Escaped(ownList.label)) +
                                    ListBody(ownList.entries);
            }
            body[list.heading] = commands;
        } else {
            body[list.heading] = ListBody(list.entries);
        }
        helpOrder << list.heading;
    }
    // A program with commands: one line per command, then its other usage
    // lines ("qx914b-cli COMMAND --help"); else the usage lines as given.
    if (parser.isSet(commandsOption))
        synopsis += help.usage.mid(1);
    else
        synopsis = help.usage;

    QString description = Paragraphs(help.description);
    if (sections.contains(QStringLiteral("DESCRIPTION")))
        description += sections.take(QStringLiteral("DESCRIPTION"));
    body[QStringLiteral("DESCRIPTION")] = description;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        body[it.key()] = it.value();
        if (!helpOrder.contains(it.key()))
            helpOrder << it.key();
    }
    QStringList seeAlso;
    for (const QString &page : parser.values(seeAlsoOption))
        if (page != name)
            seeAlso << QStringLiteral(".BR %1 (1)").arg(Escaped(page));
    if (!seeAlso.isEmpty())
        body[QStringLiteral("SEE ALSO")] = seeAlso.join(QStringLiteral(",\n")) + QLatin1Char('\n');

    // The order of man-pages(7); sections it does not know come after the
    // options and commands, in the order given.
    const QStringList first = {QStringLiteral("DESCRIPTION"), QStringLiteral("OPTIONS"), QStringLiteral("ARGUMENTS"),
                               QStringLiteral("COMMANDS")};
    const QStringList last = {QStringLiteral("EXIT STATUS"), QStringLiteral("ENVIRONMENT"), QStringLiteral("FILES"),
                              QStringLiteral("NOTES"), QStringLiteral("EXAMPLES"), QStringLiteral("SEE ALSO")};
    QStringList order = first;
    for (const QString &heading : helpOrder)
        if (!first.contains(heading) && !last.contains(heading))
            order << heading;
    order += last;

    QString page = QStringLiteral(".TH %1 1 \"%2\" \"%3 %4\" \"User Commands\"\n")
                       .arg(Escaped(name.toUpper()), parser.value(dateOption), Escaped(name), parser.value(versionOption));
    page += QStringLiteral(".SH NAME\n%1 \\- %2\n").arg(Escaped(name), Escaped(parser.value(summaryOption)));
    page += QStringLiteral(".SH SYNOPSIS\n");
    for (const QString &line : synopsis)
        page += Synopsis(line) + QStringLiteral("\n.br\n");
    for (const QString &heading : order)
        if (!body.value(heading).isEmpty())
            page += QStringLiteral(".SH %1\n").arg(heading) + body.value(heading);

    QFile out(parser.value(outputOption));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(page.toUtf8()) < 0 || !out.flush())
        Fail(QStringLiteral("cannot write %1").arg(out.fileName()));
    return 0;
}
