// qx914b-cli show: a configuration file as a readable page or as JSON.

#include "cli/Commands.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/ConsoleDialogs.h"
#include "cli/TerminalText.h"
#include "cli/TextTable.h"
#include "config/Choices.h"
#include "config/ConfigText.h"
#include "config/ConfigurationSession.h"
#include "config/Differences.h"
#include "config/Labels.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The page's labels and headings come in the language the program shows.
struct PageText {
    Q_DECLARE_TR_FUNCTIONS(ShowCommand)
};

const QCommandLineOption kJson(QStringLiteral("json"),
                               QStringLiteral("Print JSON instead: \"settings\" by name and \"channels\", an array "
                                              "of the 32 channels."));

// The names of the settings in JSON.
QString JsonName(TextSetting setting)
{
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

QJsonDocument Json(const RadioConfiguration &config)
{
    QJsonObject settings;
    for (const TextSetting setting : TextSettingsInOrder())
        settings.insert(JsonName(setting), config.Text(setting));
    for (const FlagSetting setting : FlagSettingsInOrder())
        settings.insert(JsonName(setting), config.Flag(setting));
    QJsonArray scanList;
    for (int i = 0; i < kScanListSize; ++i)
        if (config.ScanListEntry(i))
            scanList.append(ChannelName(i + 1));
    settings.insert(QStringLiteral("ScanList"), scanList);

    QJsonArray channels;
    for (int channel = 1; channel <= ChannelTable::kCount; ++channel) {
        const ChannelRecord &record = config.Channels()[channel];
        const RowTexts shown = ChannelRowTexts(record);
        QJsonObject entry;
        entry.insert(QStringLiteral("Channel"), ChannelName(channel));
        entry.insert(QStringLiteral("Test"), channel > ChannelTable::kNormalCount);
        entry.insert(QStringLiteral("RxFrequency"), shown[0].trimmed());
        entry.insert(QStringLiteral("TxFrequency"), shown[1].trimmed());
        entry.insert(QStringLiteral("RxTone"), record.RxTone().trimmed());
        entry.insert(QStringLiteral("TxTone"), record.TxTone().trimmed());
        entry.insert(QStringLiteral("BusyLock"), record.BusyLock().trimmed());
        entry.insert(QStringLiteral("Shift"), record.Shift().trimmed());
        if (channel <= kScanListSize)
            entry.insert(QStringLiteral("Scan"), config.ScanListEntry(channel - 1));
        entry.insert(QStringLiteral("Name"), record.Name());
        channels.append(entry);
    }
    QJsonObject root;
    root.insert(QStringLiteral("settings"), settings);
    root.insert(QStringLiteral("channels"), channels);
    return QJsonDocument(root);
}

QStringList Page(const RadioConfiguration &config)
{
    QList<QStringList> settings;
    for (const TextSetting setting : TextSettingsInOrder())
        settings << QStringList{PageText::tr("%1：").arg(SettingLabel(setting)),
                                EchoedValue(ShownSettingText(setting, config.Text(setting)))};
    for (const FlagSetting setting : FlagSettingsInOrder())
        settings << QStringList{PageText::tr("%1：").arg(SettingLabel(setting)), DifferenceText::Flag(config.Flag(setting))};
    QStringList scanned;
    for (int i = 0; i < kScanListSize; ++i)
        if (config.ScanListEntry(i))
            scanned << ChannelName(i + 1);
    settings << QStringList{PageText::tr("选扫描信道："), scanned.join(QLatin1Char(' '))};
    QStringList lines = TextTable(settings, 1);

    const auto channelTable = [&](int first, int last) {
        QStringList heading = ChannelColumnTitles();
        if (first <= kScanListSize)
            heading << ScanColumnTitle();
        QList<QStringList> rows{heading};
        for (int channel = first; channel <= last; ++channel) {
            QStringList row{ChannelName(channel)};
            for (const QString &column : ChannelRowTexts(config.Channels()[channel]))
                row << EchoedValue(column.trimmed());
            if (channel <= kScanListSize)
                row << DifferenceText::ScanEntry(config.ScanListEntry(channel - 1));
            rows << row;
        }
        return TextTable(rows);
    };
    lines << QString() << PageText::tr("信道参数") << channelTable(1, ChannelTable::kNormalCount);
    lines << QString() << PageText::tr("测试信道参数 (test channels)")
          << channelTable(ChannelTable::kNormalCount + 1, ChannelTable::kCount);
    return lines;
}

ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    const QString path = parser.positionalArguments().at(0);
    ConsoleDialogs dialogs(context.console, path);
    ConfigurationSession session(dialogs);
    if (std::optional<Failure> failure = OpenConfiguration(session, path))
        return Report(context, *failure);
    if (parser.isSet(kJson)) {
        context.console.Out(TerminalJson(QString::fromUtf8(Json(session.Configuration()).toJson(QJsonDocument::Indented)).trimmed()));
        return ExitStatus::Done;
    }
    for (const QString &line : Page(session.Configuration()))
        context.console.Out(line);
    return ExitStatus::Done;
}

}  // namespace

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
                           "CH01..CH15, Name)."),
            {kJson},
            {{QStringLiteral("FILE.zlt"), QStringLiteral("The configuration file to show.")}},
            {},
            &Run};
}
