/*
 * Provides the --allow option, its format text for the help, and the loading of the named allow
 * list for the commands that judge values. AllowListOf resets the caller's list first, leaves it
 * empty when --allow is not given, and otherwise fills it from LoadAllowList or returns a
 * FileProblem failure that names the path and the loader's reason.
 */
#include "cli/ValueChecks.h"

#include "cli/ConfigurationFiles.h"
#include "jobs/TerminalText.h"


QCommandLineOption AllowOption()
{
    // Name, help text and value name, in QCommandLineOption's constructor order.
    return {QStringLiteral("allow"),
            QStringLiteral("A shop's own limits: the receive and transmit frequencies and the tones that may be "
                           "programmed. Every value outside them is a finding naming the file's lines."),
            QStringLiteral("FILE")};
}

QString AllowListHelp()
{
    // The text only describes the format; nothing in this function enforces it.
    return QStringLiteral(
        "The --allow file is UTF-8 text, one entry a line; \"#\" starts a comment that runs to the end of the line "
        "and blank lines are ignored. \"rx RANGE\" allows receive frequencies, \"tx RANGE\" transmit frequencies, "
        "\"freq RANGE\" both, and \"tone TONE\" a tone on either side; a RANGE is a frequency in MHz (\"401.250\") "
        "or two joined by \"-\" (\"400-410.5\"), both ends included, and a TONE a CTCSS value (\"67.0\", \"67\" "
        "alike) or a DCS code (\"D023N\"). A kind without any entry is not limited, and \"OFF\" (no tone) is "
        "always allowed. Every channel is judged, the test channels CH17..CH32 too. A file of more than 64 KiB or "
        "1000 entries, a line of more than 200 characters, an unknown keyword, a value that is no frequency or "
        "tone, or a range whose ends are the wrong way round is refused with its line, and a file without any "
        "entry (empty, or comments only) is refused as a whole (exit status 3).");
}

std::optional<Failure> AllowListOf(const QCommandLineParser &parser, std::optional<AllowList> &list)
{
    // Reset first, so a list from an earlier call never survives an absent option or a failed
    // load.
    list.reset();
    if (!parser.isSet(QStringLiteral("allow")))
        return std::nullopt;
    const QString path = parser.value(QStringLiteral("allow"));
    QString reason;
    // reason is filled by the loader when it returns no list, and is read only then.
    list = LoadAllowList(path, reason, EchoedValue);
    if (!list)
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: %2").arg(path, reason)};
    return std::nullopt;
}
