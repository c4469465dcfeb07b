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
    // The example of a saved file: a fresh program after New, then channel 1
    // given receive 400.12500, transmit 401.25000, tones "OFF" and "67.0",
    // busy lock on, SHIFT off.
    void SetUpFileExample()
    {
        session.New();
        ChannelRecord one;
        one.SetRxFrequency(QStringLiteral("400.12500"));
        one.SetTxFrequency(QStringLiteral("401.25000"));
        one.SetRxTone(QStringLiteral("OFF"));
        one.SetTxTone(QStringLiteral("67.0"));
        one.SetBusyLock(QStringLiteral("Yes"));
        one.SetShift(QStringLiteral("No "));
        session.StoreRecord(1, one);
    }
    void ScanOn() { session.SetFlag(FlagSetting::ChannelScan, true, ChangeBy::User); }
    const RadioConfiguration &Config() const { return session.Configuration(); }
    const ControlState &Controls() const { return session.Controls(); }
};
