/*
 * Dispatches the command line and builds its help. RunCli takes the first argument as `-h`, `-v`
 * or a command name from Commands(). It gives that command's options plus `kHelp` to a
 * QCommandLineParser. It then refuses wrong usage through UsageError before the command's `run` is
 * called: a parse fault, an option given twice that is not repeatable, the wrong number of
 * positional arguments, or an empty one. ProgramHelp and CommandHelp lay out the same definitions
 * with Entry and Wrapped. ParseFault rescans the raw arguments to give the parser's refusal in
 * translatable words.
 */
#include "cli/CommandLine.h"

#include "base/Version.h"
#include "cli/Commands.h"
#include "cli/Console.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// What the command line says comes in the language the program shows; the
// help is English, for it is also the manual page.
struct UsageText {
    // This gives UsageText a static tr() in the CommandLine context, so usage messages are
    // translated. The help is built from QStringLiteral and never passes through tr(), so it stays
    // English.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// It is added to every command's parser and listed after each command's own options. At the
// program level RunCli matches `-h` and `--help` as literal strings instead.
const QCommandLineOption kHelp({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and end."));
// Help lines wrap at 79 columns. The descriptions in the command, option, port and argument lists
// start at column 30.
constexpr int kHelpWidth = 79;
constexpr int kOptionColumn = 30;

// Text wrapped at the help's width, every line after the first indented.
QString Wrapped(const QString &text, int indent, int firstColumn)
{
    // `column` follows where the next character will land, starting at `firstColumn`, so text that
    // begins after a label wraps at the same right edge. Empty text gives an empty string.
    QString out;
    int column = firstColumn;
    // Splitting on single spaces with SkipEmptyParts collapses runs of spaces into one. A line
    // feed inside the text is not a break here, which is why Paragraphs turns line feeds into
    // spaces first.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word breaks the line only if it is not the first word on it, so a word longer than the
        // room stays whole and overruns the edge. With indent 30 and column 75, a 6-letter word
        // gives 75+1+6=82>79: a new line with 30 spaces, and the word ends at column 36.
        if (column > indent && column + 1 + word.size() > kHelpWidth) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
        } else if (column > indent) {
            out += QLatin1Char(' ');
            ++column;
        }
        out += word;
        column += int(word.size());
    }
    return out;
}

// "  -o, --output <FILE.zlt>     Description..." lines.
QString Entry(const QString &left, const QString &description)
{
    // For `-o, --output <FILE.zlt>` the left side is 2+23=25 characters. 25+2=27 is not above 30,
    // so it is padded to column 30. A left side of 29 gives 31>30, and the description starts on
    // its own line at column 30.
    QString line = QStringLiteral("  ") + left;
    if (line.size() + 2 > kOptionColumn)
        line += QLatin1Char('\n') + QString(kOptionColumn, QLatin1Char(' '));
    else
        line = line.leftJustified(kOptionColumn, QLatin1Char(' '));
    // Passing column 30 as the first column makes the description's first line wrap like the rest.
    return line + Wrapped(description, kOptionColumn, kOptionColumn) + QLatin1Char('\n');
}

// Names come in the option's own order, one dash for a single letter and two otherwise, with the
// value name in angle brackets: {"o","output"} with FILE.zlt gives `-o, --output <FILE.zlt>`.
QString OptionNames(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QStringLiteral(" <%1>").arg(option.valueName());
    return text;
}

// A blank line separates paragraphs. Line feeds inside a paragraph become spaces before wrapping
// at column 0. Every paragraph, the last included, ends with a blank line, so the next heading
// follows after one empty line.
QString Paragraphs(const QString &text)
{
    QString out;
    for (const QString &paragraph : text.split(QStringLiteral("\n\n")))
        out += Wrapped(QString(paragraph).replace(QLatin1Char('\n'), QLatin1Char(' ')), 0, 0) + QStringLiteral("\n\n");
    return out;
}

// An option as it is typed: "-o", "--output".
QString Dashed(const QString &name)
{
    // This uses the same one-dash-or-two rule as OptionNames.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Why the parser refused the arguments, in the program's words (the
// parser's own are English whatever the language): an unknown option, an
// option without its value at the end, or a value given to an option that
// takes none.
QString ParseFault(const QCommandLineParser &parser, const QStringList &arguments,
                   const QList<QCommandLineOption> &options)
{
    // An unknown option takes precedence over every other fault, and only the first unknown name
    // is reported.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return UsageText::tr("未知选项 %1").arg(Dashed(unknown.first()));
    // The arguments are rescanned in order because the parser gives only an English error text.
    // The first option found missing its value, or carrying one it does not take, decides the
    // message.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Everything after `--` is positional, so nothing there can be an option fault.
        if (argument == QLatin1String("--"))
            break;
        // This skips positional arguments and a lone `-`.
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
            continue;
        // `written` is the part before any `=`. `name` is what follows `--` for a long option, or
        // the single letter after `-` for a short one, so `-ofile` gives the name `o`.
        const QString written = argument.section(QLatin1Char('='), 0, 0);
        const QString name = written.startsWith(QLatin1String("--")) ? written.mid(2) : written.mid(1, 1);
        for (const QCommandLineOption &option : options) {
            if (!option.names().contains(name))
                continue;
            const bool takesValue = !option.valueName().isEmpty();
            // A value counts as joined when it follows `=` or is attached to a short letter, as in
            // `-ofile`.
            const bool joined = argument.contains(QLatin1Char('=')) || (!written.startsWith(QLatin1String("--")) && written.size() > 2);
            // A value-taking option that is not last takes the next argument as its value, so a
            // value is missing only when the option ends the line.
            if (takesValue && !joined && i + 1 == arguments.size())
                return UsageText::tr("选项 %1 后面缺少值").arg(written);
            if (!takesValue && argument.contains(QLatin1Char('=')))
                return UsageText::tr("选项 %1 不带值").arg(written);
        }
    }
    // No rule matched, so a general message stands in for the parser's own.
    return UsageText::tr("参数有误");
}

}  // namespace

