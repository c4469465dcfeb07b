// qx914b-cli show: a configuration file as a readable page or as JSON.

#include "cli/Commands.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/ConsoleDialogs.h"
#include "jobs/TerminalText.h"
#include "cli/TextTable.h"
#include "config/Choices.h"
#include "config/ConfigText.h"
#include "config/ConfigurationSession.h"
#include "config/Differences.h"
#include "config/Labels.h"
#include "files/ConfigurationFindings.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The page's labels and headings come in the language the program shows.
struct PageText {
    // Prints a loaded configuration file either as a text page or as one indented JSON document.
    // Run opens the file in a session and collects the check findings once, then hands the same
    // configuration and findings to Page or Json. Page lays out the settings, the normal channels
    // and the test channels as tables, with Mark appended to each value that has a finding, and
    // ends with one line per finding. Json keeps settings by the names JsonName gives and lists
    // findings with the kind KindName gives. Its frequencies come from the channel list's row
    // texts and the rest from the record.
    Q_DECLARE_TR_FUNCTIONS(ShowCommand)
};

const QCommandLineOption kJson(QStringLiteral("json"),
                               QStringLiteral("Print JSON instead: \"settings\" by name and \"channels\", an array "
                                              "of the 32 channels."));

// The names of the settings in JSON.
QString JsonName(TextSetting setting)
{
    // These keys are fixed in every language, unlike the page's labels. An enumerator not listed
    // here gives an empty key.
    switch (setting) {
    case TextSetting::Model: return QStringLiteral("Model");
    case TextSetting::Band: return QStringLiteral("Band");
    case TextSetting::Bandwidth: return QStringLiteral("Bandwidth");
    case TextSetting::SquelchLevel: return QStringLiteral("SquelchLevel");
    case TextSetting::TimeOutTimer: return QStringLiteral("TimeOutTimer");
    case TextSetting::MonitorKey: return QStringLiteral("MonitorKey");
    case TextSetting::PriorityChannel: return QStringLiteral("PriorityChannel");
    case TextSetting::ScanMode: return QStringLiteral("ScanMode");
    case TextSetting::DwellTime: return QStringLiteral("DwellTime");
    case TextSetting::BackScanTime: return QStringLiteral("BackScanTime");
    case TextSetting::RevertChannel: return QStringLiteral("RevertChannel");
    }
    return {};
}

// Key names for the check-box settings, which Json stores as JSON booleans read from config.Flag.
QString JsonName(FlagSetting setting)
{
    switch (setting) {
    case FlagSetting::BatterySave: return QStringLiteral("BatterySave");
    case FlagSetting::Beep: return QStringLiteral("Beep");
    case FlagSetting::ChannelScan: return QStringLiteral("ChannelScan");
    case FlagSetting::PriorityScan: return QStringLiteral("PriorityScan");
    case FlagSetting::FixFlag: return QStringLiteral("FixFlag");
    }
    return {};
}

// How a value's finding is marked on the page: "!" for a value the window
// would never store or the radio cannot hold, "~" for a note.
QString Mark(const QList<Finding> &findings, const ConfigField &field)
{
    // The first finding on the field decides the mark. Every kind other than Note, NotAllowed
    // included, gives "!". The leading space lets the mark follow a value directly, and a field
    // with no finding gives an empty string.
    for (const Finding &finding : findings)
        if (finding.field == field)
            return finding.kind == Finding::Kind::Note ? QStringLiteral(" ~") : QStringLiteral(" !");
    return {};
}

// The JSON "kind" texts are plain literals, not translated, so they read the same in every
// language.
QString KindName(Finding::Kind kind)
{
    switch (kind) {
    case Finding::Kind::NotHeld: return QStringLiteral("not held");
    case Finding::Kind::NeverStored: return QStringLiteral("never stored");
    case Finding::Kind::Note: return QStringLiteral("note");
    case Finding::Kind::NotAllowed: return QStringLiteral("not allowed");
    }
    return {};
}

