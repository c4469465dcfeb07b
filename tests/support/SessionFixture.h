#pragma once

#include "support/Channels.h"
#include "config/ConfigurationSession.h"
#include "support/ScriptedDialogs.h"

// A configuration session with scripted dialogs, and a quick way to give
// normal channels a receive frequency.
struct SessionFixture {
    ScriptedDialogs dialogs;
    ConfigurationSession session{dialogs};

    void GiveFrequency(int index, const QString &rx = QStringLiteral("146.525"))
    {
        session.StoreRecord(index, MakeChannel(rx, rx, QStringLiteral("OFF"), QStringLiteral("OFF"),
                                               QStringLiteral("No "), QStringLiteral("No "),
                                               session.Configuration().Channels()[index]));
    }
    // The example of a saved file: a fresh program after New, then channel 1
    // given receive 400.12500, transmit 401.25000, tones "OFF" and "67.0",
    // busy lock on, SHIFT off.
    void SetUpFileExample()
    {
        session.New();
        session.StoreRecord(1, MakeChannel(QStringLiteral("400.12500"), QStringLiteral("401.25000"),
                                           QStringLiteral("OFF"), QStringLiteral("67.0"), QStringLiteral("Yes"),
                                           QStringLiteral("No ")));
    }
    void ScanOn() { session.SetFlag(FlagSetting::ChannelScan, true, ChangeBy::User); }
    const RadioConfiguration &Config() const { return session.Configuration(); }
    const ControlState &Controls() const { return session.Controls(); }
};
