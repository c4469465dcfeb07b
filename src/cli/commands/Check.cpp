// qx914b-cli check: every value of a configuration file that the window's
// editor would never store or that the radio cannot hold exactly as written.

#include "cli/Commands.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/ConsoleDialogs.h"
#include "cli/TerminalText.h"
#include "config/ConfigurationSession.h"
#include "files/ConfigurationFindings.h"

#include <QCoreApplication>

namespace {

// The command's lines come in the language the program shows.
struct CheckText {
    Q_DECLARE_TR_FUNCTIONS(CheckCommand)
};

QString Count(qsizetype count, const QString &one, const QString &several)
{
    return count == 1 ? one : several.arg(count);
}

ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    const QString path = parser.positionalArguments().at(0);
    ConsoleDialogs dialogs(context.console, path);
    ConfigurationSession session(dialogs);
    if (std::optional<Failure> failure = OpenConfiguration(session, path))
        return Report(context, *failure);

    qsizetype findings = 0;
    qsizetype notes = 0;
    qsizetype notHeld = 0;
    for (const Finding &finding : ConfigurationFindings(session.Configuration())) {
        if (finding.kind == Finding::Kind::Note) {
            ++notes;
            context.console.Out(CheckText::tr("注意: %1").arg(FindingLine(finding)));
            continue;
        }
        ++findings;
        notHeld += finding.kind == Finding::Kind::NotHeld ? 1 : 0;
        context.console.Out(FindingLine(finding));
    }

    QString summary = findings == 0 ? CheckText::tr("没有发现问题")
                                    : Count(findings, CheckText::tr("1 处问题"), CheckText::tr("%1 处问题"));
    if (notes > 0)
        summary += QStringLiteral(", ") + Count(notes, CheckText::tr("1 处注意"), CheckText::tr("%1 处注意"));
    if (notHeld > 0)
        summary += CheckText::tr("；其中 %1 处对讲机不能照原样保存，write 会拒绝此文件").arg(notHeld);
    context.console.Out(QStringLiteral("%1: %2").arg(TerminalLine(path), summary));
    return findings == 0 ? ExitStatus::Done : ExitStatus::Differences;
}

}  // namespace

CommandDefinition CheckDefinition()
{
    return {QStringLiteral("check"),
            QStringLiteral("check FILE.zlt"),
            QStringLiteral("List the values of a configuration file that the window would never store or that the "
                           "radio cannot hold."),
            QStringLiteral("Loads FILE.zlt as the window's Open does and lists, one line each, every value that the "
                           "window's channel editor and settings would never store, or that the radio cannot hold "
                           "exactly as written: a tone text no tone code stands for, a frequency that is not a "
                           "number, one that the editor would replace (below 100 or above 600 MHz), one off both "
                           "the 5 and the 6.25 kHz grid, a setting text that is not one of its choices, scan "
                           "settings that the write refuses, or a value that a write would turn into another "
                           "(\"the radio would hold ...\"). For example: CH03 RX tone \"@SUM(\": no tone code stands "
                           "for it. Frequencies outside the file's band are listed too, as notes (\"note: ...\"): "
                           "the editor stores them after its warning. The last line counts them. write refuses a "
                           "file with values the radio cannot hold and warns of the others; show marks the same "
                           "values. Exit status 0 when there is no finding (notes alone count as none), 1 when "
                           "there are findings."),
            {},
            {{QStringLiteral("FILE.zlt"), QStringLiteral("The configuration file to check.")}},
            {},
            &Run};
}