QJsonDocument Json(const RadioConfiguration &config, const QList<Finding> &findings)
{
    QJsonObject settings;
    for (const TextSetting setting : TextSettingsInOrder())
        settings.insert(JsonName(setting), config.Text(setting));
    for (const FlagSetting setting : FlagSettingsInOrder())
        settings.insert(JsonName(setting), config.Flag(setting));
    // ScanList holds the names of the channels whose scan-list entry is set, entry i standing for
    // channel i + 1.
    QJsonArray scanList;
    for (int i = 0; i < kScanListSize; ++i)
        if (config.ScanListEntry(i))
            scanList.append(ChannelName(i + 1));
    settings.insert(QStringLiteral("ScanList"), scanList);

    QJsonArray channels;
    // Channels() is indexed by channel number from 1 to kCount. Channels past kNormalCount are
    // flagged as test channels.
    for (int channel = 1; channel <= ChannelTable::kCount; ++channel) {
        const ChannelRecord &record = config.Channels()[channel];
        const RowTexts shown = ChannelRowTexts(record);
        QJsonObject entry;
        entry.insert(QStringLiteral("Channel"), ChannelName(channel));
        entry.insert(QStringLiteral("Test"), channel > ChannelTable::kNormalCount);
        // The two frequencies are the texts the channel list shows, taken from ChannelRowTexts
        // columns 0 and 1. Tones, busy lock and shift are the record's own texts with the padding
        // trimmed.
        entry.insert(QStringLiteral("RxFrequency"), shown[0].trimmed());
        entry.insert(QStringLiteral("TxFrequency"), shown[1].trimmed());
        entry.insert(QStringLiteral("RxTone"), record.RxTone().trimmed());
        entry.insert(QStringLiteral("TxTone"), record.TxTone().trimmed());
        entry.insert(QStringLiteral("BusyLock"), record.BusyLock().trimmed());
        entry.insert(QStringLiteral("Shift"), record.Shift().trimmed());
        // Only channels inside the scan list get a Scan member; the others have none rather than
        // false.
        if (channel <= kScanListSize)
            entry.insert(QStringLiteral("Scan"), config.ScanListEntry(channel - 1));
        entry.insert(QStringLiteral("Name"), record.Name());
        channels.append(entry);
    }
    QJsonArray marked;
    for (const Finding &finding : findings) {
        QJsonObject entry;
        entry.insert(QStringLiteral("field"), finding.field.Name());
        entry.insert(QStringLiteral("value"), finding.value);
        entry.insert(QStringLiteral("reason"), finding.reason);
        entry.insert(QStringLiteral("kind"), KindName(finding.kind));
        marked.append(entry);
    }
    QJsonObject root;
    root.insert(QStringLiteral("settings"), settings);
    root.insert(QStringLiteral("channels"), channels);
    root.insert(QStringLiteral("findings"), marked);
    return QJsonDocument(root);
}

