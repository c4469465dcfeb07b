#pragma once

#include "config/ChannelRecord.h"

#include <QList>
#include <QString>

#include <functional>

// What the channel editor made of the texts a channel table gave: a table
// goes through the editor's OK, which snaps frequencies to the channel grid,
// completes tones and fills blank boxes, so a value can be stored otherwise
// than the table wrote it. Each such field is said, so that nothing changes
// without a word. The comparison knows channels and their fields only, not
// the columns of any table layout.

// The text a table gave for one field of a channel.
struct GivenField {
    ChannelField field = ChannelField::RxFrequency;
    QString text;
};

// Why the editor stored a field otherwise than the table gave it.
enum class ChangeReason {
    ChannelGrid,          // a frequency moved to the nearer point of the 5 kHz or 6.25 kHz grid
    ToneForm,             // a whole-number tone written with its decimal ("67" becomes "67.0")
    NoToneGiven,          // a blank tone of a channel with its frequency becomes "OFF"
    FlagNotTicked,        // a blank busy-lock or SHIFT value is the unticked box, "No"
    NoReceiveFrequency,   // a channel without a receive frequency is stored empty
    NoTransmitFrequency,  // without a transmit frequency there is no transmit tone
    EditorRule,           // any other correction of the channel editor
};

// One field that the editor stored otherwise than the table gave it.
struct FieldChange {
    int channel = 0;  // 1..32
    ChannelField field = ChannelField::RxFrequency;
    QString given;    // the table's text
    QString stored;   // the stored value as the channel list shows it, without blanks around it
    ChangeReason reason = ChangeReason::EditorRule;

    bool operator==(const FieldChange &other) const = default;
};

// Every field of `given` whose value the record `stored` (channel 1..32, as
// the editor stored it) holds otherwise: a frequency or a tone by its value
// (146.525 and 146.52500 are the same, and so are 67 and 67.0), every other
// field by its text as the channel list shows it. Fields the table did not
// give are not looked at.
QList<FieldChange> StoredChanges(int channel, const QList<GivenField> &given, const ChannelRecord &stored);

// The change in the window's words, one line:
//   CH05 接收频率MHz: "412.553" 存为 412.55500（信道步进）
// The table's text goes in through `shown` when given, else as it is.
QString FieldChangeText(const FieldChange &change, const std::function<QString(const QString &)> &shown = {});
// The part after the field's name: "\"412.553\" 存为 412.55500（信道步进）".
QString StoredAsText(const FieldChange &change, const std::function<QString(const QString &)> &shown = {});
// Why, as those parentheses say it: "信道步进", or a tone's correction in
// check's words ("低于 67.0 Hz").
QString ChangeReasonText(const FieldChange &change);
// The stored value as the change lines show it ("空白" for none).
QString StoredText(const FieldChange &change, const std::function<QString(const QString &)> &shown = {});
