#pragma once

#include "files/ChannelChanges.h"
#include "files/ChannelCsv.h"

#include <QList>

#include <optional>

class ConfigurationSession;

// Puts a channel table into the session's configuration as a person would in
// the window: each row whose channel cells differ from what the channel list
// shows for that channel goes through the channel editor's OK (loaded into
// the editor's boxes of its row, in the normal view for CH01..CH16 and the
// test view for CH17..CH32), with its checks, grid snapping and tone
// corrections; a row whose scan cell differs from the scan list ticks or
// clears that channel's scan-list box through the scan-list rule. Rows that
// show the same as before leave their channel exactly as stored.
//
// Any cell the editor's boxes could not hold, any warning OK would show, a
// tone that ends outside the tone list and a scan-list box the window would
// not let change (channel scan off, or an empty channel) refuse the import:
// the first such fault is returned and the caller must not keep the session.
// Nothing when every row was taken. The session's view is normal again
// afterwards.
//
// `changes`, when given, gets every cell of the rows that went through OK
// whose value the editor stored otherwise than the table gave it (see
// StoredChanges), channel by channel.
//
// A changed row whose receive or transmit frequency lies outside the base's
// band is refused with the value and the band (OutOfBandRefusal), or, with
// `skipOutOfBand`, left out: its channel and scan-list box stay the base's
// and its row number goes into `skippedRows`.
std::optional<CsvFault> ImportChannelCsv(ConfigurationSession &session, const ChannelCsvTable &table,
                                         QList<FieldChange> *changes = nullptr, bool skipOutOfBand = false,
                                         QList<int> *skippedRows = nullptr);