// The lines are the settings table, then a blank line and a heading before each channel table,
// then the legend when there are findings.
QStringList Page(const RadioConfiguration &config, const QList<Finding> &findings)
{
    QList<QStringList> settings;
    // Each setting row pairs the translated label with the value as the window shows it, passed
    // through EchoedValue, with its mark appended.
    for (const TextSetting setting : TextSettingsInOrder())
        settings << QStringList{PageText::tr("%1：").arg(SettingLabel(setting)),
                                EchoedValue(ShownSettingText(setting, config.Text(setting)))
                                    + Mark(findings, ConfigField::Of(setting))};
    for (const FlagSetting setting : FlagSettingsInOrder())
        settings << QStringList{PageText::tr("%1：").arg(SettingLabel(setting)),
                                DifferenceText::Flag(config.Flag(setting)) + Mark(findings, ConfigField::Of(setting))};
    QStringList scanned;
    // In the scan list the mark is trimmed so that it sits against the channel name, and the names
    // are joined by single spaces into one cell.
    for (int i = 0; i < kScanListSize; ++i)
        if (config.ScanListEntry(i))
            scanned << ChannelName(i + 1) + Mark(findings, ConfigField::ScanEntry(i + 1)).trimmed();
    settings << QStringList{PageText::tr("选扫描信道："), scanned.join(QLatin1Char(' '))};
    QStringList lines = TextTable(settings, 1);

    // channelTable(first, last) builds one table with a heading row. The scan column heading is
    // added only when the range starts inside the scan list, and each row gets a scan cell only
    // while its channel is inside the list.
    const auto channelTable = [&](int first, int last) {
        QStringList heading = ChannelColumnTitles();
        if (first <= kScanListSize)
            heading << ScanColumnTitle();
        QList<QStringList> rows{heading};
        for (int channel = first; channel <= last; ++channel) {
            QStringList row{ChannelName(channel)};
            const RowTexts columns = ChannelRowTexts(config.Channels()[channel]);
            // Each of the ChannelColumn::Count columns is trimmed and marked through
            // ConfigField::Column, so a finding on one column marks only that cell.
            for (int column = 0; column < ChannelColumn::Count; ++column)
                row << EchoedValue(columns[size_t(column)].trimmed()) + Mark(findings, ConfigField::Column(channel, column));
            if (channel <= kScanListSize)
                row << DifferenceText::ScanEntry(config.ScanListEntry(channel - 1))
                           + Mark(findings, ConfigField::ScanEntry(channel));
            rows << row;
        }
        return TextTable(rows);
    };
    lines << QString() << PageText::tr("信道参数") << channelTable(1, ChannelTable::kNormalCount);
    lines << QString() << PageText::tr("测试信道参数")
          << channelTable(ChannelTable::kNormalCount + 1, ChannelTable::kCount);
    // What the marks stand for, as check lists it.
    if (!findings.isEmpty()) {
        lines << QString() << PageText::tr("标记（! 窗口不会保存或对讲机不能照原样保存的值，~ 注意）：");
        // Each legend line repeats the mark of the first finding on the same field, so two
        // findings on one field both show that first mark.
        for (const Finding &finding : findings)
            lines << Mark(findings, finding.field).trimmed() + QLatin1Char(' ') + FindingLine(finding);
    }
    return lines;
}

ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    const QString path = parser.positionalArguments().at(0);
    ConsoleDialogs dialogs(context.console, path);
    ConfigurationSession session(dialogs);
    // A load that fails returns its failure's report before anything is printed on standard
    // output.
    if (std::optional<Failure> failure = OpenConfiguration(session, path))
        return Report(context, *failure);
    // The findings are gathered once and shared by both outputs, so the page's marks and the
    // JSON's findings come from the same list.
    const QList<Finding> findings = ConfigurationFindings(session.Configuration());
    if (parser.isSet(kJson)) {
        // toJson's trailing newline is trimmed off, and the text passes through TerminalJson
        // before it is printed.
        context.console.Out(TerminalJson(
            QString::fromUtf8(Json(session.Configuration(), findings).toJson(QJsonDocument::Indented)).trimmed()));
        return ExitStatus::Done;
    }
    // Findings do not change the exit status: the page is printed and Done is returned either way.
    for (const QString &line : Page(session.Configuration(), findings))
        context.console.Out(line);
    return ExitStatus::Done;
}

}  // namespace

// The long help lists the JSON keys by hand, so a key added to JsonName or Json must be added here
// as well.
CommandDefinition ShowDefinition()
{
    return {QStringLiteral("show"),
            QStringLiteral("show [--json] FILE.zlt"),
            QStringLiteral("Show a configuration file as a readable page, or as JSON."),
            QStringLiteral("Loads FILE.zlt as the window's Open does and prints the configuration: the settings with "
                           "the window's labels (check boxes as True or False, as the printed report has them), "
                           "the scan list, then the 16 channels and the 16 test channels (CH17..CH32) as the "
                           "window's channel list shows them. With --json the same as one JSON object, with the "
                           "values as the file holds them in every language: "
                           "\"settings\" by name (Model, Band, Bandwidth, SquelchLevel, TimeOutTimer, MonitorKey, "
                           "ScanMode, PriorityChannel, DwellTime, BackScanTime, RevertChannel, BatterySave, Beep, "
                           "ChannelScan, PriorityScan, FixFlag, ScanList) and \"channels\", an array of 32 objects "
                           "(Channel, Test, RxFrequency, TxFrequency, RxTone, TxTone, BusyLock, Shift, Scan for "
                           "CH01..CH15, Name).\n\n"
                           "The values that check lists are marked: \"!\" after a value the window would never "
                           "store or the radio cannot hold as written, \"~\" after a note (a frequency outside the "
                           "band); the page ends with check's lines for them. In JSON they are \"findings\", an "
                           "array of objects (field, value, reason, kind: \"not held\", \"never stored\" or "
                           "\"note\")."),
            {kJson},
            {{QStringLiteral("FILE.zlt"), QStringLiteral("The configuration file to show.")}},
            {},
            &Run};
}
