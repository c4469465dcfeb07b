// The memory a new virtual radio starts with reads as a sensible radio.

#include "FactoryImage.h"
#include "radio/ReadCommand.h"
#include "support/RadioCommandFixture.h"

#include <QtTest>

// One test: the factory image, loaded into the fixture's radio, must come through a full
// ReadCommand with no dialog shown.
class FactoryImageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsAsEightChannelsAndTheUsualSettings()
    {
        RadioCommandFixture f;
        // Replace the fixture radio's memory before the read, so ReadCommand sees the factory
        // bytes.
        f.radio.Image() = FactoryImage();
        QCOMPARE(ReadCommand(f.Parts()).Run(), RadioCommandOutcome::Completed);
        QVERIFY(f.dialogs.shown.isEmpty());
        const RadioConfiguration &c = f.session.Configuration();
        QCOMPARE(c.Band(), QStringLiteral("400-420MHz"));
        QCOMPARE(c.SquelchLevel(), QStringLiteral("5级"));
        QCOMPARE(c.TimeOutTimer(), QStringLiteral("180秒"));
        QCOMPARE(c.MonitorKey(), QStringLiteral("SQ off"));
        QVERIFY(!c.ChannelScan());
        // Frequencies are compared after trimmed(), so padding around the number does not matter;
        // tones are compared as stored, trailing space included.
        QCOMPARE(c.Channels()[1].RxFrequency().trimmed(), QStringLiteral("400.025"));
        QCOMPARE(c.Channels()[2].RxTone(), QStringLiteral("67.0 "));
        QCOMPARE(c.Channels()[4].TxTone(), QStringLiteral("D023N"));
        QCOMPARE(c.Channels()[8].RxFrequency().trimmed(), QStringLiteral("400.2"));
        // A gap: channel 9 is empty, yet channel 17 holds 410.
        QVERIFY(c.Channels()[9].IsEmpty());
        QCOMPARE(c.Channels()[17].RxFrequency().trimmed(), QStringLiteral("410"));
        // Channel 8's 400.2 appears in the window's controls at row 7, written with five decimals.
        QCOMPARE(f.session.Controls().rows[7][0], QStringLiteral("400.20000"));
    }
};

QTEST_GUILESS_MAIN(FactoryImageTest)
#include "tst_FactoryImage.moc"
