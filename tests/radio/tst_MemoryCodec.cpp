/*
 * Tests the codec that turns channel records and radio settings into 8-byte memory blocks, and
 * turns such blocks back into texts. Encoders are checked against hand-written hex fixtures.
 * Decoders are checked against byte patterns that include erased and garbled ones. Round-trip
 * tests sweep the band table and the choice lists through encode and then decode. Most tests are
 * Qt data-driven pairs: a _data slot fills a table, and the matching slot fetches each row and
 * compares texts, so bytes are compared as uppercase hex and optional decoded values as marker
 * texts. The last group checks which addresses a write covers and what several of those blocks
 * hold.
 */
#include "support/Channels.h"
#include "config/ChannelRecord.h"
#include "config/Choices.h"
#include "config/ConfigText.h"
#include "config/RadioConfiguration.h"
#include "radio/MemoryCodec.h"

#include <QtTest>

// Registers ChannelRecord with Qt's meta-type system, so it can be a column in channelSlot_data
// and come back through QFETCH.
Q_DECLARE_METATYPE(ChannelRecord)

namespace {

// Bytes written as "00 25 55 14"; blanks between bytes are ignored.
template <size_t N>
std::array<quint8, N> Bytes(const QString &hex)
{
    // QByteArray::fromHex skips characters that are not hex digits, so the blanks in "00 25 55 14"
    // drop out and the four digit pairs give four bytes.
    const QByteArray raw = QByteArray::fromHex(hex.toLatin1());
    std::array<quint8, N> bytes{};
    // A fixture holding more or fewer than N bytes stops the run through qFatal, instead of
    // comparing a zero-padded or cut-off array, so a typing slip in a table cannot pass unnoticed.
    if (raw.size() != static_cast<qsizetype>(N))
        qFatal("fixture %s does not hold %d bytes", qPrintable(hex), int(N));
    std::copy(raw.begin(), raw.end(), bytes.begin());
    return bytes;
}

// Spells bytes the way the fixtures do, as uppercase pairs separated by one blank, so an encoded
// block can be compared directly with a literal such as "00 25 55 14".
template <size_t N>
QString Hex(const std::array<quint8, N> &bytes)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes.data()), N).toHex(' ').toUpper());
}

// Repeat("FF", 3) gives "FF FF FF", the spelling of an erased stretch; a count of 0 gives an empty
// text.
QString Repeat(const char *byte, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::fromLatin1(byte);
    return list.join(QLatin1Char(' '));
}

// Decoded values as comparable texts: a garbled field that keeps its earlier
// text shows as "<keep>", a value the block does not set as "<none>".
QString Shown(const DecodedText &text) { return text ? *text : QStringLiteral("<keep>"); }
QString Setting(const std::optional<QString> &text) { return text ? *text : QStringLiteral("<none>"); }
QString Setting(const std::optional<bool> &on)
{
    return on ? (*on ? QStringLiteral("on") : QStringLiteral("off")) : QStringLiteral("<none>");
}

// The texts match the "state" column of decodeSlot_data; a value outside the three cases yields an
// empty text, which matches no row.
QString StateName(SlotState state)
{
    switch (state) {
    case SlotState::Empty: return QStringLiteral("empty");
    case SlotState::ReceiveOnly: return QStringLiteral("rx only");
    case SlotState::Both: return QStringLiteral("both");
    }
    return {};
}

// Fixes the argument order used by every table row: receive and transmit frequency, receive and
// transmit tone, busy lock, then shift. Bandwidth is passed to ChannelSlot separately.
ChannelRecord Record(const QString &rx, const QString &tx, const QString &rxTone, const QString &txTone,
                     const QString &busyLock, const QString &shift)
{
    return MakeChannel(rx, tx, rxTone, txTone, busyLock, shift);
}

} // namespace

