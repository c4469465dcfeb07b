#pragma once

#include "config/ConfigurationSession.h"
#include "support/ScriptedDialogs.h"

// A configuration session with scripted dialogs, and a quick way to give
// normal channels a receive frequency.
struct SessionFixture {
    ScriptedDialogs dialogs;
    ConfigurationSession session{dialogs};

    void GiveFrequency(int index, const QString &rx = QStringLiteral("146.525"))
    {
        ChannelRecord record = session.Configuration().Channels()[index];
        record.SetRxFrequency(rx);
        record.SetTxFrequency(rx);
        record.SetRxTone(QStringLiteral("OFF"));
        record.SetTxTone(QStringLiteral("OFF"));
        record.SetBusyLock(QStringLiteral("No "));
        record.SetShift(QStringLiteral("No "));
        session.StoreRecord(index, record);
    }
    void ScanOn() { session.SetFlag(FlagSetting::ChannelScan, true, ChangeBy::User); }
    const RadioConfiguration &Config() const { return session.Configuration(); }
    const ControlState &Controls() const { return session.Controls(); }
};
