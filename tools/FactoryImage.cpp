/*
 * Builds the 1024-byte memory a new virtual radio starts with. It fills a RadioConfiguration with
 * eight ordinary channels and two test channels. It then lays each block that WriteBlockData gives
 * at its address from WrittenAddresses. Bytes that no block covers keep the fill value 0xFF.
 */
#include "FactoryImage.h"

#include "config/RadioConfiguration.h"
#include "radio/MemoryImage.h"

QByteArray FactoryImage()
{
    // Eight channels 400.025 .. 400.200 MHz in 25 kHz steps, a few with tones,
    // and two test channels; every setting at its usual value.
    RadioConfiguration factory;
    const char *tones[] = {"OFF", "67.0", "88.5", "D023N", "OFF", "100.0", "D754I", "OFF"};
    for (int channel = 1; channel <= 8; ++channel) {
        ChannelRecord &record = factory.Channels()[channel];
        // Channel 3 gives 3 × 25 = 75, padded to "400.075"; channel 8 gives "400.200".
        const QString frequency = QStringLiteral("400.%1").arg(channel * 25, 3, 10, QLatin1Char('0'));
        record.SetRxFrequency(frequency);
        record.SetTxFrequency(frequency);
        record.SetRxTone(QString::fromLatin1(tones[channel - 1]));
        record.SetTxTone(QString::fromLatin1(tones[channel - 1]));
        record.SetBusyLock(QStringLiteral("No "));
        record.SetShift(QStringLiteral("No "));
    }
    for (int test = 1; test <= 2; ++test) {
        // The two test channels go into slots 17 and 18.
        ChannelRecord &record = factory.Channels()[16 + test];
        record.SetRxFrequency(test == 1 ? QStringLiteral("410") : QStringLiteral("419.9875"));
        record.SetTxFrequency(record.RxFrequency());
        record.SetRxTone(QStringLiteral("OFF"));
        record.SetTxTone(QStringLiteral("OFF"));
        record.SetBusyLock(QStringLiteral("No "));
        record.SetShift(QStringLiteral("No "));
    }

    QByteArray image(1024, char(0xFF));
    for (quint16 address : WrittenAddresses()) {
        const auto block = WriteBlockData(factory, address);
        // An address with no block data is skipped, so its bytes stay 0xFF.
        if (!block)
            continue;
        for (size_t i = 0; i < block->size(); ++i)
            image[address + static_cast<qsizetype>(i)] = static_cast<char>((*block)[i]);
    }
    return image;
}