// QTest runs each private slot in turn; a slot with a matching _data slot runs once per row of
// that table.
class MemoryCodecTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- Frequencies ----------------------------------------------------

    void frequencyCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bytes");
        // Worked example: 145.525 MHz is 14552500 in 10 Hz units. Its eight digits packed two per
        // byte give 14 55 25 00, stored lowest pair first as 00 25 55 14. The fixed form, the
        // shortest form and a padded field all reach the same digits.
        QTest::newRow("fixed form") << QStringLiteral("145.52500") << QStringLiteral("00 25 55 14");
        QTest::newRow("shortest form") << QStringLiteral("145.525") << QStringLiteral("00 25 55 14");
        QTest::newRow("shortest form in its field") << QStringLiteral("145.525  ") << QStringLiteral("00 25 55 14");
        QTest::newRow("whole MHz in its field") << QStringLiteral("150      ") << QStringLiteral("00 00 00 15");
        QTest::newRow("whole MHz") << QStringLiteral("136") << QStringLiteral("00 00 60 13");
        // 462.5625 is 46256250 units, so the lowest pair is 50 and the code is 50 62 25 46; a 6.25
        // kHz step needs the 10 Hz digit pair.
        QTest::newRow("6.25 kHz step") << QStringLiteral("462.56250") << QStringLiteral("50 62 25 46");
        QTest::newRow("snapped value") << QStringLiteral("400.0125") << QStringLiteral("50 12 00 40");
        // In "400..1" the second full stop counts as a 0 digit, so the text reads as 400.01, which
        // is 40001000 units, packed as 00 10 00 40.
        QTest::newRow("non-digits count as 0") << QStringLiteral("400..1") << QStringLiteral("00 10 00 40");
        // Blank, zero and unparseable texts all give the erased pattern FF FF FF FF.
        QTest::newRow("blank field") << QStringLiteral("         ") << QStringLiteral("FF FF FF FF");
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("FF FF FF FF");
        QTest::newRow("not a number") << QStringLiteral("abc") << QStringLiteral("FF FF FF FF");
    }
    void frequencyCode()
    {
        QFETCH(QString, text);
        QFETCH(QString, bytes);
        QCOMPARE(Hex(FrequencyCode(text)), bytes);
    }

    // Decoding drops trailing zeros, and drops the point when nothing follows it. So 00 00 60 13
    // reads "136", while 01 00 00 40 keeps all five decimals as "400.00001".
    void decodeFrequency_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("145.525") << QStringLiteral("00 25 55 14") << QStringLiteral("145.525");
        QTest::newRow("462.5625") << QStringLiteral("50 62 25 46") << QStringLiteral("462.5625");
        QTest::newRow("136 without point") << QStringLiteral("00 00 60 13") << QStringLiteral("136");
        QTest::newRow("10 Hz digit") << QStringLiteral("01 00 00 40") << QStringLiteral("400.00001");
        // A byte 0 of FF alone decides "no frequency": the other three bytes are ignored, and the
        // result is an empty text rather than a garbled field.
        QTest::newRow("byte 0 alone means none") << QStringLiteral("FF 25 55 14") << QString();
        // A nibble above 9 anywhere else, including FF after byte 0, marks the field as garbled;
        // the decoder returns no value, so the caller keeps its earlier text.
        QTest::newRow("nibble above 9 in byte 0") << QStringLiteral("0A 25 55 14") << QStringLiteral("<keep>");
        QTest::newRow("nibble above 9 in byte 2") << QStringLiteral("00 25 F5 14") << QStringLiteral("<keep>");
        QTest::newRow("nibble above 9 in byte 3") << QStringLiteral("00 25 55 1A") << QStringLiteral("<keep>");
        QTest::newRow("0xFF past byte 0") << QStringLiteral("00 FF FF FF") << QStringLiteral("<keep>");
    }
    void decodeFrequency()
    {
        QFETCH(QString, bytes);
        QFETCH(QString, text);
        QCOMPARE(Shown(DecodeFrequency(Bytes<4>(bytes))), text);
    }

    void stepFlag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flag");
        // StepFlag gives 0x01 for a frequency on the 6.25 kHz grid, 0x00 for one only on the 5 kHz
        // grid, and 0xFF for a blank text. 145.525 is 14552500 units, which is 23284 × 625;
        // 145.510 is 14551000 units, which is 23281.6 × 625.
        QTest::newRow("on the 6.25 kHz grid") << QStringLiteral("145.525") << 0x01;
        QTest::newRow("5 kHz grid only") << QStringLiteral("145.510") << 0x00;
        QTest::newRow("whole MHz") << QStringLiteral("136      ") << 0x01;
        // The text is first rounded to whole 10 Hz units, ties to even. 145.524995 is 14552499.5
        // units and becomes 14552500, which is on the grid. 145.525005 (14552500.5) also lands on
        // 14552500.
        QTest::newRow("half rounds up to even") << QStringLiteral("145.524995") << 0x01;
        QTest::newRow("half rounds down to even") << QStringLiteral("145.525005") << 0x01;
        // 145.525015 is 14552501.5 units; the tie goes to the even 14552502, which is not a
        // multiple of 625, so the flag is 0x00. 145.5250051 lies above the half and rounds to
        // 14552501, which is also off the grid.
        QTest::newRow("half away from the grid") << QStringLiteral("145.525015") << 0x00;
        QTest::newRow("above half") << QStringLiteral("145.5250051") << 0x00;
        QTest::newRow("blank") << QStringLiteral("         ") << 0xFF;
        // "0" gets 0x01 here although FrequencyCode turns it into all-FF. Only a blank text counts
        // as missing, and 0 is a multiple of 625.
        QTest::newRow("zero is not blank") << QStringLiteral("0") << 0x01;
    }
    void stepFlag()
    {
        QFETCH(QString, text);
        QFETCH(int, flag);
        QCOMPARE(int(StepFlag(text)), flag);
    }

    // Every frequency the editor can store, in both the shortest and the
    // fixed form, encodes to the same bytes and decodes back to the value.
    void frequencyRoundTrip_data()
    {
        // Band limits in whole MHz, as the loop multiplies them by 100000 to reach 10 Hz units.
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("step");  // 10 Hz units
        for (const BandInfo &band : BandTable()) {
            // Every band gets one row per step: 500 units is 5 kHz and 625 units is 6.25 kHz.
            QTest::addRow("%s 5 kHz", qPrintable(band.text)) << band.lower << band.upper << 500;
            QTest::addRow("%s 6.25 kHz", qPrintable(band.text)) << band.lower << band.upper << 625;
        }
    }
    void frequencyRoundTrip()
    {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(int, step);
        // Example: for a band from 136 to 150 with step 500, the loop runs from 13600000 to
        // 15000000 inclusive, which is 2801 values.
        for (qint64 units = qint64(lower) * 100000; units <= qint64(upper) * 100000; units += step) {
            const QString shortest = ShortestDecimalText(units, 5);
            const QString fixed = FixedFrequencyText(double(units) / 100000.0);
            // The shortest text is padded to the 9-character field before encoding. The padded
            // shortest form and the fixed form built from a double must give the same four bytes,
            // and the decode must give back the unpadded shortest text.
            const auto code = FrequencyCode(FitToWidth(shortest, 9));
            if (code != FrequencyCode(fixed))
                QFAIL(qPrintable(shortest + QStringLiteral(" and ") + fixed + QStringLiteral(" differ")));
            if (Shown(DecodeFrequency(code)) != shortest)
                QFAIL(qPrintable(shortest + QStringLiteral(" decodes as ") + Shown(DecodeFrequency(code))));
            // The expected flag comes straight from the integer units: 0x01 exactly when they
            // divide by 625, so the text parsing inside StepFlag is checked against exact
            // arithmetic.
            if (StepFlag(fixed) != (units % 625 == 0 ? 0x01 : 0x00))
                QFAIL(qPrintable(fixed + QStringLiteral(" has the wrong step flag")));
        }
    }

    // ---- Tones ------------------------------------------------------------

    void toneCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("OFF") << QStringLiteral("OFF  ") << QStringLiteral("FF FF");
        QTest::newRow("blank") << QStringLiteral("     ") << QStringLiteral("FF FF");
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("FF FF");
        // CTCSS tones are packed in tenths of a hertz: 67.0 is 670, whose digits 06 70 are stored
        // low pair first as 70 06; 250.3 is 2503, giving 03 25.
        QTest::newRow("67.0") << QStringLiteral("67.0") << QStringLiteral("70 06");
        QTest::newRow("100.0") << QStringLiteral("100.0") << QStringLiteral("00 10");
        QTest::newRow("146.2") << QStringLiteral("146.2") << QStringLiteral("62 14");
        QTest::newRow("250.3") << QStringLiteral("250.3") << QStringLiteral("03 25");
        QTest::newRow("whole number 67") << QStringLiteral("67") << QStringLiteral("70 06");
        // Only tenths are kept: 69.39 becomes 693 and packs as 93 06.
        QTest::newRow("hundredths dropped") << QStringLiteral("69.39") << QStringLiteral("93 06");
        // DCS: the last two digits go into the low byte, and the first digit into the low nibble
        // of the high byte. The high byte also carries 0x80 for DCS and 0x40 for polarity I, so
        // D023N is 23 80 and D754I is 54 C7.
        QTest::newRow("D023N") << QStringLiteral("D023N") << QStringLiteral("23 80");
        QTest::newRow("D754I") << QStringLiteral("D754I") << QStringLiteral("54 C7");
        QTest::newRow("DCS without polarity") << QStringLiteral("D023") << QStringLiteral("FF FF");
        // A trailing polarity letter makes the text DCS even without the D. The last three digits
        // of "1234I", 234, give 34 C2.
        QTest::newRow("polarity overrides a number") << QStringLiteral("1234I") << QStringLiteral("34 C2");
        // The four packed digits of the tone: those from 800.0 to 899.9 Hz
        // would read as a DCS code, and 1000 Hz and more do not fit; such a
        // tone goes as no tone rather than as another code.
        QTest::newRow("799.9") << QStringLiteral("799.9") << QStringLiteral("99 79");
        QTest::newRow("800.0") << QStringLiteral("800.0") << QStringLiteral("FF FF");
        QTest::newRow("899.9") << QStringLiteral("899.9") << QStringLiteral("FF FF");
        QTest::newRow("900.0") << QStringLiteral("900.0") << QStringLiteral("00 90");
        QTest::newRow("999.9") << QStringLiteral("999.9") << QStringLiteral("99 99");
        // 1000 Hz is 10000 tenths, five digits, which two bytes cannot hold; "1200." with a bare
        // trailing point likewise gives no tone.
        QTest::newRow("1000") << QStringLiteral("1000") << QStringLiteral("FF FF");
        QTest::newRow("1200.") << QStringLiteral("1200.") << QStringLiteral("FF FF");
    }
    void toneCode()
    {
        QFETCH(QString, text);
        QFETCH(QString, bytes);
        QCOMPARE(Hex(ToneCode(text)), bytes);
    }

    void decodeTone_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("text");
        // Whole-number tones come back without ".0": 70 06 reads "67" and 00 10 reads "100".
        QTest::newRow("67 without decimals") << QStringLiteral("70 06") << QStringLiteral("67");
        QTest::newRow("69.3") << QStringLiteral("93 06") << QStringLiteral("69.3");
        QTest::newRow("100") << QStringLiteral("00 10") << QStringLiteral("100");
        QTest::newRow("250.3") << QStringLiteral("03 25") << QStringLiteral("250.3");
        // A high byte of 0x80 plus the first digit reads with suffix N, and 0xC0 plus the digit
        // reads with suffix I.
        QTest::newRow("D023N") << QStringLiteral("23 80") << QStringLiteral("D023N");
        QTest::newRow("D754N") << QStringLiteral("54 87") << QStringLiteral("D754N");
        QTest::newRow("D023I") << QStringLiteral("23 C0") << QStringLiteral("D023I");
        QTest::newRow("D754I") << QStringLiteral("54 C7") << QStringLiteral("D754I");
        // Only the low byte decides OFF: FF 06 reads OFF even though 06 is a valid high byte.
        QTest::newRow("only the low byte says OFF") << QStringLiteral("FF 06") << QStringLiteral("OFF");
        // A nibble above 9 in either byte of a CTCSS code, or in the digit byte of a DCS code,
        // gives no value, so the earlier text is kept.
        QTest::newRow("CTCSS low nibble above 9") << QStringLiteral("7A 06") << QStringLiteral("<keep>");
        QTest::newRow("CTCSS high byte above 9") << QStringLiteral("70 A6") << QStringLiteral("<keep>");
        QTest::newRow("DCS low byte above 9") << QStringLiteral("2A 80") << QStringLiteral("<keep>");
    }
    void decodeTone()
    {
        QFETCH(QString, bytes);
        QFETCH(QString, text);
        const auto code = Bytes<2>(bytes);
        // DecodeTone takes the two bytes separately, low byte first, in the order they sit in the
        // slot.
        QCOMPARE(Shown(DecodeTone(code[0], code[1])), text);
    }

    // No CTCSS text is sent as another tone's code: from 0.1 to 1500.0 Hz in
    // steps of 0.1, each either reads back as itself or, exactly when it has
    // no code of its own, goes as no tone.
    void ctcssNeverBecomesAnotherTone()
    {
        // 15000 tenths is 1500.0 Hz; each value is written with at most one decimal.
        for (int tenths = 1; tenths <= 15000; ++tenths) {
            const QString text = ShortestDecimalText(tenths, 1);
            const auto code = ToneCode(text);
            // ToneEncodable serves as the judge. When it refuses a text, the code must be exactly
            // FF FF. When it accepts one, the decode must equal the text character for character,
            // so a code that reads back as a different tone fails.
            const bool encodable = ToneEncodable(text);
            if (!encodable) {
                if (Hex(code) != QStringLiteral("FF FF"))
                    QFAIL(qPrintable(text + QStringLiteral(" gives ") + Hex(code)));
                continue;
            }
            const DecodedText decoded = DecodeTone(code[0], code[1]);
            // A garbled decode, which has no value, fails as well.
            if (!decoded || *decoded != text)
                QFAIL(qPrintable(text + QStringLiteral(" reads back as ") + Shown(decoded)));
        }
    }

    // All 204 tones of the tone list survive a write and a read of a normal
    // channel (whose whole-number tones the read completes with ".0").
    void toneRoundTrip()
    {
        // Each choice is padded to the 5-character field, the decode must not be garbled, and
        // NormaliseTone turns a decoded "67" back into "67.0" before the comparison with the
        // choice.
        for (const QString &tone : ToneChoices()) {
            const auto code = ToneCode(FitToWidth(tone, 5));
            const DecodedText decoded = DecodeTone(code[0], code[1]);
            QVERIFY2(decoded, qPrintable(tone));
            QCOMPARE(NormaliseTone(*decoded), tone);
        }
    }

    // ---- Channel slot -----------------------------------------------------

    void channelFlags_data()
    {
        QTest::addColumn<QString>("bandwidth");
        QTest::addColumn<QString>("busyLock");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<int>("flags");
        const QString yes = QStringLiteral("Yes");
        // "No " keeps its trailing blank, the 3-character form these fields use.
        const QString no = QStringLiteral("No ");
        const QString wide = QStringLiteral("Wide");
        const QString narrow = QStringLiteral("Narrow");
        // In the flag byte the top five bits stay set. Busy lock "Yes" clears bit 0, shift "Yes"
        // clears bit 1, and Narrow sets bit 2. So Wide Yes No is F8 | 02 = FA, and Narrow No No is
        // F8 | 07 = FF.
        QTest::newRow("Wide Yes Yes") << wide << yes << yes << 0xF8;
        QTest::newRow("Wide Yes No") << wide << yes << no << 0xFA;
        QTest::newRow("Wide No Yes") << wide << no << yes << 0xF9;
        QTest::newRow("Wide No No") << wide << no << no << 0xFB;
        QTest::newRow("Narrow Yes Yes") << narrow << yes << yes << 0xFC;
        QTest::newRow("Narrow Yes No") << narrow << yes << no << 0xFE;
        QTest::newRow("Narrow No Yes") << narrow << no << yes << 0xFD;
        QTest::newRow("Narrow No No") << narrow << no << no << 0xFF;
    }
    void channelFlags()
    {
        QFETCH(QString, bandwidth);
        QFETCH(QString, busyLock);
        QFETCH(QString, shift);
        QFETCH(int, flags);
        // ChannelFlags takes busy lock, shift and bandwidth, an order that differs from the table
        // columns.
        QCOMPARE(int(ChannelFlags(busyLock, shift, bandwidth)), flags);
    }

    void channelSlot_data()
    {
        QTest::addColumn<ChannelRecord>("record");
        QTest::addColumn<QString>("bandwidth");
        QTest::addColumn<QString>("bytes");
        // A slot is 16 bytes: the receive frequency and the transmit frequency (four bytes each);
        // the receive tone and the transmit tone (two bytes each); the flag byte; the step flag of
        // the receive frequency; a byte that is 01 in these rows when a transmit frequency is set
        // and FF when not; and a final FF.
        QTest::newRow("both frequencies, CTCSS and DCS")
            << Record(QStringLiteral("145.52500"), QStringLiteral("145.52500"), QStringLiteral("67.0"),
                      QStringLiteral("D023N"), QStringLiteral("Yes"), QStringLiteral("No "))
            << QStringLiteral("Wide") << QStringLiteral("00 25 55 14 00 25 55 14 70 06 23 80 FA 01 01 FF");
        // Without a transmit frequency, its four bytes and the byte after the step flag are FF.
        // OFF tones give FF FF, and Narrow No No gives the flag byte FF.
        QTest::newRow("no transmit frequency")
            << Record(QStringLiteral("462.56250"), QString(), QStringLiteral("OFF"), QStringLiteral("OFF"),
                      QStringLiteral("No "), QStringLiteral("No "))
            << QStringLiteral("Narrow") << QStringLiteral("50 62 25 46 FF FF FF FF FF FF FF FF FF 01 FF FF");
        QTest::newRow("empty channel") << ChannelRecord() << QStringLiteral("Wide") << Repeat("FF", 16);
        // A blank receive frequency makes both the flag byte and the step flag FF, even with busy
        // lock and shift set to Yes, while the transmit frequency is still written.
        QTest::newRow("blank receive frequency drops the flags")
            << Record(QString(), QStringLiteral("145.525"), QStringLiteral("OFF"), QStringLiteral("OFF"),
                      QStringLiteral("Yes"), QStringLiteral("Yes"))
            << QStringLiteral("Wide") << QStringLiteral("FF FF FF FF 00 25 55 14 FF FF FF FF FF FF 01 FF");
        // 145.51 is 14551000 units, packed as 00 10 55 14; it is off the 6.25 kHz grid, so the
        // step flag is 00. "150" packs as 00 00 00 15, and Narrow Yes Yes gives FC.
        QTest::newRow("5 kHz grid, decoded texts")
            << Record(QStringLiteral("145.51"), QStringLiteral("150"), QStringLiteral("100"),
                      QStringLiteral("D754I"), QStringLiteral("Yes"), QStringLiteral("Yes"))
            << QStringLiteral("Narrow") << QStringLiteral("00 10 55 14 00 00 00 15 00 10 54 C7 FC 00 01 FF");
        // "0" encodes to all-FF like a blank field, but it does not count as blank: the flag byte
        // FB (Wide No No) and the step flag 01 are still written.
        QTest::newRow("receive frequency 0 is not blank")
            << Record(QStringLiteral("0"), QString(), QStringLiteral("OFF"), QString(), QStringLiteral("No "),
                      QStringLiteral("No "))
            << QStringLiteral("Wide") << QStringLiteral("FF FF FF FF FF FF FF FF FF FF FF FF FB 01 FF FF");
    }
    void channelSlot()
    {
        QFETCH(ChannelRecord, record);
        QFETCH(QString, bandwidth);
        QFETCH(QString, bytes);
        QCOMPARE(Hex(ChannelSlot(record, bandwidth)), bytes);
    }

    void decodeSlot_data()
    {
        // Each row gives the slot number and the slot's two 8-byte halves, then the expected texts
        // for each field.
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("rxTone");
        QTest::addColumn<QString>("txTone");
        QTest::addColumn<QString>("busyLock");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<QString>("bandwidth");
        const QString none = QStringLiteral("<none>");
        const QString keep = QStringLiteral("<keep>");
        const QString yes = QStringLiteral("Yes");
        const QString no = QStringLiteral("No ");
        // Both frequencies are present, so the state is "both". The tone 70 06 comes back as "67",
        // because decoding adds no ".0".
        QTest::newRow("both frequencies") << 1 << QStringLiteral("00 25 55 14 00 25 55 14")
                                          << QStringLiteral("70 06 23 80 FA 01 01 FF") << QStringLiteral("both")
                                          << QStringLiteral("145.525") << QStringLiteral("145.525")
                                          << QStringLiteral("67") << QStringLiteral("D023N") << yes << no
                                          << QStringLiteral("Wide");
        // The receive-only state leaves the transmit tone empty even though 23 80 is a valid DCS
        // code. Flag byte FF gives No, No and Narrow.
        QTest::newRow("receive only blanks the transmit tone")
            << 3 << QStringLiteral("50 62 25 46 FF FF FF FF") << QStringLiteral("93 06 23 80 FF 01 FF FF")
            << QStringLiteral("rx only") << QStringLiteral("462.5625") << QString() << QStringLiteral("69.3")
            << QString() << no << no << QStringLiteral("Narrow");
        // A receive tone of FF FF reads OFF and leaves the bandwidth unset, while busy lock and
        // shift still decode from FF.
        QTest::newRow("receive tone OFF indicates nothing")
            << 2 << QStringLiteral("00 25 55 14 FF FF FF FF") << QStringLiteral("FF FF FF FF FF 01 FF FF")
            << QStringLiteral("rx only") << QStringLiteral("145.525") << QString() << QStringLiteral("OFF")
            << QString() << no << no << none;
        // An empty slot leaves every text empty, busy lock and shift included.
        QTest::newRow("empty slot blanks everything") << 4 << Repeat("FF", 8) << Repeat("FF", 8)
                                                      << QStringLiteral("empty") << QString() << QString()
                                                      << QString() << QString() << QString() << QString() << none;
        // Byte 0 of FF in the first half makes the slot empty even though the transmit bytes hold
        // 145.525. Tones, busy lock and shift stay empty, but the bandwidth still decodes from F8,
        // since the receive tone 70 06 is not OFF.
        QTest::newRow("empty slot ignores a leftover second block")
            << 5 << QStringLiteral("FF 00 00 00 00 25 55 14") << QStringLiteral("70 06 23 80 F8 01 01 FF")
            << QStringLiteral("empty") << QString() << QString() << QString() << QString() << QString()
            << QString() << QStringLiteral("Wide");
        // Slot 0 in the empty state still gives a bandwidth from the second half, here Narrow from
        // FC.
        QTest::newRow("slot 0 with a tone indicates") << 0 << Repeat("FF", 8) << QStringLiteral("70 06 FF FF FC FF FF FF")
                                                      << QStringLiteral("empty") << QString() << QString()
                                                      << QString() << QString() << QString() << QString()
                                                      << QStringLiteral("Narrow");
        // FB reads as Wide and FC as Narrow. FB also has bits 0 and 1 set, so busy lock and shift
        // both read "No ".
        QTest::newRow("wide up to FB") << 15 << QStringLiteral("00 25 55 14 00 25 55 14")
                                       << QStringLiteral("70 06 FF FF FB FF FF FF") << QStringLiteral("both")
                                       << QStringLiteral("145.525") << QStringLiteral("145.525")
                                       << QStringLiteral("67") << QStringLiteral("OFF") << no << no
                                       << QStringLiteral("Wide");
        QTest::newRow("narrow from FC") << 15 << QStringLiteral("00 25 55 14 00 25 55 14")
                                        << QStringLiteral("70 06 FF FF FC FF FF FF") << QStringLiteral("both")
                                        << QStringLiteral("145.525") << QStringLiteral("145.525")
                                        << QStringLiteral("67") << QStringLiteral("OFF") << yes << yes
                                        << QStringLiteral("Narrow");
        // For slots 16 and 32 these rows expect no bandwidth, even with FC and a receive tone; the
        // other fields decode as they do for slot 15.
        QTest::newRow("CH16 indicates nothing") << 16 << QStringLiteral("00 25 55 14 00 25 55 14")
                                                << QStringLiteral("70 06 FF FF FC FF FF FF") << QStringLiteral("both")
                                                << QStringLiteral("145.525") << QStringLiteral("145.525")
                                                << QStringLiteral("67") << QStringLiteral("OFF") << yes << yes
                                                << none;
        QTest::newRow("test channel indicates nothing")
            << 32 << QStringLiteral("00 25 55 14 00 25 55 14") << QStringLiteral("70 06 FF FF FC FF FF FF")
            << QStringLiteral("both") << QStringLiteral("145.525") << QStringLiteral("145.525")
            << QStringLiteral("67") << QStringLiteral("OFF") << yes << yes << none;
        // 5A and B5 each hold a nibble above 9, 7A garbles the receive tone, and 03 2F holds F in
        // its high byte, so all four fields keep their text. The state is still "both", because
        // neither frequency starts with FF, and F8 still gives Yes, Yes and Wide.
        QTest::newRow("garbled fields keep their text")
            << 6 << QStringLiteral("00 25 5A 14 00 B5 55 14") << QStringLiteral("7A 06 03 2F F8 FF FF FF")
            << QStringLiteral("both") << keep << keep << keep << keep << yes << yes << QStringLiteral("Wide");
    }
    void decodeSlot()
    {
        QFETCH(int, slot);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, state);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QString, rxTone);
        QFETCH(QString, txTone);
        QFETCH(QString, busyLock);
        QFETCH(QString, shift);
        QFETCH(QString, bandwidth);
        // The first half is decoded without the slot number; the state it yields decides how the
        // second half is read.
        const SlotFirstBlock frequencies = DecodeSlotFirstBlock(Bytes<8>(first));
        QCOMPARE(StateName(frequencies.state), state);
        QCOMPARE(Shown(frequencies.rxFrequency), rx);
        QCOMPARE(Shown(frequencies.txFrequency), tx);
        const SlotSecondBlock settings = DecodeSlotSecondBlock(slot, Bytes<8>(second), frequencies.state);
        QCOMPARE(Shown(settings.rxTone), rxTone);
        QCOMPARE(Shown(settings.txTone), txTone);
        QCOMPARE(settings.busyLock, busyLock);
        QCOMPARE(settings.shift, shift);
        QCOMPARE(Setting(settings.bandwidth), bandwidth);
    }

    // Applying a decoded slot replaces every field except the garbled ones.
    void decodedSlotApplies()
    {
        // The starting values differ from every decoded field, so any field the decoded slot
        // leaves alone stands out.
        ChannelRecord record = Record(QStringLiteral("400.00000"), QStringLiteral("401.00000"),
                                      QStringLiteral("88.5"), QStringLiteral("D023N"), QStringLiteral("Yes"),
                                      QStringLiteral("Yes"));
        record.SetName(QStringLiteral("AB"));
        // The transmit frequency holds B5 and is garbled, so ApplyTo keeps 401.00000. The receive
        // frequency takes the decoded short text "145.525".
        DecodeSlotFirstBlock(Bytes<8>(QStringLiteral("00 25 55 14 00 B5 55 14"))).ApplyTo(record);
        // The receive tone 7A is garbled and keeps 88.5, the transmit tone 54 C7 becomes D754I,
        // and FB sets busy lock and shift to "No ".
        DecodeSlotSecondBlock(1, Bytes<8>(QStringLiteral("7A 06 54 C7 FB 01 01 FF")), SlotState::Both)
            .ApplyTo(record);
        ChannelRecord expected = Record(QStringLiteral("145.525"), QStringLiteral("401.00000"),
                                        QStringLiteral("88.5"), QStringLiteral("D754I"), QStringLiteral("No "),
                                        QStringLiteral("No "));
        expected.SetName(QStringLiteral("AB"));
        QCOMPARE(record, expected);

        // A receive-only slot blanks the transmit fields; Name is never touched.
        DecodeSlotFirstBlock(Bytes<8>(QStringLiteral("50 62 25 46 FF FF FF FF"))).ApplyTo(record);
        // The receive tone FF FF becomes OFF. The state clears the transmit tone even though 54 C7
        // is valid, and flag byte FF gives "No " twice.
        DecodeSlotSecondBlock(1, Bytes<8>(QStringLiteral("FF FF 54 C7 FF 01 FF FF")), SlotState::ReceiveOnly)
            .ApplyTo(record);
        expected = Record(QStringLiteral("462.5625"), QString(), QStringLiteral("OFF"), QString(),
                          QStringLiteral("No "), QStringLiteral("No "));
        expected.SetName(QStringLiteral("AB"));
        QCOMPARE(record, expected);
    }

    // ---- Scan settings and scan list --------------------------------------

    void scanSettingsBlock_data()
    {
        QTest::addColumn<bool>("channelScan");
        QTest::addColumn<bool>("priorityScan");
        QTest::addColumn<QString>("priorityChannel");
        QTest::addColumn<QString>("scanMode");
        QTest::addColumn<QString>("revert");
        QTest::addColumn<QString>("dwell");
        QTest::addColumn<QString>("backScan");
        QTest::addColumn<QList<int>>("scanList");
        QTest::addColumn<QString>("bytes");
        // The two scan-mode texts as the choices spell them; in these rows the second one sets bit
        // 5 (0x20) of byte 0.
        const QString carrier = QStringLiteral("载波控制方式");
        const QString timed = QStringLiteral("时间控制方式");
        const QList<int> odd{1, 3, 5};
        // Byte 0 is the control byte and byte 1 is 05. Byte 2 is the dwell time in tenths of a
        // second (5.0 gives 50 = 32). Byte 3 is the back-scan time at 50 per second (3.0 gives 150
        // = 96). Byte 4 is FF, byte 5 is the number of scan-list channels, byte 6 is the priority
        // channel minus one (CH05 gives 04), and byte 7 is FF.
        QTest::newRow("priority revert, carrier")
            << true << true << QStringLiteral("CH05") << carrier << QStringLiteral("Priority")
            << QStringLiteral("5.0秒") << QStringLiteral("3.0秒") << odd << QStringLiteral("0F 05 32 96 FF 03 04 FF");
        // In the control byte, 0x0C stays set. The low two bits give the revert choice: Priority
        // 11, First add channel 10, Last used 01, Last call 00. Bit 6 is set when priority scan is
        // off. So 6D = 0x0C | 0x01 | 0x20 | 0x40. With priority scan off, byte 6 is FF although
        // CH05 is named.
        QTest::newRow("no priority scan, timed, last used")
            << true << false << QStringLiteral("CH05") << timed << QStringLiteral("Last used")
            << QStringLiteral("5.0秒") << QStringLiteral("3.0秒") << odd << QStringLiteral("6D 05 32 96 FF 03 FF FF");
        // With scanning off, only byte 0 changes, to FF.
        QTest::newRow("scan off keeps bytes 1 to 7")
            << false << true << QStringLiteral("CH05") << timed << QStringLiteral("Priority")
            << QStringLiteral("5.0秒") << QStringLiteral("3.0秒") << odd << QStringLiteral("FF 05 32 96 FF 03 04 FF");
        // 0.5 s is 05 for the dwell time and 25 = 19 for back scan; CH15 gives 0E, and the single
        // listed channel gives the count 01.
        QTest::newRow("shortest times, first add channel")
            << true << true << QStringLiteral("CH15") << carrier << QStringLiteral("First add channel")
            << QStringLiteral("0.5秒") << QStringLiteral("0.5秒") << QList<int>{15} << QStringLiteral("0E 05 05 19 FF 01 0E FF");
        // 25.0 s is 250 = FA in tenths, and 5.0 s back scan is 250 = FA at 50 per second; an empty
        // list gives the count 00.
        QTest::newRow("longest times, last call, no channels")
            << true << true << QStringLiteral("CH01") << carrier << QStringLiteral("Last call")
            << QStringLiteral("25.0秒") << QStringLiteral("5.0秒") << QList<int>{} << QStringLiteral("0C 05 FA FA FF 00 00 FF");
        // A priority channel of OFF gives FF in byte 6.
        QTest::newRow("priority channel OFF")
            << true << true << QStringLiteral("OFF") << carrier << QStringLiteral("Last call")
            << QStringLiteral("5.0秒") << QStringLiteral("5.0秒") << odd << QStringLiteral("0C 05 32 FA FF 03 FF FF");
        // A blank priority channel also gives FF, and a revert text that matches no choice leaves
        // the low bits at 00, the same as Last call.
        QTest::newRow("priority channel blank, unknown revert")
            << true << true << QString() << carrier << QStringLiteral("Someday")
            << QStringLiteral("5.0秒") << QStringLiteral("5.0秒") << odd << QStringLiteral("0C 05 32 FA FF 03 FF FF");
        // Blanks around the texts are ignored: CH10 gives 09, 1.5 gives 0F, 2.5 gives 125 = 7D,
        // and the control byte is 0x0C | 0x20 | 0x01 = 2D.
        QTest::newRow("texts with blanks around them")
            << true << true << QStringLiteral(" CH10 ") << QStringLiteral(" 时间控制方式 ")
            << QStringLiteral(" Last used ") << QStringLiteral(" 1.5秒 ") << QStringLiteral("2.5秒")
            << odd << QStringLiteral("2D 05 0F 7D FF 03 09 FF");
    }
    void scanSettingsBlock()
    {
        QFETCH(bool, channelScan);
        QFETCH(bool, priorityScan);
        QFETCH(QString, priorityChannel);
        QFETCH(QString, scanMode);
        QFETCH(QString, revert);
        QFETCH(QString, dwell);
        QFETCH(QString, backScan);
        QFETCH(QList<int>, scanList);
        QFETCH(QString, bytes);
        RadioConfiguration config;
        config.SetFlag(FlagSetting::ChannelScan, channelScan);
        config.SetFlag(FlagSetting::PriorityScan, priorityScan);
        config.SetText(TextSetting::PriorityChannel, priorityChannel);
        config.SetText(TextSetting::ScanMode, scanMode);
        config.SetText(TextSetting::RevertChannel, revert);
        config.SetText(TextSetting::DwellTime, dwell);
        config.SetText(TextSetting::BackScanTime, backScan);
        // Scan-list entries are indexed from 0, so channel 1 is entry 0.
        for (int channel : scanList)
            config.SetScanListEntry(channel - 1, true);
        QCOMPARE(Hex(ScanSettingsBlock(config)), bytes);
    }

    void scanListBlock_data()
    {
        QTest::addColumn<bool>("channelScan");
        QTest::addColumn<QList<int>>("scanList");
        QTest::addColumn<QString>("bytes");
        QList<int> all;
        for (int channel = 1; channel <= 15; ++channel)
            all << channel;
        // Each listed channel adds its index (channel minus one) as one nibble, high nibble first
        // and in channel order, and unused nibbles stay F. CH01, CH03 and CH05 give nibbles 0, 2
        // and 4, so the bytes are 02 4F.
        QTest::newRow("CH01, CH03, CH05") << true << QList<int>{1, 3, 5} << QStringLiteral("02 4F FF FF FF FF FF FF");
        // Fifteen channels fill 15 of the 16 nibbles, so the last nibble stays F.
        QTest::newRow("all fifteen") << true << all << QStringLiteral("01 23 45 67 89 AB CD EF");
        QTest::newRow("CH15 alone") << true << QList<int>{15} << QStringLiteral("EF FF FF FF FF FF FF FF");
        QTest::newRow("even count") << true << QList<int>{2, 9} << QStringLiteral("18 FF FF FF FF FF FF FF");
        QTest::newRow("none") << true << QList<int>{} << Repeat("FF", 8);
        // With scanning off the block is all FF, whatever the list holds.
        QTest::newRow("scan off") << false << QList<int>{1, 3, 5} << Repeat("FF", 8);
    }
    void scanListBlock()
    {
        QFETCH(bool, channelScan);
        QFETCH(QList<int>, scanList);
        QFETCH(QString, bytes);
        RadioConfiguration config;
        config.SetFlag(FlagSetting::ChannelScan, channelScan);
        for (int channel : scanList)
            config.SetScanListEntry(channel - 1, true);
        QCOMPARE(Hex(ScanListBlock(config)), bytes);
    }

    void decodeScanList_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QList<int>>("channels");
        QList<int> all;
        for (int channel = 1; channel <= 15; ++channel)
            all << channel;
        QTest::newRow("CH01, CH03, CH05") << QStringLiteral("02 4F FF FF FF FF FF FF") << QList<int>{1, 3, 5};
        QTest::newRow("all fifteen") << QStringLiteral("01 23 45 67 89 AB CD EF") << all;
        QTest::newRow("none") << Repeat("FF", 8) << QList<int>{};
        // All sixteen nibbles are read in order, and an F is skipped rather than ending the list.
        // F4 … F0 2F gives indexes 4, 0 and 2, that is CH05, CH01 and CH03, in byte order and
        // unsorted.
        QTest::newRow("every nibble looked at, in order") << QStringLiteral("F4 FF FF FF FF FF F0 2F")
                                                          << QList<int>{5, 1, 3};
    }
    void decodeScanList()
    {
        QFETCH(QString, bytes);
        QFETCH(QList<int>, channels);
        const std::vector<int> decoded = DecodeScanListBlock(Bytes<8>(bytes));
        QCOMPARE(QList<int>(decoded.begin(), decoded.end()), channels);
    }

    // Byte 0 of the scan settings: scanning, priority scan, scan mode, revert channel.
    void decodeScanControl_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<bool>("channelScan");
        QTest::addColumn<QString>("priorityScanBit");
        QTest::addColumn<QString>("priorityScan");
        QTest::addColumn<QString>("scanMode");
        QTest::addColumn<QString>("revert");
        const QString none = QStringLiteral("<none>");
        const QString on = QStringLiteral("on");
        const QString off = QStringLiteral("off");
        // 0F decodes as the encoder built it: bit 6 is clear, so both the priority bit and
        // priority scan read "on".
        QTest::newRow("0F") << 0x0F << true << on << on << QStringLiteral("载波控制方式") << QStringLiteral("Priority");
        QTest::newRow("6D") << 0x6D << true << off << off << QStringLiteral("时间控制方式") << QStringLiteral("Last used");
        QTest::newRow("4E") << 0x4E << true << off << off << QStringLiteral("载波控制方式")
                            << QStringLiteral("First add channel");
        QTest::newRow("0C") << 0x0C << true << on << on << QStringLiteral("载波控制方式") << QStringLiteral("Last call");
        // In 4F, bit 6 says priority scan is off, so priorityScanBit reads "off". The Priority
        // revert in the low bits still makes priorityScan read "on".
        QTest::newRow("Priority turns priority scan on") << 0x4F << true << off << on << QStringLiteral("载波控制方式")
                                                         << QStringLiteral("Priority");
        // A set bit 7 means scanning is off, as 80 and FF both show, and then no other control
        // field is set.
        QTest::newRow("FF is off") << 0xFF << false << none << none << none << none;
        QTest::newRow("bit 7 alone is off") << 0x80 << false << none << none << none << none;
    }
    void decodeScanControl()
    {
        QFETCH(int, control);
        QFETCH(bool, channelScan);
        QFETCH(QString, priorityScanBit);
        QFETCH(QString, priorityScan);
        QFETCH(QString, scanMode);
        QFETCH(QString, revert);
        // The bytes of the example row, with byte 0 replaced for each row, so only the control
        // byte varies.
        MemoryBlock block = Bytes<8>(QStringLiteral("00 05 32 96 FF 03 04 FF"));
        block[0] = static_cast<quint8>(control);
        const ScanSettingsValues values = DecodeScanSettingsBlock(block);
        QCOMPARE(values.channelScan, channelScan);
        QCOMPARE(Setting(values.priorityScanBit), priorityScanBit);
        QCOMPARE(Setting(values.priorityScan), priorityScan);
        QCOMPARE(Setting(values.scanMode), scanMode);
        QCOMPARE(Setting(values.revertChannel), revert);
        if (!channelScan) {
            // Scanning off sets the priority channel to OFF and nothing else.
            QCOMPARE(values.priorityChannel, QStringLiteral("OFF"));
            QCOMPARE(Setting(values.dwellTime), QStringLiteral("<none>"));
            QCOMPARE(Setting(values.backScanTime), QStringLiteral("<none>"));
        }
    }

    // Bytes 2, 3 and 6 of the scan settings while scanning is on.
    void decodeScanValues_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("dwell");
        QTest::addColumn<QString>("backScan");
        QTest::addColumn<QString>("priorityChannel");
        QTest::newRow("example") << QStringLiteral("0F 05 32 96 FF 03 04 FF") << QStringLiteral("5.0秒")
                                 << QStringLiteral("3.0秒") << QStringLiteral("CH05");
        // 05 gives 0.5 s, and 19 = 25 gives 25 / 50 = 0.5 s back scan; byte 6 of 00 gives CH01.
        QTest::newRow("shortest times, CH01") << QStringLiteral("0F 05 05 19 FF 03 00 FF") << QStringLiteral("0.5秒")
                                              << QStringLiteral("0.5秒") << QStringLiteral("CH01");
        QTest::newRow("longest times, CH09") << QStringLiteral("0F 05 FA FA FF 03 08 FF") << QStringLiteral("25.0秒")
                                             << QStringLiteral("5.0秒") << QStringLiteral("CH09");
        // Values outside the choice lists still decode: 00 gives 0.0 s, and 1C = 28 gives 0.56,
        // shown as 0.6.
        QTest::newRow("off-list times, CH10") << QStringLiteral("0F 05 00 1C FF 03 09 FF") << QStringLiteral("0.0秒")
                                              << QStringLiteral("0.6秒") << QStringLiteral("CH10");
        // 1B = 27 gives 0.54, shown as 0.5.
        QTest::newRow("back scan rounds down, CH15") << QStringLiteral("0F 05 07 1B FF 03 0E FF")
                                                     << QStringLiteral("0.7秒") << QStringLiteral("0.5秒")
                                                     << QStringLiteral("CH15");
        // Byte 6 of FF reads as OFF.
        QTest::newRow("no priority channel") << QStringLiteral("0F 05 32 96 FF 03 FF FF") << QStringLiteral("5.0秒")
                                             << QStringLiteral("3.0秒") << QStringLiteral("OFF");
        // 1D = 29 reads as CH30, beyond the fifteen channels the encoder writes.
        QTest::newRow("unknown priority channel") << QStringLiteral("0F 05 32 96 FF 03 1D FF")
                                                  << QStringLiteral("5.0秒") << QStringLiteral("3.0秒")
                                                  << QStringLiteral("CH30");
    }
    void decodeScanValues()
    {
        QFETCH(QString, bytes);
        QFETCH(QString, dwell);
        QFETCH(QString, backScan);
        QFETCH(QString, priorityChannel);
        const ScanSettingsValues values = DecodeScanSettingsBlock(Bytes<8>(bytes));
        QCOMPARE(Setting(values.dwellTime), dwell);
        QCOMPARE(Setting(values.backScanTime), backScan);
        QCOMPARE(values.priorityChannel, priorityChannel);
    }

    // Every listed scan setting the write sends reads back as the same text.
    void scanSettingsRoundTrip()
    {
        RadioConfiguration config;
        // Both flags are on, so byte 0 and the priority byte carry values. With priority scan off,
        // byte 6 would be FF and read back as OFF.
        config.SetFlag(FlagSetting::ChannelScan, true);
        config.SetFlag(FlagSetting::PriorityScan, true);
        // The times are swept in one pair of loops, and revert, mode and priority channel in
        // another; each iteration sets every text it checks, so values left over from the first
        // phase do not matter.
        for (const QString &dwell : DwellTimeChoices()) {
            for (const QString &backScan : BackScanTimeChoices()) {
                config.SetText(TextSetting::DwellTime, dwell);
                config.SetText(TextSetting::BackScanTime, backScan);
                const ScanSettingsValues values = DecodeScanSettingsBlock(ScanSettingsBlock(config));
                QCOMPARE(Setting(values.dwellTime), dwell);
                QCOMPARE(Setting(values.backScanTime), backScan);
            }
        }
        for (const QString &revert : RevertChannelChoices()) {
            for (const QString &mode : ScanModeChoices()) {
                for (int channel = 1; channel <= 15; ++channel) {
                    config.SetText(TextSetting::RevertChannel, revert);
                    config.SetText(TextSetting::ScanMode, mode);
                    config.SetText(TextSetting::PriorityChannel, ChannelName(channel));
                    const ScanSettingsValues values = DecodeScanSettingsBlock(ScanSettingsBlock(config));
                    QCOMPARE(Setting(values.revertChannel), revert);
                    QCOMPARE(Setting(values.scanMode), mode);
                    QCOMPARE(values.priorityChannel, ChannelName(channel));
                }
            }
        }
    }

    // ---- Function settings -------------------------------------------------

    void functionSettingsBlock_data()
    {
        QTest::addColumn<bool>("batterySave");
        QTest::addColumn<bool>("beep");
        QTest::addColumn<QString>("squelch");
        QTest::addColumn<QString>("monitorKey");
        QTest::addColumn<QString>("timeOut");
        QTest::addColumn<QString>("bytes");
        // In byte 0, bit 0 is set when beep is on and bit 1 when battery save is on, with the
        // other bits set. So both on gives FF, battery only FE, beep only FD, and neither FC. Byte
        // 1 is the squelch number (5级 gives 05). Byte 2 is the monitor key: off 00, Monitor
        // momentary 01, Monitor Lock 02, SQ off 03. Byte 3 is the time-out in 30-second steps (180
        // gives 06). Bytes 4 to 7 are FF.
        QTest::newRow("example") << true << true << QStringLiteral("5级") << QStringLiteral("SQ off")
                                 << QStringLiteral("180秒") << QStringLiteral("FF 05 03 06 FF FF FF FF");
        QTest::newRow("battery save only") << true << false << QStringLiteral("0级") << QStringLiteral("off")
                                           << QStringLiteral("30秒") << QStringLiteral("FE 00 00 01 FF FF FF FF");
        QTest::newRow("beep only") << false << true << QStringLiteral("9级") << QStringLiteral("Monitor momentary")
                                   << QStringLiteral("90秒") << QStringLiteral("FD 09 01 03 FF FF FF FF");
        QTest::newRow("neither") << false << false << QStringLiteral("1级") << QStringLiteral("Monitor Lock")
                                 << QStringLiteral("120秒") << QStringLiteral("FC 01 02 04 FF FF FF FF");
        // 300 seconds is 10 steps, written as 0A.
        QTest::newRow("longest time-out") << true << true << QStringLiteral("5级") << QStringLiteral("SQ off")
                                          << QStringLiteral("300秒") << QStringLiteral("FF 05 03 0A FF FF FF FF");
        // A monitor-key text that matches no choice gives FF.
        QTest::newRow("unknown monitor key") << true << true << QStringLiteral("5级") << QStringLiteral("Talk")
                                             << QStringLiteral("180秒") << QStringLiteral("FF 05 FF 06 FF FF FF FF");
    }
    void functionSettingsBlock()
    {
        QFETCH(bool, batterySave);
        QFETCH(bool, beep);
        QFETCH(QString, squelch);
        QFETCH(QString, monitorKey);
        QFETCH(QString, timeOut);
        QFETCH(QString, bytes);
        RadioConfiguration config;
        config.SetFlag(FlagSetting::BatterySave, batterySave);
        config.SetFlag(FlagSetting::Beep, beep);
        config.SetText(TextSetting::SquelchLevel, squelch);
        config.SetText(TextSetting::MonitorKey, monitorKey);
        config.SetText(TextSetting::TimeOutTimer, timeOut);
        QCOMPARE(Hex(FunctionSettingsBlock(config)), bytes);
    }

    void decodeFunctionSettings_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("batterySave");
        QTest::addColumn<QString>("beep");
        QTest::addColumn<QString>("squelch");
        QTest::addColumn<QString>("monitorKey");
        QTest::addColumn<QString>("timeOut");
        const QString none = QStringLiteral("<none>");
        const QString on = QStringLiteral("on");
        const QString off = QStringLiteral("off");
        QTest::newRow("example") << QStringLiteral("FF 05 03 06 FF FF FF FF") << on << on << QStringLiteral("5级")
                                 << QStringLiteral("SQ off") << QStringLiteral("180秒");
        QTest::newRow("battery save only") << QStringLiteral("FE 00 00 01 FF FF FF FF") << on << off
                                           << QStringLiteral("0级") << QStringLiteral("off") << QStringLiteral("30秒");
        QTest::newRow("beep only") << QStringLiteral("FD 09 01 0A FF FF FF FF") << off << on << QStringLiteral("9级")
                                   << QStringLiteral("Monitor momentary") << QStringLiteral("300秒");
        QTest::newRow("neither") << QStringLiteral("FC 01 02 04 FF FF FF FF") << off << off << QStringLiteral("1级")
                                 << QStringLiteral("Monitor Lock") << QStringLiteral("120秒");
        // FB is outside FC to FF, so neither flag is set. The squelch byte is shown as its number
        // whatever the value (0C gives 12级). Monitor code 04 and time-out 00 match no choice and
        // stay unset.
        QTest::newRow("unknown codes") << QStringLiteral("FB 0C 04 00 FF FF FF FF") << none << none
                                       << QStringLiteral("12级") << none << none;
        // Time-out 0B, 11 steps, matches no choice. 7F sets no flags, FF gives 255级, and bytes 4
        // to 7 are not read (00 here).
        QTest::newRow("time-out 11") << QStringLiteral("7F FF FF 0B 00 00 00 00") << none << none
                                     << QStringLiteral("255级") << none << none;
    }
    void decodeFunctionSettings()
    {
        QFETCH(QString, bytes);
        QFETCH(QString, batterySave);
        QFETCH(QString, beep);
        QFETCH(QString, squelch);
        QFETCH(QString, monitorKey);
        QFETCH(QString, timeOut);
        const FunctionSettingsValues values = DecodeFunctionSettingsBlock(Bytes<8>(bytes));
        QCOMPARE(Setting(values.batterySave), batterySave);
        QCOMPARE(Setting(values.beep), beep);
        QCOMPARE(values.squelchLevel, squelch);
        QCOMPARE(Setting(values.monitorKey), monitorKey);
        QCOMPARE(Setting(values.timeOutTimer), timeOut);
    }

    void functionSettingsRoundTrip()
    {
        RadioConfiguration config;
        // Every combination of squelch, monitor key and time-out; the flags stay as the
        // configuration starts.
        for (const QString &squelch : SquelchLevelChoices()) {
            for (const QString &monitor : MonitorKeyChoices()) {
                for (const QString &timeOut : TimeOutTimerChoices()) {
                    config.SetText(TextSetting::SquelchLevel, squelch);
                    config.SetText(TextSetting::MonitorKey, monitor);
                    config.SetText(TextSetting::TimeOutTimer, timeOut);
                    const FunctionSettingsValues values = DecodeFunctionSettingsBlock(FunctionSettingsBlock(config));
                    QCOMPARE(values.squelchLevel, squelch);
                    QCOMPARE(Setting(values.monitorKey), monitor);
                    QCOMPARE(Setting(values.timeOutTimer), timeOut);
                }
            }
        }
    }

    // ---- Band --------------------------------------------------------------

    void bandBlock_data()
    {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("bytes");
        // Only byte 2 depends on the band; bytes 0, 1 and 3 to 7 are the same in every row, and a
        // text that matches no band gives FF.
        QTest::newRow("136-150MHz") << QStringLiteral("136-150MHz") << QStringLiteral("00 00 F1 37 30 31 33 50");
        QTest::newRow("150-174MHz") << QStringLiteral("150-174MHz") << QStringLiteral("00 00 F0 37 30 31 33 50");
        QTest::newRow("400-420MHz") << QStringLiteral("400-420MHz") << QStringLiteral("00 00 F8 37 30 31 33 50");
        QTest::newRow("406-430MHz") << QStringLiteral("406-430MHz") << QStringLiteral("00 00 F7 37 30 31 33 50");
        QTest::newRow("450-470MHz") << QStringLiteral("450-470MHz") << QStringLiteral("00 00 F4 37 30 31 33 50");
        QTest::newRow("470-490MHz") << QStringLiteral("470-490MHz") << QStringLiteral("00 00 F5 37 30 31 33 50");
        QTest::newRow("490-512MHz") << QStringLiteral("490-512MHz") << QStringLiteral("00 00 F6 37 30 31 33 50");
        QTest::newRow("other text") << QStringLiteral("400-470MHz") << QStringLiteral("00 00 FF 37 30 31 33 50");
    }
    void bandBlock()
    {
        QFETCH(QString, band);
        QFETCH(QString, bytes);
        RadioConfiguration config;
        config.SetText(TextSetting::Band, band);
        QCOMPARE(Hex(BandBlock(config)), bytes);
        const std::optional<QString> decoded = DecodeBandBlock(BandBlock(config));
        // Decoding the encoded block gives the band back when BandPosition finds it, and nothing
        // otherwise.
        QCOMPARE(Setting(decoded), BandPosition(band) < 0 ? QStringLiteral("<none>") : band);
    }

    void decodeBand_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("band");
        // Decoding reads byte 2 alone; the other bytes may hold anything.
        QTest::newRow("only byte 2 counts") << QStringLiteral("FF FF F1 00 00 00 00 00") << QStringLiteral("136-150MHz");
        // F2 and F3 match no band.
        QTest::newRow("F2") << QStringLiteral("00 00 F2 37 30 31 33 50") << QStringLiteral("<none>");
        QTest::newRow("F3") << QStringLiteral("00 00 F3 37 30 31 33 50") << QStringLiteral("<none>");
        QTest::newRow("FF") << QStringLiteral("00 00 FF 37 30 31 33 50") << QStringLiteral("<none>");
    }
    void decodeBand()
    {
        QFETCH(QString, bytes);
        QFETCH(QString, band);
        QCOMPARE(Setting(DecodeBandBlock(Bytes<8>(bytes))), band);
    }

    // ---- The image as the write sends it ------------------------------------

    void writeBlocks()
    {
        RadioConfiguration config;
        // Bandwidth is one configuration-wide text that every slot's flag byte takes, which gives
        // channel 32 FC below.
        config.SetText(TextSetting::Bandwidth, QStringLiteral("Narrow"));
        // Index n of Channels() is slot n, and each slot spans 16 bytes from 16 × n: slot 1 sits
        // at 0x0010 and 0x0018, and slot 32 at 0x0200 and 0x0208.
        config.Channels()[1] = Record(QStringLiteral("462.56250"), QString(), QStringLiteral("OFF"),
                                      QStringLiteral("OFF"), QStringLiteral("No "), QStringLiteral("No "));
        config.Channels()[32] = Record(QStringLiteral("145.52500"), QStringLiteral("145.52500"),
                                       QStringLiteral("67.0"), QStringLiteral("D023N"), QStringLiteral("Yes"),
                                       QStringLiteral("Yes"));

        const std::vector<quint16> &addresses = WrittenAddresses();
        // 73 fits 33 slots of two blocks each, from 0x0000 to 0x0208 (positions 0 to 65), plus the
        // seven blocks checked from 0x0280 to 0x03D0.
        QCOMPARE(addresses.size(), size_t(73));
        QVERIFY(std::is_sorted(addresses.begin(), addresses.end()));
        QCOMPARE(addresses.front(), quint16(0x0000));
        QCOMPARE(addresses[65], quint16(0x0208));
        // Every listed address must give data, whatever the configuration holds.
        for (quint16 address : addresses)
            QVERIFY2(WriteBlockData(config, address), qPrintable(QString::number(address, 16)));

        const auto block = [&config](quint16 address) { return Hex(*WriteBlockData(config, address)); };
        // Slot 0 is untouched, so both of its halves are FF.
        QCOMPARE(block(0x0000), Repeat("FF", 8));
        QCOMPARE(block(0x0008), Repeat("FF", 8));
        QCOMPARE(block(0x0010), QStringLiteral("50 62 25 46 FF FF FF FF"));
        // Tones OFF, flag byte FF (Narrow No No), step flag 01, and FF where there is no transmit
        // frequency.
        QCOMPARE(block(0x0018), QStringLiteral("FF FF FF FF FF 01 FF FF"));
        QCOMPARE(block(0x0020), Repeat("FF", 8));
        QCOMPARE(block(0x0200), QStringLiteral("00 25 55 14 00 25 55 14"));
        // Narrow Yes Yes gives FC, taking its bandwidth from the configuration.
        QCOMPARE(block(0x0208), QStringLiteral("70 06 23 80 FC 01 01 FF"));
        // These two blocks hold the bytes 01 to 10 in order; this test sets nothing that reaches
        // them.
        QCOMPARE(block(0x0280), QStringLiteral("01 02 03 04 05 06 07 08"));
        QCOMPARE(block(0x0288), QStringLiteral("09 0A 0B 0C 0D 0E 0F 10"));
        // The untouched scan settings give: scanning off (FF), 5.0 s dwell (32), 5.0 s back scan
        // (FA), an empty list (00) and no priority channel (FF).
        QCOMPARE(block(0x03B0), QStringLiteral("FF 05 32 FA FF 00 FF FF"));
        QCOMPARE(block(0x03B8), Repeat("FF", 8));
        // The untouched function settings give the same bytes as the "example" row of
        // functionSettingsBlock_data.
        QCOMPARE(block(0x03C0), QStringLiteral("FF 05 03 06 FF FF FF FF"));
        QCOMPARE(block(0x03C8), Repeat("FF", 8));
        // The untouched band gives F8, the code of 400-420MHz.
        QCOMPARE(block(0x03D0), QStringLiteral("00 00 F8 37 30 31 33 50"));

        // Addresses off the list give no data, including 0x0004, which is not 8-aligned, and the
        // gaps between groups.
        for (quint16 address : {0x0004, 0x0210, 0x0278, 0x0290, 0x03A8, 0x03D8, 0x03E0, 0x03F8, 0xFFF8})
            QVERIFY2(!WriteBlockData(config, address), qPrintable(QString::number(address, 16)));
    }

    void blockFromData()
    {
        // Only the first 8 bytes are used, and a shorter input is padded with FF, so empty data
        // gives an erased block.
        QCOMPARE(Hex(BlockFromData(QByteArray::fromHex("0025551400255514AABB"))),
                 QStringLiteral("00 25 55 14 00 25 55 14"));
        QCOMPARE(Hex(BlockFromData(QByteArray::fromHex("002555"))), QStringLiteral("00 25 55 FF FF FF FF FF"));
        QCOMPARE(Hex(BlockFromData(QByteArray())), Repeat("FF", 8));
    }

    // Decimal texts use a full stop whatever the computer's regional settings.
    void decodingIgnoresLocale()
    {
        // A default-constructed QLocale captures the current default, so it can be restored
        // afterwards.
        const QLocale saved;
        // German uses a comma as the decimal separator, so any text formatted or parsed through
        // the default locale would read 145,525 and fail the comparisons below.
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(Shown(DecodeFrequency(Bytes<4>(QStringLiteral("00 25 55 14")))), QStringLiteral("145.525"));
        QCOMPARE(Shown(DecodeTone(0x93, 0x06)), QStringLiteral("69.3"));
        const ScanSettingsValues values = DecodeScanSettingsBlock(Bytes<8>(QStringLiteral("0F 05 05 19 FF 03 00 FF")));
        QCOMPARE(Setting(values.dwellTime), QStringLiteral("0.5秒"));
        QCOMPARE(Hex(FrequencyCode(QStringLiteral("145.525"))), QStringLiteral("00 25 55 14"));
        // Restores the previous default, so later tests are not run under German settings.
        QLocale::setDefault(saved);
    }
};

// Builds main around a QCoreApplication with no GUI and runs every slot of MemoryCodecTest; the
// .moc include below it provides the meta-object code that Q_OBJECT in a .cpp file needs.
QTEST_GUILESS_MAIN(MemoryCodecTest)
#include "tst_MemoryCodec.moc"
