/*
 * Keeps a channel as seven fixed-width texts. Set passes every text through FitToWidth at the
 * width FieldWidth gives, so each stored field is exactly that wide. Comparison goes field by
 * field by meaning rather than by characters. ChannelRowTexts formats a record for the channel
 * list without changing it.
 */
#include "config/ChannelRecord.h"

#include "config/ConfigText.h"

// Returns 0 for a value outside the named fields, which FitToWidth then turns into an empty text.
int FieldWidth(ChannelField field)
{
    switch (field) {
    case ChannelField::Name: return 4;
    case ChannelField::RxFrequency:
    case ChannelField::TxFrequency: return 9;
    case ChannelField::RxTone:
    case ChannelField::TxTone: return 5;
    case ChannelField::BusyLock:
    case ChannelField::Shift: return 3;
    }
    return 0;
}

QString FitToWidth(const QString &text, int width)
{
    // The truncate flag cuts as well as pads: "abcdef" at width 4 gives "abcd", and "ab" gives "ab
    // ".
    return text.leftJustified(width, QLatin1Char(' '), true);
}

ChannelRecord::ChannelRecord()
{
    // An empty record holds blanks of the field's width, not empty strings; for example
    // RxFrequency is nine blanks.
    for (ChannelField f : kAllChannelFields)
        Set(f, QString());
}

void ChannelRecord::Set(ChannelField field, const QString &text)
{
    fields_[static_cast<size_t>(field)] = FitToWidth(text, FieldWidth(field));
}

bool ChannelRecord::IsEmpty() const
{
    // Goes by the receive frequency alone, so text left in the other fields does not make a record
    // non-empty.
    return LeadingNumber(RxFrequency()) == 0.0;
}

bool SameFieldMeaning(ChannelField field, const QString &a, const QString &b)
{
    switch (field) {
    case ChannelField::RxFrequency:
    case ChannelField::TxFrequency: return SameFrequency(a, b);
    case ChannelField::RxTone:
    case ChannelField::TxTone: return SameTone(a, b);
    case ChannelField::BusyLock:
    // Trimming first means the stored "Yes" and "Yes" with padding compare as ticked, while "No",
    // blank or any other text all count as unticked.
    case ChannelField::Shift: return (a.trimmed() == QStringLiteral("Yes")) == (b.trimmed() == QStringLiteral("Yes"));
    case ChannelField::Name: break;
    }
    // Name is compared with its padding, which matches whenever both texts went through Set.
    return a == b;
}

bool SameChannel(const ChannelRecord &a, const ChannelRecord &b)
{
    // Stops at the first field whose meaning differs.
    for (ChannelField f : kAllChannelFields)
        if (!SameFieldMeaning(f, a.Get(f), b.Get(f)))
            return false;
    return true;
}

void ClearChannel(ChannelRecord &record)
{
    // Name is skipped so the channel keeps its label; the other fields become blanks of their
    // width.
    for (ChannelField f : kAllChannelFields)
        if (f != ChannelField::Name)
            record.Set(f, QString());
}

void NormaliseTones(ChannelRecord &record)
{
    record.SetRxTone(NormaliseTone(record.RxTone()));
    record.SetTxTone(NormaliseTone(record.TxTone()));
}

namespace {
// The list shows a blank field as an empty column.
QString FrequencyColumn(const QString &field)
{
    // Any all-blank field, of any width, becomes an empty column; other texts go through
    // FixedFormOrAsStored.
    return field.trimmed().isEmpty() ? QString() : FixedFormOrAsStored(field);
}
} // namespace

RowTexts ChannelRowTexts(const ChannelRecord &record)
{
    // Tone and flag columns are padded to at least 6 and 4 characters and never cut; stored tones
    // are 5 wide and flags 3, so each gains one blank: "67.0 " becomes "67.0  ".
    return {FrequencyColumn(record.RxFrequency()),
            FrequencyColumn(record.TxFrequency()),
            record.RxTone().leftJustified(6, QLatin1Char(' ')),
            record.TxTone().leftJustified(6, QLatin1Char(' ')),
            record.BusyLock().leftJustified(4, QLatin1Char(' ')),
            record.Shift().leftJustified(4, QLatin1Char(' '))};
}
