#include "files/ConfigurationFileIo.h"

#include "base/OutputFile.h"
#include "base/PathLinks.h"
#include "base/RegularFile.h"
#include "config/ConfigurationSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {
// Text lines outside the channel table, in file order: the model and the band,
// then the four that Open sets after the band, then the five after the check boxes.
struct TextLine {
    int line;
    TextSetting setting;
};
constexpr std::array<TextLine, 2> kIdentityLines = {{
    {ConfigurationFile::kModelLine, TextSetting::Model},
    {ConfigurationFile::kBandLine, TextSetting::Band},
}};
constexpr std::array<TextLine, 4> kFunctionTextLines = {{
    {3, TextSetting::Bandwidth},
    {4, TextSetting::SquelchLevel},
    {5, TextSetting::TimeOutTimer},
    {6, TextSetting::MonitorKey},
}};
constexpr std::array<TextLine, 5> kScanTextLines = {{
    {27, TextSetting::DwellTime},
    {28, TextSetting::RevertChannel},
    {29, TextSetting::PriorityChannel},
    {30, TextSetting::ScanMode},
    {31, TextSetting::BackScanTime},
}};

struct FlagLine {
    int line;
    FlagSetting setting;
};
constexpr std::array<FlagLine, 5> kFlagLines = {{
    {ConfigurationFile::kChannelScanLine, FlagSetting::ChannelScan},
    {ConfigurationFile::kBatterySaveLine, FlagSetting::BatterySave},
    {ConfigurationFile::kBeepLine, FlagSetting::Beep},
    {ConfigurationFile::kPriorityScanLine, FlagSetting::PriorityScan},
    {ConfigurationFile::kFixFlagLine, FlagSetting::FixFlag},
}};

// The channel fields in the order of a channel's seven lines: the transmit
// frequency comes before the receive frequency, the receive tone before the
// transmit tone.
constexpr std::array<ChannelField, ConfigurationFile::kLinesPerChannel> kChannelLineFields = {
    ChannelField::Name,   ChannelField::TxFrequency, ChannelField::RxFrequency, ChannelField::RxTone,
    ChannelField::TxTone, ChannelField::BusyLock,    ChannelField::Shift};

QString CheckBoxItem(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// The state a check-box line gives its box: the item read as an integer
// (blanks around it and a sign allowed), taken only when it is 0 or 1.
std::optional<bool> CheckBoxState(const QString &item)
{
    const QString text = item.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    int value = 0;  // only whether the number is 0, 1 or something else matters
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        value = std::min(value * 10 + (text[i].unicode() - u'0'), 10);
    }
    if (value == 0)
        return false;
    if (value == 1 && !negative)
        return true;
    return std::nullopt;
}

void ApplyCheckBox(ConfigurationSession &session, FlagSetting setting, const QString &item)
{
    if (const std::optional<bool> on = CheckBoxState(item))
        session.SetFlag(setting, *on, ChangeBy::Program);
}

template <size_t N>
void ApplyTexts(ConfigurationSession &session, const ConfigurationFile &file, const std::array<TextLine, N> &lines)
{
    for (const TextLine &t : lines)
        session.SetText(t.setting, file.Item(t.line), ChangeBy::Program);
}

QString TrimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.sliced(first, last - first);
}
} // namespace

ConfigurationFile ConfigurationFileOf(const RadioConfiguration &configuration)
{
    ConfigurationFile file;
    const auto setTexts = [&](const auto &lines) {
        for (const TextLine &t : lines)
            file.SetItem(t.line, configuration.Text(t.setting));
    };
    setTexts(kIdentityLines);
    setTexts(kFunctionTextLines);
    setTexts(kScanTextLines);
    for (int i = 0; i < kScanListSize; ++i)
        file.SetItem(ConfigurationFile::kFirstScanListLine + i, CheckBoxItem(configuration.ScanListEntry(i)));
    for (const FlagLine &f : kFlagLines)
        file.SetItem(f.line, CheckBoxItem(configuration.Flag(f.setting)));
    for (int channel = 1; channel <= ChannelTable::kCount; ++channel) {
        const ChannelRecord &record = configuration.Channels()[channel];
        for (int k = 0; k < ConfigurationFile::kLinesPerChannel; ++k)
            file.SetItem(ConfigurationFile::ChannelLine(channel, k), record.Get(kChannelLineFields[size_t(k)]));
    }
    return file;
}