// The list is built once, on the first call. RunCli's find_if takes the first definition with a
// matching name.
const QList<CommandDefinition> &Commands()
{
    static const QList<CommandDefinition> commands = {PortsDefinition(), ReadDefinition(),      WriteDefinition(),     VerifyDefinition(), ShowDefinition(),
                                                CheckDefinition(), DiffDefinition(),  ExportCsvDefinition(), ImportCsvDefinition(), ReportDefinition()};
    return commands;
}

// The text ends with a line feed, from ExitStatusHelp; RunCli chops it off because Console::Out
// adds one.
QString ProgramHelp()
{
    QString text = QStringLiteral("Usage: %1 COMMAND [OPTIONS] [ARGUMENTS]\n"
                                  "  or:  %1 COMMAND --help\n\n")
                       .arg(ProgramName());
    text += Paragraphs(QStringLiteral(
        "The QX-914B programming software on the command line. It reads radios into configuration files (.zlt), "
        "writes files to radios (several radios at once, each on its own cable), checks radios and files against "
        "each other, shows and prints files, and moves the channels to and from spreadsheets. It runs the window "
        "program's own read, write, file and report code, with the same messages.\n\n"
        "Results go to standard output; messages, and on a terminal a progress line for each port, go to standard "
        "error. Everything the program prints (results, messages with the system's reasons, headings, progress) "
        "is in Chinese, or in English once the window is set to English (qx914b --language en), in the window's "
        "own words; this help stays English in both, as it is also the manual page. The values of the "
        "settings are shown as the window shows them: the radio's own texts in Chinese, English words in English "
        "(such as Level 5 for a squelch level); files, the radio and show --json keep the radio's own texts in "
        "both. Control "
        "characters in values are shown as \\x1b or \\u202e, "
        "a line feed in an echoed value or path as \\n, and a value echoed in a message is cut after 40 "
        "characters.\n\n"
        "An output file (-o, --image, --trace) is a new file or a regular file to replace, in a folder that "
        "exists and takes new files; a symbolic link to a regular file is written through (the file it leads to "
        "is replaced, the link stays), and a file is written as a new file that takes the name, so another name "
        "of the old file (a hard link) keeps what it held. A folder, a FIFO, a device, a socket, a file with the "
        "read-only mark, a file the user could not write in place (another user's), a link that leads nowhere "
        "or to any of these (the message names where it leads), and a link that belongs to another user (neither "
        "the user, nor root, nor the owner of the folder it stands in: one planted in a shared folder), as the "
        "file or as a folder on the way, are refused with exit status 3 before anything is read, loaded or sent. File size limits (ulimit -f) count as a full disk: the exchange with a radio runs "
        "to its end."));
    text += QStringLiteral("Commands:\n");
    // Commands are listed in the order of Commands(), one summary each.
    for (const CommandDefinition &command : Commands())
        text += Entry(command.name, command.summary);
    text += QStringLiteral("\nOptions:\n");
    text += Entry(QStringLiteral("-h, --help"), QStringLiteral("Show this help and end; COMMAND --help shows a command's."));
    text += Entry(QStringLiteral("-v, --version"), QStringLiteral("Show the version and end."));
    text += QStringLiteral("\nPorts:\n");
    text += Entry(QStringLiteral("COM1 .. COM4"),
                  QStringLiteral("The window's ports: the device in the environment variable QX914B_COMn when it is "
                                 "set, else /dev/ttyUSB0 .. /dev/ttyUSB3 (on Windows the COM port itself)."));
    text += Entry(QStringLiteral("/dev/..."), QStringLiteral("Any serial device by its path."));
    text += Entry(QStringLiteral("(none given)"),
                  QStringLiteral("The port remembered in Zelto.dat in the settings folder, as the window uses it; "
                                 "COM1 when none is remembered. 'ports' shows which one that is."));
    text += QStringLiteral("\nExamples:\n");
    text += QStringLiteral(
        "  %1 read --port COM1 -o dealer.zlt\n"
        "  %1 write --port COM1 --port COM2 --port COM3 --port COM4 --verify dealer.zlt\n"
        "  %1 verify --port /dev/ttyUSB5 dealer.zlt\n"
        "  %1 export-csv dealer.zlt -o channels.csv\n"
        "  %1 import-csv channels.csv --base dealer.zlt -o new.zlt\n\n")
                .arg(ProgramName());
    text += ExitStatusHelp();
    return text;
}

