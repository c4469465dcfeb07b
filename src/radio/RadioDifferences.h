#pragma once

#include "config/ConfigField.h"
#include "config/Differences.h"
#include "radio/MemoryImage.h"

class RadioConfiguration;

// One field in which a radio differs from a configuration, and which field.
struct FieldDifference {
    ConfigField field;
    Difference difference;  // the configuration's value first, the radio's second
};

// What a radio holds against what a configuration says, field by field in
// the window's words, for every block that a write sends and a read reads
// back: the 32 channels, the bandwidth the read takes from them, the scan
// settings, the scan list, the function settings and the band.
//
// The configuration's side is its own values; the radio's side is what the
// blocks read decode to. Both are shown as the window shows them:
// frequencies in the list's fixed form (blank for none, or for one that
// reads as zero), tones with ".0" on whole numbers, the settings' values in
// the program's language ("Level 5" in English where "5级" is held), the
// other texts as held. Which fields differ is decided on the texts held.
// So a value the radio cannot hold (a tone text no code stands for, a
// frequency that is no number, a bandwidth that is neither "Wide" nor
// "Narrow") differs from what the radio reads back. Where the settings rules
// clear a value, so does the comparison: a configuration that does not scan
// has no scan list, and one without priority scan the priority channel
// "OFF". The scan settings are compared while both sides scan. Bytes that
// differ in a block while no field of it does are listed as the block's bytes
// ("block 0x0000"), against the bytes a write of the configuration sends.
QList<FieldDifference> RadioFieldDifferences(const RadioConfiguration &config, const BlocksRead &read);
// The same, without the fields.
QList<Difference> RadioDifferences(const RadioConfiguration &config, const BlocksRead &read);

// The blocks a write of `config` sends, by address, as a read would take
// them back from a radio that holds them exactly.
BlocksRead WrittenBlocks(const RadioConfiguration &config);

// A frequency text as the window shows it for comparing: blank for none (a
// blank text, or one that reads as the number 0), the fixed form "000.00000"
// for a number, the text without its filling blanks otherwise.
QString ShownFrequency(const QString &text);
// A tone text as the window shows it: a CTCSS tone by its value in its
// shortest form, a whole number from 67 to 250 with ".0" ("88.50" as 88.5,
// 67 as "67.0"); other texts without the blanks that fill their field.
QString ShownTone(const QString &text);

// Eight bytes in hex: "FF 00 12 ...".
QString BlockHex(const MemoryBlock &block);
