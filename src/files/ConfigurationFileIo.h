#pragma once

#include "files/ConfigurationFile.h"

#include <QString>

class ConfigurationSession;
class RadioConfiguration;

// The 255 items of a configuration: the texts its boxes show, check boxes as
// "1" (on) or "0" (off), channel fields at full width exactly as stored.
ConfigurationFile ConfigurationFileOf(const RadioConfiguration &configuration);

enum class WriteProblem {
    None,
    CannotEncode,  // an item that could not be read back the same (never for the program's own texts)
    ReadOnly,      // the file exists and carries the read-only mark: it is never replaced
    CannotWrite,   // anything else that is no file of its own there: a folder, a FIFO, a device, a
                   // symbolic link, a folder that is missing or not writable, a full disk
};

// Writes the configuration's file at `path`, replacing an existing regular
// file that does not carry the read-only mark. The bytes go to a new file
// beside the target, which replaces the target only once it is complete: a
// failed write leaves any earlier file as it was. Nothing is written through
// a symbolic link, and nothing but a regular file is replaced. Does not set
// the read-only mark. For CannotWrite and ReadOnly, `reason` gets the reason
// in the program's words.
WriteProblem WriteConfigurationFile(const RadioConfiguration &configuration, const QString &path,
                                    QString *reason = nullptr);

// Reads and takes apart the file at `path`. Only a regular file is read (a
// FIFO, a device or a folder cannot be opened), and only as far as its first
// 255 lines can reach; lines after the 255th are ignored.
DecodeResult ReadConfigurationFile(const QString &path);

// Whether the model line lets a file open: the text, blanks before and after
// removed, is exactly "QX-914B".
bool ModelLineAccepted(const QString &modelItem);

// Loads a file whose model line was accepted into the session, as settings set
// by the program, in this order: model; band (without the band-change rule);
// bandwidth, squelch, time-out and monitor key; the scan list (entries for
// channels without a frequency accepted); channel scan (its rule runs without
// the question); battery save, beep, priority scan and FIX; dwell time, revert
// channel, priority channel, scan mode and back-scan time; the 32 channels.
// Then the tones of channels 1..16 are completed, rows 1..16 redrawn and the
// normal view shown. A check-box line that is not the integer 0 or 1 leaves
// its box as it was; a band that is not in the band list leaves the band.
void ApplyConfigurationFile(ConfigurationSession &session, const ConfigurationFile &file);

// The read-only mark that every saved file carries: on Windows the read-only
// attribute alone, elsewhere the file's permissions without their write bits
// (r--r--r-- under the usual umask 022, r-------- under 077).
bool HasReadOnlyMark(const QString &path);
bool SetReadOnlyMark(const QString &path);
