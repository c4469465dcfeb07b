#pragma once

// The radio memory codec in one include: the address map and fixed blocks,
// the channel slot codec and the settings block codec.
#include "radio/ChannelSlotCodec.h"
#include "radio/MemoryImage.h"
#include "radio/SettingsBlocks.h"
