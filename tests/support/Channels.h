#pragma once

#include "config/ChannelRecord.h"

// A channel with its six radio fields given, in the record's field order;
// Name and anything else come from `base`.
inline ChannelRecord MakeChannel(const QString &rx, const QString &tx, const QString &rxTone, const QString &txTone,
                                 const QString &busyLock, const QString &shift, const ChannelRecord &base = {})
{
    ChannelRecord record = base;
    record.SetRxFrequency(rx);
    record.SetTxFrequency(tx);
    record.SetRxTone(rxTone);
    record.SetTxTone(txTone);
    record.SetBusyLock(busyLock);
    record.SetShift(shift);
    return record;
}
