#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// Why a configuration file's bytes could not be taken as its 255 items.
enum class ReadProblem {
    None,
    CannotOpen,     // missing, a folder, or no read access
    TooFewLines,    // fewer than 255 lines (a cut-off file)
    LineTooLong,    // a line or an item longer than the program ever writes
    UnclosedQuote,  // a line that opens a double quote and never closes it
    NotGbk,         // bytes that do not decode as GBK text (or only to private-use characters)
};

struct DecodeResult;

// The 255 items of a configuration file in file order, one item a line.
// Line numbers run from 1 to 255:
//   1 Model, 2 Band, 3 Bandwidth, 4 SquelchLevel, 5 TimeOutTimer, 6 MonitorKey,
//   7..21 ScanList entries 0..14, 22 ChannelScan, 23 BatterySave, 24 Beep,
//   25 PriorityScan, 26 FixFlag, 27 DwellTime, 28 RevertChannel,
//   29 PriorityChannel, 30 ScanMode, 31 BackScanTime,
//   32..255 channels 1..32, seven lines each: Name, TxFrequency, RxFrequency,
//   RxTone, TxTone, BusyLock, Shift.
// Lines 7..26 hold check-box states ("0" or "1"), every other line a text.
//
// This type knows only lines and bytes: which setting a line feeds is the
// business of ConfigurationFileIo. Encode and Decode are exact inverses for
// every file Encode produces, and Decode accepts any bytes without crashing,
// hanging or growing without bound.
class ConfigurationFile {
public:
    static constexpr int kLineCount = 255;
    static constexpr int kModelLine = 1;
    static constexpr int kBandLine = 2;
    static constexpr int kFirstScanListLine = 7;
    static constexpr int kChannelScanLine = 22;
    static constexpr int kBatterySaveLine = 23;
    static constexpr int kBeepLine = 24;
    static constexpr int kPriorityScanLine = 25;
    static constexpr int kFixFlagLine = 26;
    static constexpr int kFirstChannelLine = 32;
    static constexpr int kLinesPerChannel = 7;

    // The longest item the program reads or writes, in bytes of GBK, and the
    // longest line (an item with its two quotes). The longest text the program
    // ever holds is a few dozen bytes; these bounds only keep a damaged or
    // foreign file from taking unbounded memory.
    static constexpr int kMaxItemBytes = 4094;
    static constexpr int kMaxLineBytes = kMaxItemBytes + 2;
    // 255 lines of the longest kind, each with its CR LF: a file's first 255
    // lines, when it is readable, lie within its first kMaxFileBytes bytes,
    // so nothing after them needs to be read.
    static constexpr qsizetype kMaxFileBytes = qsizetype(kLineCount) * (kMaxLineBytes + 2);

    ConfigurationFile();  // 255 empty items

    const QString &Item(int line) const { return items_.at(line - 1); }
    void SetItem(int line, const QString &text) { items_[line - 1] = text; }
    const QStringList &Items() const { return items_; }

    // Whether the line holds a check-box state (written without quotes).
    static bool IsCheckBoxLine(int line);
    // The line of field `fieldInBlock` (0 Name .. 6 Shift) of channel 1..32.
    static int ChannelLine(int channel, int fieldInBlock)
    {
        return kFirstChannelLine + kLinesPerChannel * (channel - 1) + fieldInBlock;
    }

    // The file's bytes: each item on its own line ending in CR LF (the last
    // line too), text items between double quotes exactly as held, check-box
    // lines as their bare digits, all in GBK. Nothing when an item cannot be
    // written so that it reads back as the same text: it holds a line feed,
    // a character GBK has no code for (or only a private-use one), or more
    // than kMaxItemBytes bytes.
    std::optional<QByteArray> Encode() const;

    // Takes a file's bytes apart into its 255 items, ignoring whatever follows
    // the 255th line; see the .cpp for the rules.
    static DecodeResult Decode(QByteArrayView bytes);

    bool operator==(const ConfigurationFile &other) const = default;

private:
    QStringList items_;
};

// The items of a file, or why there are none.
struct DecodeResult {
    std::optional<ConfigurationFile> file;
    ReadProblem problem = ReadProblem::None;
    int line = 0;  // the line at fault; 0 when the fault is not one line's
    // The item of line 1 when it could be taken apart, also when a later
    // line could not: whether a file that fails is a configuration at all.
    std::optional<QString> firstItem;
};

// GBK text of one item, or nothing when a character cannot be written so
// that it reads back unchanged.
std::optional<QByteArray> ItemToGbk(const QString &text);
// The text of one item's GBK bytes, or nothing when the bytes are not GBK:
// an incomplete or undefined sequence, or one that only maps to a private-use
// character (the user-defined areas and bytes such as 0xFF).
std::optional<QString> GbkToItem(QByteArrayView bytes);