WriteProblem WriteConfigurationFile(const RadioConfiguration &configuration, const QString &path, QString *reason)
{
    const std::optional<QByteArray> bytes = ConfigurationFileOf(configuration).Encode();
    if (!bytes)
        return WriteProblem::CannotEncode;
    // A file with the read-only mark is refused here rather than left to the
    // file system, which lets an administrator replace it.
    OutputFile out(path, OutputMode::Replace);
    if (!out.Open() || out.Device().write(*bytes) != bytes->size() || !out.Commit()) {
        if (reason)
            *reason = out.Refusal().reason;
        return out.Refusal().problem == OutputProblem::ReadOnly ? WriteProblem::ReadOnly : WriteProblem::CannotWrite;
    }
    return WriteProblem::None;
}

DecodeResult ReadConfigurationFile(const QString &path)
{
    // Only a regular file: a FIFO or a terminal chosen in the dialog would
    // make the read below wait forever.
    QFile in(path);
    if (path.isEmpty() || !OpenRegularFile(in))
        return {std::nullopt, ReadProblem::CannotOpen, 0, std::nullopt};
    // A readable file's 255 lines lie within its first kMaxFileBytes bytes;
    // what follows them is ignored, so it is not read at all.
    const QByteArray bytes = in.read(ConfigurationFile::kMaxFileBytes);
    if (in.error() != QFileDevice::NoError)
        return {std::nullopt, ReadProblem::CannotOpen, 0, std::nullopt};
    return ConfigurationFile::Decode(bytes);
}

bool ModelLineAccepted(const QString &modelItem)
{
    return TrimBlanks(modelItem) == QStringLiteral("QX-914B");
}

void ApplyConfigurationFile(ConfigurationSession &session, const ConfigurationFile &file)
{
    session.SetText(TextSetting::Model, file.Item(ConfigurationFile::kModelLine), ChangeBy::Program);
    // The band never runs the band-change rule here: no question, no emptied channels.
    session.SetBandByProgram(file.Item(ConfigurationFile::kBandLine));
    ApplyTexts(session, file, kFunctionTextLines);
    // The channels come only later, so empty channels may join the scan list.
    for (int i = 0; i < kScanListSize; ++i)
        if (const std::optional<bool> on = CheckBoxState(file.Item(ConfigurationFile::kFirstScanListLine + i)))
            session.SetScanListEntry(i, *on, ChangeBy::Program, /*acceptEmptyChannel*/ true);
    for (const FlagLine &f : kFlagLines)
        ApplyCheckBox(session, f.setting, file.Item(f.line));
    ApplyTexts(session, file, kScanTextLines);
    for (int channel = 1; channel <= ChannelTable::kCount; ++channel) {
        ChannelRecord record;
        for (int k = 0; k < ConfigurationFile::kLinesPerChannel; ++k)
            record.Set(kChannelLineFields[size_t(k)], file.Item(ConfigurationFile::ChannelLine(channel, k)));
        session.StoreRecord(channel, record);
    }
    // Completes the tones of channels 1..16, redraws rows 1..16 and shows the
    // normal channels with the editor frame disabled.
    session.ShowNormalView();
}

bool HasReadOnlyMark(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !(info.permissions() & QFileDevice::WriteOwner);
}

bool SetReadOnlyMark(const QString &path)
{
#ifdef Q_OS_WIN
    // The read-only attribute alone, replacing whatever attributes the file had.
    return SetFileAttributesW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).utf16()),
                              FILE_ATTRIBUTE_READONLY) != 0;
#else
    // On the file saved: the path's own, or the one its link leads to (the
    // link itself has no mark of its own). Only the write permissions go:
    // whoever could not read the file before (the user's umask) cannot read
    // it afterwards either. The way there is found again as the save found
    // it: a link of another user put there since is not followed.
    const FollowedPath followed = FollowLinks(path, true);
    if (!followed.foreignLink.isEmpty() || followed.error != 0)
        return false;
    QFile file(followed.path);
    if (!OpenRegularFile(file, SymbolicLinks::Refuse))
        return false;
    struct stat status {};
    if (::fstat(file.handle(), &status) != 0)
        return false;
    return ::fchmod(file.handle(), status.st_mode & 07555) == 0;
#endif
}
