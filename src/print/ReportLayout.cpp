#include "print/ReportLayout.h"

#include "config/Choices.h"
#include "config/ConfigText.h"

#include <QCoreApplication>

namespace {

// The report's headings and the labels before its values come in the
// language the program shows.
struct Report {
    Q_DECLARE_TR_FUNCTIONS(ReportLayout)
};

const QString kFourBlanks = QStringLiteral("    ");

QString TrueFalse(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// A setting's value as the report prints it: the stored text, shown in the
// program's language.
QString Shown(const RadioConfiguration &config, TextSetting setting)
{
    return ShownSettingText(setting, config.Text(setting));
}

// The scan list's captions and the channel rows lie 20 units apart.
constexpr int kScanCaptionSpacing = 20;
constexpr int kChannelRowSpacing = 20;
// How far the channel part moves down when the scan lines are printed.
constexpr int kScanLinesHeight = 60;

} // namespace

// The headings, the labels before the values and the values of the
// multiple-choice settings come in the language the program shows (the
// English window prints "Level 5" where the configuration holds "5级"); band,
// channel, frequency and tone texts print as the configuration holds them,
// and a check box's state as "True" or "False" in every language.
QList<ReportText> ReportLayout(const RadioConfiguration &config)
{
    QList<ReportText> page;
    auto heading = [&](const QString &text, int y) { page.append({text, kReportHeadingX, y, true}); };
    auto line = [&](const QString &text, int x, int y) { page.append({text, x, y, false}); };

    heading(Report::tr("机型选择："), 10);
    line(Report::tr("机型：") + Shown(config, TextSetting::Model) + kFourBlanks + Report::tr("频段：")
             + Shown(config, TextSetting::Band) + kFourBlanks + Report::tr("段宽：")
             + Shown(config, TextSetting::Bandwidth),
         kReportTextX, 20);

    heading(Report::tr("功能设置："), 40);
    line(Report::tr("噪音级数：") + Shown(config, TextSetting::SquelchLevel) + kFourBlanks + Report::tr("省电功能：")
             + TrueFalse(config.BatterySave()),
         kReportTextX, 50);
    line(Report::tr("发射限时TOT：") + Shown(config, TextSetting::TimeOutTimer) + kFourBlanks + Report::tr("Beep标志：")
             + TrueFalse(config.Beep()),
         kReportTextX, 60);
    line(Report::tr("Monitor Key：") + Shown(config, TextSetting::MonitorKey), kReportTextX, 70);

    heading(Report::tr("扫描设置："), 90);
    if (!config.ChannelScan()) {
        line(Report::tr("信道扫描功能被关闭！"), kReportTextX, 100);
    } else {
        line(Report::tr("扫描方式 ：") + Shown(config, TextSetting::ScanMode), kReportTextX, 100);
        if (config.PriorityScan())
            line(Report::tr("优先扫描：") + TrueFalse(true) + kFourBlanks + Report::tr("优先扫描信道：")
                     + Shown(config, TextSetting::PriorityChannel),
                 kReportTextX, 110);
        else
            line(Report::tr("优先扫描：") + TrueFalse(false), kReportTextX, 110);
        line(Report::tr("停留时间：") + Shown(config, TextSetting::DwellTime) + kFourBlanks + Report::tr("回扫时间：")
                 + Shown(config, TextSetting::BackScanTime),
             kReportTextX, 120);
        line(Report::tr("恢复信道：") + Shown(config, TextSetting::RevertChannel), kReportTextX, 130);

        // The channels in the scan list, side by side in channel order.
        int k = 0;
        for (int i = 0; i < kScanListSize; ++i) {
            if (!config.ScanListEntry(i))
                continue;
            if (k == 0)
                heading(Report::tr("参与扫描的信道："), 140);
            line(ChannelName(i + 1), kReportTextX + kScanCaptionSpacing * k, 150);
            ++k;
        }
    }

    const int d = config.ChannelScan() ? kScanLinesHeight : 0;
    heading(Report::tr("信道参数："), 120 + d);
    const std::array<QString, 7> columnHeadings = {
        Report::tr("信道"),     Report::tr("接收频率MHz"), Report::tr("发射频率MHz"), Report::tr("接收亚音"),
        Report::tr("发射亚音"), Report::tr("繁忙锁定"),    Report::tr("Shift")};
    for (size_t c = 0; c < columnHeadings.size(); ++c)
        line(columnHeadings[c], kReportColumnX[c], 130 + d);

    // The 16 normal channels; tones and flags print as stored, blanks included.
    for (int i = 1; i <= ChannelTable::kNormalCount; ++i) {
        const ChannelRecord &record = config.Channels()[i];
        const std::array<QString, 7> cells = {
            ChannelName(i),
            FixedFormOrAsStored(record.RxFrequency()),
            FixedFormOrAsStored(record.TxFrequency()),
            record.RxTone(),
            record.TxTone(),
            record.BusyLock(),
            record.Shift()};
        const int y = 130 + d + kChannelRowSpacing * i;
        for (size_t c = 0; c < cells.size(); ++c)
            line(cells[c], kReportColumnX[c], y);
    }
    return page;
}
