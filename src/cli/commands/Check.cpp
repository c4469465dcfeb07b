// qx914b-cli check: every value of a configuration file that the window's
// editor would never store or that the radio cannot hold exactly as written.

#include "cli/Commands.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/ConsoleDialogs.h"
#include "jobs/TerminalText.h"
#include "config/ConfigurationSession.h"
#include "cli/ValueChecks.h"
#include "files/ConfigurationFindings.h"

#include <QCoreApplication>

namespace {

// The command's lines come in the language the program shows.
struct CheckText {
    // Gives CheckText a tr() in the CheckCommand context for the command's translated lines.
    Q_DECLARE_TR_FUNCTIONS(CheckCommand)
};

// Only several gets .arg, so one needs no placeholder: count 1 gives "1 处问题" as written, count 3
// gives "3 处问题".
QString Count(qsizetype count, const QString &one, const QString &several)
{
    return count == 1 ? one : several.arg(count);
}

// One constant serves both Run and the definition, so isSet tests the very option the parser was
// given.
const QCommandLineOption kStrict(QStringLiteral("strict"),
                                 QStringLiteral("Count notes as findings too (exit status 1): nothing unusual may "
                                                "pass."));

// The allow list is read before the configuration, so a bad --allow file fails without loading
// FILE.zlt.
ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    const QString path = parser.positionalArguments().at(0);
    const bool strict = parser.isSet(kStrict);
    std::optional<AllowList> allowed;
    if (std::optional<Failure> failure = AllowListOf(parser, allowed))
        return Report(context, *failure);
    ConsoleDialogs dialogs(context.console, path);
    ConfigurationSession session(dialogs);
    if (std::optional<Failure> failure = OpenConfiguration(session, path))
        return Report(context, *failure);

    // findings counts everything printed as a finding, NotHeld and NotAllowed included; notes
    // counts notes only when --strict is off.
    qsizetype findings = 0;
    qsizetype notes = 0;
    qsizetype notHeld = 0;
    qsizetype notAllowed = 0;
    for (const Finding &finding : JudgedValues(session.Configuration(), allowed)) {
        // Without --strict a note is printed with its prefix and not counted as a finding; with
        // --strict it falls through, prints without prefix and counts.
        if (finding.kind == Finding::Kind::Note && !strict) {
            ++notes;
            context.console.Out(CheckText::tr("注意: %1").arg(FindingLine(finding)));
            continue;
        }
        ++findings;
        // The two sub-counts feed the summary's warnings about what write would refuse.
        notHeld += finding.kind == Finding::Kind::NotHeld ? 1 : 0;
        notAllowed += finding.kind == Finding::Kind::NotAllowed ? 1 : 0;
        context.console.Out(FindingLine(finding));
    }

    // Worked: 2 findings, 1 note and 1 NotHeld give "2 处问题, 1 处注意；其中 1 处对讲机不能照原样保存，write 会拒绝此文件".
    QString summary = findings == 0 ? CheckText::tr("没有发现问题")
                                    : Count(findings, CheckText::tr("1 处问题"), CheckText::tr("%1 处问题"));
    if (notes > 0)
        summary += QStringLiteral(", ") + Count(notes, CheckText::tr("1 处注意"), CheckText::tr("%1 处注意"));
    if (notHeld > 0)
        summary += CheckText::tr("；其中 %1 处对讲机不能照原样保存，write 会拒绝此文件").arg(notHeld);
    if (notAllowed > 0)
        summary += CheckText::tr("；%1 处不在允许清单内，write --allow 会拒绝此文件").arg(notAllowed);
    // The path goes through TerminalLine so it prints as visible terminal text.
    context.console.Out(QStringLiteral("%1: %2").arg(TerminalLine(path), summary));
    // Notes alone never raise the status; only findings make it Differences.
    return findings == 0 ? ExitStatus::Done : ExitStatus::Differences;
}

// The command's help: what it lists, and the allow list's format.
QString Description()
{
    // Help text only; the judgements it lists are made by JudgedValues, not here.
    QString text = QStringLiteral("Loads FILE.zlt as the window's Open does and lists, one line each, every value that the "
                                  "window's channel editor and settings would never store as it is (and what the editor "
                                  "would store instead), or that the radio cannot hold exactly as written (its code read "
                                  "back gives another value): a tone text no tone code stands for, a DCS code that is not "
                                  "in the tone list, a CTCSS value the editor would correct (below 67 or above 250.3 Hz, "
                                  "a second decimal), a frequency that is not a number, one that the editor would replace "
                                  "(below 100 or above 600 MHz), one off both the 5 and the 6.25 kHz grid, a setting text "
                                  "that is not one of its choices, scan settings that the write refuses, or a value that "
                                  "a write would turn into another (\"the radio would hold ...\"). For example: CH03 RX "
                                  "tone \"@SUM(\": no tone code stands for it. Frequencies outside the file's band and "
                                  "CTCSS values that are no tone of the tone list (88.6) are listed too, as notes "
                                  "(\"note: ...\"): the editor stores them as they are. Tones and frequencies count by "
                                  "their value, so 67 is the tone 67.0. The last line counts them. write refuses a file "
                                  "with values the radio cannot hold and warns of the others; show marks the same values, "
                                  "and import-csv says them for the file it makes.\n\n"
                                  "--strict counts the notes as findings. --allow FILE adds a shop's own limits: every "
                                  "value outside them is a finding naming the file's lines. ");
    // The allow list's format is appended so check's help carries it in full.
    text += AllowListHelp();
    text += QStringLiteral("\n\nExit status 0 when there is no finding (notes alone count as none unless --strict), 1 "
                                  "when there are findings.");
    return text;
}

}  // namespace

CommandDefinition CheckDefinition()
{
    // The single positional entry, FILE.zlt, is the argument Run reads with at(0).
    return {QStringLiteral("check"),
            QStringLiteral("check [--strict] [--allow FILE] FILE.zlt"),
            QStringLiteral("List the values of a configuration file that the window would never store or that the "
                           "radio cannot hold."),
            Description(),
            {kStrict, AllowOption()},
            {{QStringLiteral("FILE.zlt"), QStringLiteral("The configuration file to check.")}},
            {},
            &Run};
}
