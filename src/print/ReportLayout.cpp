#include "print/ReportLayout.h"

#include "config/Choices.h"
#include "config/ConfigText.h"

namespace {

const QString kFourBlanks = QStringLiteral("    ");

QString TrueFalse(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// The scan list's captions and the channel rows lie 20 units apart.
constexpr int kScanCaptionSpacing = 20;
constexpr int kChannelRowSpacing = 20;
// How far the channel part moves down when the scan lines are printed.
constexpr int kScanLinesHeight = 60;

} // namespace

QList<ReportText> ReportLayout(const RadioConfiguration &config)
{
    QList<ReportText> page;
    auto heading = [&](const QString &text, int y) { page.append({text, kReportHeadingX, y, true}); };
    auto line = [&](const QString &text, int x, int y) { page.append({text, x, y, false}); };

    heading(QStringLiteral("机型选择："), 10);
    line(QStringLiteral("机型：") + config.Model() + kFourBlanks + QStringLiteral("频段：") + config.Band()
             + kFourBlanks + QStringLiteral("段宽：") + config.Bandwidth(),
         kReportTextX, 20);

    heading(QStringLiteral("功能设置："), 40);
    line(QStringLiteral("噪音级数：") + config.SquelchLevel() + kFourBlanks + QStringLiteral("省电功能：")
             + TrueFalse(config.BatterySave()),
         kReportTextX, 50);
    line(QStringLiteral("发射限时TOT：") + config.TimeOutTimer() + kFourBlanks + QStringLiteral("Beep标志：")
             + TrueFalse(config.Beep()),
         kReportTextX, 60);
    line(QStringLiteral("Monitor Key：") + config.MonitorKey(), kReportTextX, 70);

    heading(QStringLiteral("扫描设置："), 90);
    if (!config.ChannelScan()) {
        line(QStringLiteral("信道扫描功能被关闭！"), kReportTextX, 100);
    } else {
        line(QStringLiteral("扫描方式 ：") + config.ScanMode(), kReportTextX, 100);
        if (config.PriorityScan())
            line(QStringLiteral("优先扫描：True") + kFourBlanks + QStringLiteral("优先扫描信道：")
                     + config.PriorityChannel(),
                 kReportTextX, 110);
        else
            line(QStringLiteral("优先扫描：False"), kReportTextX, 110);
        line(QStringLiteral("停留时间：") + config.DwellTime() + kFourBlanks + QStringLiteral("回扫时间：")
                 + config.BackScanTime(),
             kReportTextX, 120);
        line(QStringLiteral("恢复信道：") + config.RevertChannel(), kReportTextX, 130);

        // The channels in the scan list, side by side in channel order.
        int k = 0;
        for (int i = 0; i < kScanListSize; ++i) {
            if (!config.ScanListEntry(i))
                continue;
            if (k == 0)
                heading(QStringLiteral("参与扫描的信道："), 140);
            line(ChannelName(i + 1), kReportTextX + kScanCaptionSpacing * k, 150);
            ++k;
        }
    }

    const int d = config.ChannelScan() ? kScanLinesHeight : 0;
    heading(QStringLiteral("信道参数："), 120 + d);
    const std::array<QString, 7> columnHeadings = {
        QStringLiteral("信道"),     QStringLiteral("接收频率MHz"), QStringLiteral("发射频率MHz"),
        QStringLiteral("接收亚音"), QStringLiteral("发射亚音"),    QStringLiteral("繁忙锁定"),
        QStringLiteral("Shift")};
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
