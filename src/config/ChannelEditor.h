#pragma once

#include <QString>

class ConfigurationSession;
class Dialogs;

// The channel editor frame "信道编辑": a row click loads one record into the
// editor's boxes, OK checks, corrects and stores them, Delete empties the
// record. Rows are 1..16; row 0 means no row is selected, and then nothing
// happens.
class ChannelEditor {
public:
    ChannelEditor(ConfigurationSession &session, Dialogs &dialogs);

    void LoadRow(int row);
    void Ok(int row);
    void Delete(int row);

    // The warning OK gives for a transmit frequency outside the band, in the
    // language the program shows: the one warning about the transmit box.
    static QString TransmitOutOfBandWarning();

private:
    void CheckAgainstBand();

    ConfigurationSession &session_;
    Dialogs &dialogs_;
};

// What OK stores for a frequency typed into a box, without its warnings: one
// below 100 MHz becomes "136.00000" and one above 600 MHz "512.00000" when it
// lies outside the band (every band lies within 136..512 MHz), then it is
// snapped to the channel grid (a receive frequency's tie to 5 kHz, a transmit
// frequency's to 6.25 kHz). A blank box stays blank.
QString EditorStoredFrequency(const QString &boxText, bool receive, const QString &band);

// What OK stores for a tone typed into a box: CorrectedTone, then
// NormaliseTone, cut to the field's width.
QString EditorStoredTone(const QString &boxText);

// The correction OK makes to a tone box's text: a CTCSS value below 67 Hz
// becomes "67.0", one above 250.3 Hz "250.3", and one below 100 Hz keeps its
// first four characters. DCS codes, "OFF" and blank are left alone.
QString CorrectedTone(const QString &tone);

enum class GridTie { ToFiveKilohertz, ToSixPointTwoFiveKilohertz };

// Moves a frequency that lies on neither the 5 kHz nor the 6.25 kHz grid to the
// nearer grid point; a tie goes to the grid given. A frequency already on a grid,
// and a box that reads as 0, keep their text.
QString SnapToChannelGrid(const QString &boxText, GridTie tie);

// The key filter of the editor: returns KeyIn when its character, in
// capitals, occurs in ListString in capitals (Backspace, code 8, added when
// EditBasp is true), and 0 otherwise.
int TestText(int KeyIn, const QString &ListString, bool EditBasp);

// Which typed character an editor box lets through: `limit` is 8 for the
// frequency boxes and 4 for the tone boxes. A full box takes digits and the
// point only to replace a selection; Backspace always passes.
int FilterEditorKey(int KeyIn, const QString &boxText, bool hasSelection, int limit);

// What an editor box takes of a text that arrives at once (an input method's
// commit, a paste, a drop): each character in turn as if it were typed, the
// first one replacing the selection (selectionLength characters from
// position). Full-width digits and the full stops of a Chinese input method
// ("。", "．") count as the ASCII digit or point they stand for; Backspace and
// every other character are left out. Returns the characters kept, in order.
QString FilterEditorText(const QString &text, const QString &boxText, int position, int selectionLength, int limit);
inline constexpr int kFrequencyBoxLimit = 8;
inline constexpr int kToneBoxLimit = 4;
