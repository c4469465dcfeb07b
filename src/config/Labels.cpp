/*
 * Supplies the words the window shows for the settings and the channel columns, translated through
 * the "Labels" context, or, for headings that files keep, the source text unchanged. The two order
 * lists give the frames' order, which is not the enums' order: the scan mode comes before the
 * priority channel.
 */
#include "config/Labels.h"

#include <QCoreApplication>

namespace {

// Gives the file-local tr() the "Labels" context, the same context the QT_TRANSLATE_NOOP marks
// below use, so the marked texts are found in the translation.
struct LabelText {
    Q_DECLARE_TR_FUNCTIONS(Labels)
};

// The column titles as the program writes them.
constexpr std::array<const char *, 7> kColumnTitles = {
    QT_TRANSLATE_NOOP("Labels", "信道"),     QT_TRANSLATE_NOOP("Labels", "接收频率MHz"),
    QT_TRANSLATE_NOOP("Labels", "发射频率MHz"), QT_TRANSLATE_NOOP("Labels", "接收亚音"),
    QT_TRANSLATE_NOOP("Labels", "发射亚音"), QT_TRANSLATE_NOOP("Labels", "繁忙锁定"),
    QT_TRANSLATE_NOOP("Labels", "SHIFT")};

// Shown looks the marked text up in the translation; Written turns the UTF-8 source text into a
// QString as it is, so a file heading reads "接收频率MHz" whatever language is shown.
QString InForm(const char *text, LabelForm form)
{
    return form == LabelForm::Shown ? LabelText::tr(text) : QString::fromUtf8(text);
}

} // namespace

QStringList ChannelColumnTitles(LabelForm form)
{
    QStringList titles;
    for (const char *title : kColumnTitles)
        titles << InForm(title, form);
    return titles;
}

QString SettingLabel(TextSetting setting)
{
    switch (setting) {
    case TextSetting::Model: return LabelText::tr("机型");
    case TextSetting::Band: return LabelText::tr("频段");
    case TextSetting::Bandwidth: return LabelText::tr("段宽");
    case TextSetting::SquelchLevel: return LabelText::tr("噪 音 级 数");
    case TextSetting::TimeOutTimer: return LabelText::tr("发射限时TOT");
    case TextSetting::MonitorKey: return LabelText::tr("Monitor Key");
    case TextSetting::PriorityChannel: return LabelText::tr("优先扫描信道");
    case TextSetting::ScanMode: return LabelText::tr("扫描方式");
    case TextSetting::DwellTime: return LabelText::tr("停留时间");
    case TextSetting::BackScanTime: return LabelText::tr("回扫时间");
    case TextSetting::RevertChannel: return LabelText::tr("恢复信道");
    }
    // Reached only for a value outside the enum's named values, which gets an empty label.
    return {};
}

QString SettingLabel(FlagSetting setting)
{
    switch (setting) {
    case FlagSetting::BatterySave: return LabelText::tr("省电功能");
    case FlagSetting::Beep: return LabelText::tr("Beep标志");
    case FlagSetting::ChannelScan: return LabelText::tr("信道扫描");
    case FlagSetting::PriorityScan: return LabelText::tr("优先扫描");
    case FlagSetting::FixFlag: return LabelText::tr("FIX");
    }
    return {};
}

QString ScanColumnTitle(LabelForm form)
{
    return InForm(QT_TRANSLATE_NOOP("Labels", "扫描"), form);
}

// Built once on the first call and handed out by reference; it lists all 11 text settings, with
// ScanMode ahead of PriorityChannel.
const std::array<TextSetting, kTextSettingCount> &TextSettingsInOrder()
{
    static const std::array<TextSetting, kTextSettingCount> order = {
        TextSetting::Model,        TextSetting::Band,          TextSetting::Bandwidth,
        TextSetting::SquelchLevel, TextSetting::TimeOutTimer,  TextSetting::MonitorKey,
        TextSetting::ScanMode,     TextSetting::PriorityChannel, TextSetting::DwellTime,
        TextSetting::BackScanTime, TextSetting::RevertChannel};
    return order;
}

const std::array<FlagSetting, kFlagSettingCount> &FlagSettingsInOrder()
{
    static const std::array<FlagSetting, kFlagSettingCount> order = {
        FlagSetting::BatterySave, FlagSetting::Beep, FlagSetting::ChannelScan, FlagSetting::PriorityScan,
        FlagSetting::FixFlag};
    return order;
}
