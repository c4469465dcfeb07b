#include "files/ConfigurationFile.h"

#include "base/GbkText.h"

#include <algorithm>
#include <cstring>

// Reading rules. The program's own files have exactly 255 lines, each ending
// in CR LF, text items between double quotes and check-box states as bare
// digits. The reader takes those back exactly and is lenient only where no
// meaning is lost:
// - a line ends at LF; one CR before it is part of the line end, so files
//   with LF alone read as well; the last line may lack its line end;
// - a line whose first character other than blanks (space, tab) is a double
//   quote is a quoted item: it must also end, blanks aside, in a double quote,
//   and the item is everything between the first and the last quote, inner
//   quotes included;
// - any other line is an unquoted item and yields its text as it stands;
// - every item must decode as GBK;
// - whatever follows the 255th line is ignored, unread: an empty line or more
//   lines that a text editor added at the end.
// A file is unreadable when it is empty or has fewer than 255 lines, or when
// one of its first 255 lines or items is longer than the program ever writes,
// leaves a quote open, or is not GBK. What an item means for its setting
// (an integer for a check box, a band name) is judged only when it is applied.

namespace {

bool IsBlankByte(char c) { return c == ' ' || c == '\t'; }

// A private-use character: what the GBK converter yields for the user-defined
// code areas and for bytes GBK leaves undefined (0xFF, for one).
bool IsPrivateUse(char16_t c) { return c >= 0xE000 && c <= 0xF8FF; }

struct LineItem {
    std::optional<QString> text;
    ReadProblem problem = ReadProblem::None;
};

LineItem ParseLine(QByteArrayView line)
{
    if (line.size() > ConfigurationFile::kMaxLineBytes)
        return {std::nullopt, ReadProblem::LineTooLong};
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && IsBlankByte(line[first]))
        ++first;
    while (last > first && IsBlankByte(line[last - 1]))
        --last;
    QByteArrayView item = line;
    if (first < last && line[first] == '"') {
        // GBK's second bytes never take the value of a double quote, so the
        // quotes can be found before decoding.
        if (last - first < 2 || line[last - 1] != '"')
            return {std::nullopt, ReadProblem::UnclosedQuote};
        item = line.sliced(first + 1, last - first - 2);
    }
    if (item.size() > ConfigurationFile::kMaxItemBytes)
        return {std::nullopt, ReadProblem::LineTooLong};
    std::optional<QString> text = GbkToItem(item);
    if (!text)
        return {std::nullopt, ReadProblem::NotGbk};
    return {std::move(text), ReadProblem::None};
}

bool AllDigits(const QString &text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

std::optional<QString> GbkToItem(QByteArrayView bytes)
{
    // GBK keeps ASCII as single bytes of the same value; most items are ASCII.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    std::optional<QString> decoded = DecodeGbk(bytes);
    if (!decoded)
        return std::nullopt;
    QString text = std::move(*decoded);
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return IsPrivateUse(c.unicode()) || c == QChar::ReplacementCharacter; }))
        return std::nullopt;
    // A byte sequence that decodes to a character with another code (a
    // duplicate mapping) would be written back differently: refuse it, so
    // that every item is written back byte for byte as it was read.
    const std::optional<QByteArray> back = EncodeGbk(text);
    if (!back || QByteArrayView(*back) != bytes)
        return std::nullopt;
    return text;
}

std::optional<QByteArray> ItemToGbk(const QString &text)
{
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    const std::optional<QByteArray> encoded = EncodeGbk(text);
    if (!encoded)
        return std::nullopt;
    const QByteArray &bytes = *encoded;
    // Only what reads back as the same text may be written.
    const std::optional<QString> back = GbkToItem(bytes);
    if (!back || *back != text)
        return std::nullopt;
    return bytes;
}

ConfigurationFile::ConfigurationFile()
{
    items_.resize(kLineCount);
}

bool ConfigurationFile::IsCheckBoxLine(int line)
{
    return line >= kFirstScanListLine && line <= kFixFlagLine;
}

std::optional<QByteArray> ConfigurationFile::Encode() const
{
    QByteArray out;
    out.reserve(kLineCount * 16);
    for (int line = 1; line <= kLineCount; ++line) {
        const QString &item = Item(line);
        if (item.contains(QLatin1Char('\n')))
            return std::nullopt;
        const std::optional<QByteArray> bytes = ItemToGbk(item);
        if (!bytes || bytes->size() > kMaxItemBytes)
            return std::nullopt;
        // The program's check-box states, 0 and 1, go without quotes; any
        // other text on such a line is quoted so that it reads back the same.
        if (IsCheckBoxLine(line) && AllDigits(item)) {
            out += *bytes;
        } else {
            out += '"';
            out += *bytes;
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

DecodeResult ConfigurationFile::Decode(QByteArrayView bytes)
{
    ConfigurationFile file;
    const char *const data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype pos = 0;
    int line = 0;
    std::optional<QString> firstItem;
    while (pos < size && line < kLineCount) {
        ++line;
        const void *found = std::memchr(data + pos, '\n', static_cast<size_t>(size - pos));
        const qsizetype end = found ? static_cast<const char *>(found) - data : size;
        qsizetype contentEnd = end;
        if (found && contentEnd > pos && data[contentEnd - 1] == '\r')
            --contentEnd;
        LineItem item = ParseLine(bytes.sliced(pos, contentEnd - pos));
        if (!item.text)
            return {std::nullopt, item.problem, line, std::move(firstItem)};
        if (line == kModelLine)
            firstItem = *item.text;
        file.items_[line - 1] = std::move(*item.text);
        pos = found ? end + 1 : size;
    }
    if (line < kLineCount)
        return {std::nullopt, ReadProblem::TooFewLines, line + 1, std::move(firstItem)};
    return {std::move(file), ReadProblem::None, 0, std::move(firstItem)};
}
