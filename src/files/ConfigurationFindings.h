#pragma once

#include "config/ConfigField.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class RadioConfiguration;

// The one judgement of the values of a configuration, which every route
// asks (check, write, show's marks, the table imports and their change
// lines): a value the window would never store as it is (and what the
// editor would store instead), one that the radio cannot hold exactly as
// written (its code, read back, gives another value), or a note. A value
// without a finding is stored as it is.
struct Finding {
    enum class Kind {
        // The encoder cannot turn it into the radio's code and back into the
        // same value: the radio would hold something else. A write of the
        // file from the command line refuses it.
        NotHeld,
        // The radio holds it as written, but the channel editor or the
        // settings would never store it (a frequency off the channel grid, a
        // setting text outside its list), or the write's scan checks refuse it.
        NeverStored,
        // Held as written and stored by the editor, but worth pointing out: a
        // frequency outside the band (the editor stores it after its warning),
        // a CTCSS value that is no tone of the tone list.
        Note,
        // Outside a shop's own allow list (see AllowList).
        NotAllowed,
    };

    ConfigField field;
    QString value;   // as the configuration holds it, without the blanks that fill a channel field
    QString reason;  // in the language the program shows
    Kind kind = Kind::NeverStored;
};

// Every finding of a configuration, at most one per field, in the order of
// the window: the settings, the scan list, then channels 1..32 column by
// column. A value the radio cannot hold is told with the editor's reason
// when the editor has one ("没有对应的亚音代码"), else with what the radio
// would hold instead ("对讲机会保存为 \"OFF\""). The configuration is
// taken as Open leaves it.
QList<Finding> ConfigurationFindings(const RadioConfiguration &config);

// The fields whose value the radio would hold otherwise than the
// configuration says, each with what it would hold, as the window shows it
// (blank for none): a write's blocks decoded as a read decodes them. A
// transmit frequency written "0401.2500" goes out as 40.025 MHz and is
// listed as "040.02500".
QList<std::pair<ConfigField, QString>> HeldOtherwise(const RadioConfiguration &config);
// What `held` (HeldOtherwise's list) says the radio holds in `field`;
// nothing when it holds the configuration's own value.
std::optional<QString> HeldValue(const QList<std::pair<ConfigField, QString>> &held, const ConfigField &field);

// Why the channel editor's OK stores a CTCSS value otherwise, in the words
// check and the change lines share ("低于 67.0 Hz"); nothing for a value OK
// keeps and for a text that is no number.
std::optional<QString> ToneCorrection(const QString &tone);

// Why a DCS text outside the tone list is refused or found, with "%1" for
// the text as its source gives it ("D145N" in a configuration, the code
// "145" in a list that keeps codes apart). The window picks DCS codes from
// the tone list only.
QString DcsNotInToneList();

// One finding as a line: `CH03 接收亚音 "@SUM(": 没有对应的亚音代码`; a
// setting's value as the window shows it.
QString FindingLine(const Finding &finding);