// The help option is always listed last among the options. The Arguments section appears only for
// a command that takes positional arguments.
QString CommandHelp(const CommandDefinition &command)
{
    QString text = QStringLiteral("Usage: %1 %2\n\n").arg(ProgramName(), command.synopsis);
    text += Paragraphs(command.description);
    text += QStringLiteral("Options:\n");
    for (const QCommandLineOption &option : command.options)
        text += Entry(OptionNames(option), option.description());
    text += Entry(OptionNames(kHelp), kHelp.description());
    if (!command.arguments.isEmpty()) {
        text += QStringLiteral("\nArguments:\n");
        for (const ArgumentHelp &argument : command.arguments)
            text += Entry(argument.name, argument.description);
    }
    text += QLatin1Char('\n') + ExitStatusHelp();
    return text;
}

// The checks run in this order, and each refusal returns before any later step. A command's `run`
// is reached only with a parsed command line of the right shape.
ExitStatus RunCli(const QStringList &arguments, CliContext &context)
{
    // An empty `about` points the usage message at the program's help, not a command's.
    if (arguments.isEmpty())
        return UsageError(context, {}, UsageText::tr("没有给出命令"));
    const QString &first = arguments.first();
    // Help and version are recognised only as the first argument. `read --help` goes through the
    // command's own parser instead.
    if (first == QLatin1String("-h") || first == QLatin1String("--help")) {
        context.console.Out(ProgramHelp().chopped(1));
        return ExitStatus::Done;
    }
    if (first == QLatin1String("-v") || first == QLatin1String("--version")) {
        context.console.Out(QStringLiteral("%1 %2").arg(ProgramName(), QStringLiteral(QX914B_VERSION)));
        return ExitStatus::Done;
    }
    // The same static list is used for begin() and end(), so the iterators belong to one
    // container.
    const auto command = std::find_if(Commands().begin(), Commands().end(),
                                      [&](const CommandDefinition &definition) { return definition.name == first; });
    // A first argument that starts with `-` but is not help or version gets the message saying the
    // command must come first, as in `--port COM1 read`.
    if (command == Commands().end())
        return UsageError(context, {}, first.startsWith(QLatin1Char('-'))
                                           ? UsageText::tr("未知选项 %1；命令要放在最前面").arg(first)
                                           : UsageText::tr("未知命令 '%1'").arg(first));

    QCommandLineParser parser;
    parser.addOptions(command->options);
    parser.addOption(kHelp);
    // QCommandLineParser::parse takes the first element as the application's name, so the
    // program's name is put in front of the arguments that follow the command. ParseFault is also
    // given kHelp so it can judge `--help=x`.
    if (!parser.parse(QStringList{ProgramName()} + arguments.mid(1)))
        return UsageError(context, command->name,
                          QStringLiteral("%1: %2").arg(command->name, ParseFault(parser, arguments.mid(1), command->options + QList{kHelp})));
    // Help is shown only after a successful parse, so `read --help --bogus` is wrong usage. It is
    // shown before the argument count is checked, so `read --help` works without the command's
    // arguments.
    if (parser.isSet(kHelp)) {
        context.console.Out(CommandHelp(*command).chopped(1));
        return ExitStatus::Done;
    }
    // optionNames() has one entry per occurrence, under the name as typed. With `-o a --output b`,
    // both entries match the same option and count 2.
    const QStringList found = parser.optionNames();
    for (const QCommandLineOption &option : command->options) {
        // The repeatable list is matched by an option's last name, as in "port". `--port COM1
        // --port COM2` passes only when that name is listed.
        if (command->repeatable.contains(option.names().constLast()))
            continue;
        const auto times = std::count_if(found.begin(), found.end(),
                                         [&](const QString &name) { return option.names().contains(name); });
        if (times > 1)
            return UsageError(context, command->name,
                              UsageText::tr("%1: --%2 只能给出一次").arg(command->name, option.names().constLast()));
    }
    const QStringList positional = parser.positionalArguments();
    // The count must be exact. An extra argument is reported by the first one past the expected
    // count; a missing one by the name of the first argument not given. With one expected and none
    // given, `arguments.at(0)` is named.
    if (positional.size() > command->arguments.size())
        return UsageError(context, command->name,
                          UsageText::tr("%1: 多余的参数: %2").arg(command->name, positional.at(command->arguments.size())));
    if (positional.size() < command->arguments.size())
        return UsageError(context, command->name,
                          UsageText::tr("%1: 缺少 %2").arg(command->name, command->arguments.at(positional.size()).name));
    // An empty argument, typed as "", is refused here so no command sees an empty path or value.
    for (const QString &argument : positional)
        if (argument.isEmpty())
            return UsageError(context, command->name, UsageText::tr("%1: 有一个参数是空的").arg(command->name));
    // The command's name reaches the context only once every check has passed, just before `run`.
    context.command = command->name;
    return command->run(parser, context);
}
