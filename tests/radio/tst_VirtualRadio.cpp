// The emulated radio that the tests and qx914b-virtual-radio rely on.

#include "RadioEmulator.h"

#include <QtTest>

namespace {

const QByteArray Handshake = QByteArray("\x02") + "PROGRAM" + "\x02" + "\x06";

// A radio in programming mode.
RadioEmulator Programming(RadioEmulator::Options options = {})
{
    RadioEmulator radio(options);
    radio.Receive(Handshake);
    return radio;
}

QByteArray Test(char parameter, char action)
{
    return QByteArray("t") + parameter + action + '4';
}

}  // namespace

class VirtualRadioTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void handshakeStepByStep()
    {
        RadioEmulator radio;
        QVERIFY(radio.Receive(QByteArray::fromHex("5203B808")).isEmpty());  // not yet programming
        QCOMPARE(radio.Receive(QByteArray("\x02") + "PROGRAM"), QByteArray("\x06", 1));
        QCOMPARE(radio.Receive(0x02), QByteArray("QX914B"));
        QVERIFY(!radio.InProgrammingMode());
        QCOMPARE(radio.Receive(0x06), QByteArray("\x06", 1));
        QVERIFY(radio.InProgrammingMode());

        // A greeting gone wrong leaves it waiting for a new one.
        RadioEmulator confused;
        QVERIFY(confused.Receive(QByteArray("\x02") + "PROGRAN").isEmpty());
        QVERIFY(confused.Receive(QByteArray("\x02\x06", 2)).isEmpty());
        QVERIFY(!confused.InProgrammingMode());
        QVERIFY(confused.Receive(QByteArray("\x02\x02") + "PROGRAM").startsWith('\x06'));
    }

    // A write the program broke off is forgotten once the line has been
    // quiet, so the next handshake is heard as one.
    void unfinishedCommandDroppedWhenTheLineIsIdle()
    {
        RadioEmulator radio = Programming();
        radio.Receive(QByteArray::fromHex("57001008 0102"));
        radio.LineIdle();
        QCOMPARE(radio.Receive(Handshake), QByteArray("\x06QX914B\x06", 8));
        QCOMPARE(radio.Image().mid(0x0010, 2), QByteArray::fromHex("FFFF"));
    }

    void readsAndWritesItsMemory()
    {
        RadioEmulator radio = Programming();
        radio.Image().replace(0x03F8, 8, QByteArray::fromHex("0102030405060708"));
        QCOMPARE(radio.Receive(QByteArray::fromHex("5203F808")), QByteArray::fromHex("5703F808 0102030405060708"));
        QCOMPARE(radio.Receive(0x06), QByteArray("\x06", 1));
        // Data bytes that look like commands are data.
        QCOMPARE(radio.Receive(QByteArray::fromHex("57001008 0252570674060208")), QByteArray("\x06", 1));
        QCOMPARE(radio.Image().mid(0x0010, 8), QByteArray::fromHex("0252570674060208"));
        QCOMPARE(radio.BlocksAnswered(), 2);
        // A new handshake in the middle of programming starts over.
        QCOMPARE(radio.Receive(Handshake), QByteArray("\x06QX914B\x06", 8));
    }

    // Power, battery and squelch as the alignment commands report them: the
    // low four bits plus k, then the high four bits plus k.
    void alignmentValues_data()
    {
        QTest::addColumn<char>("parameter");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("power 58") << 'a' << 58 << QByteArray::fromHex("742A23");
        QTest::newRow("battery 245") << 'b' << 245 << QByteArray::fromHex("74353F");
        QTest::newRow("squelch 0") << 'c' << 0 << QByteArray::fromHex("745050");
        QTest::newRow("squelch 255") << 'c' << 255 << QByteArray::fromHex("745F5F");
    }
    void alignmentValues()
    {
        QFETCH(char, parameter);
        QFETCH(int, value);
        QFETCH(QByteArray, reply);
        RadioEmulator::Options options;
        options.alignment.fill(quint8(value));
        RadioEmulator radio = Programming(options);
        QCOMPARE(radio.Receive(Test(parameter, '1')), reply);
    }

    void increaseDecreaseAndStore()
    {
        RadioEmulator::Options options;
        options.alignment = {{254, 1, 7}};
        RadioEmulator radio = Programming(options);
        QCOMPARE(radio.Receive(Test('a', '2')), QByteArray::fromHex("742F2F"));  // 255
        QCOMPARE(radio.Receive(Test('a', '2')), QByteArray::fromHex("742F2F"));  // stays at 255
        QCOMPARE(radio.Receive(Test('b', '3')), QByteArray::fromHex("743030"));  // 0
        QCOMPARE(radio.Receive(Test('b', '3')), QByteArray::fromHex("743030"));  // stays at 0
        QCOMPARE(radio.Receive(Test('c', '2')), QByteArray::fromHex("745850"));  // 8
        QVERIFY(!radio.StoredValue(RadioEmulator::Setting::Squelch));
        radio.Receive(Test('c', '4'));
        QCOMPARE(radio.StoredValue(RadioEmulator::Setting::Squelch), std::optional<int>(8));
        QCOMPARE(radio.Value(RadioEmulator::Setting::Power), 255);
    }

    // The window's enter-frequency exchange: a lone 't', then the command
    // twice; the second answer's byte 1 is 'f'.
    void enterFrequency()
    {
        RadioEmulator radio = Programming();
        QVERIFY(radio.Receive('t').isEmpty());
        QCOMPARE(radio.Receive(Test('f', '1')), QByteArray("tf1"));
        QCOMPARE(radio.Receive(Test('f', '1')).at(1), 'f');
    }

    // The header of its read replies, as --reply-header gives it: fixed
    // bytes, the address's high and low byte, a count of the replies. A
    // text that is not four such tokens is refused.
    void replyHeader_data()
    {
        QTest::addColumn<QString>("tokens");
        QTest::addColumn<QByteArray>("replies");  // the headers of the replies to 0x03B8 and 0x0010
        QTest::newRow("the default") << "57HILO08" << QByteArray("5703B808 57001008");
        QTest::newRow("fixed") << "52000008" << QByteArray("52000008 52000008");
        QTest::newRow("beginning with 06, lower case") << "06aabbcc" << QByteArray("06AABBCC 06AABBCC");
        QTest::newRow("low byte first") << "LOHI0000" << QByteArray("B8030000 10000000");
        QTest::newRow("a count") << "57++HILO" << QByteArray("570003B8 57010010");
        QTest::newRow("three tokens") << "57HILO" << QByteArray();
        QTest::newRow("not hexadecimal") << "57HILOG8" << QByteArray();
        QTest::newRow("a sign") << "57HILO+8" << QByteArray();
        QTest::newRow("five tokens") << "57HILO0800" << QByteArray();
    }
    void replyHeader()
    {
        QFETCH(QString, tokens);
        QFETCH(QByteArray, replies);
        const std::optional<RadioEmulator::ReplyHeader> header = RadioEmulator::ReplyHeader::Parse(tokens);
        QCOMPARE(header.has_value(), !replies.isEmpty());
        if (!header)
            return;
        QCOMPARE(header->Text(), tokens.toUpper());
        RadioEmulator::Options options;
        options.replyHeader = *header;
        RadioEmulator radio = Programming(options);
        radio.Image().replace(0x03B8, 8, QByteArray::fromHex("0102030405060708"));
        QCOMPARE(radio.Receive(QByteArray::fromHex("5203B808 06")),
                 QByteArray::fromHex(replies.left(8) + "0102030405060708 06"));
        QCOMPARE(radio.Receive(QByteArray::fromHex("52001008")).left(4), QByteArray::fromHex(replies.mid(9, 8)));
    }

    // Faults start once the given number of blocks has been answered, each
    // block with everything that belongs to it.
    void faults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QByteArray>("secondBlock");  // the answers to the second read block and its ACK
        QTest::newRow("none") << int(RadioEmulator::Fault::None) << QByteArray::fromHex("57000808 FFFFFFFFFFFFFFFF 06");
        QTest::newRow("silent") << int(RadioEmulator::Fault::Silent) << QByteArray();
        QTest::newRow("wrong first byte") << int(RadioEmulator::Fault::WrongFirstByte)
                                          << QByteArray::fromHex("15 57000808 FFFFFFFFFFFFFFFF 1506");
        QTest::newRow("short replies") << int(RadioEmulator::Fault::ShortReplies)
                                       << QByteArray::fromHex("57000808 FFFF 06");
        QTest::newRow("hang-up") << int(RadioEmulator::Fault::HangUp) << QByteArray();
        QTest::newRow("other address: the next block") << int(RadioEmulator::Fault::OtherAddress)
                                                       << QByteArray::fromHex("57001008 1011121314151617 06");
    }
    void faults()
    {
        QFETCH(int, fault);
        QFETCH(QByteArray, secondBlock);
        RadioEmulator::Options options;
        options.fault = RadioEmulator::Fault(fault);
        options.faultAfterBlocks = 1;
        options.shortReplyLength = 6;
        RadioEmulator radio = Programming(options);
        radio.Image().replace(0x0010, 8, QByteArray::fromHex("1011121314151617"));
        QCOMPARE(radio.Receive(QByteArray::fromHex("52000008 06")), QByteArray::fromHex("57000008 FFFFFFFFFFFFFFFF 06"));
        QCOMPARE(radio.Receive(QByteArray::fromHex("52000808 06")), secondBlock);
        QCOMPARE(radio.HungUp(), options.fault == RadioEmulator::Fault::HangUp);
    }
};

QTEST_GUILESS_MAIN(VirtualRadioTest)
#include "tst_VirtualRadio.moc"
