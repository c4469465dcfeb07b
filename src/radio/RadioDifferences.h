#pragma once

#include "config/Differences.h"
#include "radio/MemoryImage.h"


class RadioConfiguration;

// What a radio holds against what a write of `config` puts there, field by
// field in the window's words, for every block that the write sends and the
// read reads back: the 32 channels (with the bandwidth that the read takes
// from them), the scan settings, the scan list, the function settings and
// the band. Both sides are decoded as the read decodes them, so a field reads
// the same on both sides when the radio took it. Bytes that differ without
// any field showing it are listed as the block's bytes ("block 0x0000").
QList<Difference> RadioDifferences(const RadioConfiguration &config, const BlocksRead &read);

// Eight bytes in hex: "FF 00 12 ...".
QString BlockHex(const MemoryBlock &block);
