// The alignment sequence without widgets: the opening, the four steps, the
// keys and the failures, against the emulated radio on a virtual clock, so
// the exact bytes and waits of every exchange show on the timeline.

#include "RadioEmulator.h"
#include "alignment/AlignmentSession.h"
#include "radio/ProgrammingProtocol.h"
#include "support/ScriptedDialogs.h"
#include "support/VirtualRadio.h"

#include <QRegularExpression>
#include <QtTest>

Q_DECLARE_METATYPE(RadioEmulator::Fault)

namespace {

using Key = AlignmentSession::Key;
using Setting = RadioEmulator::Setting;

// The alignment window's sequence on an emulated radio, the port open.
struct Bench {
    explicit Bench(RadioEmulator::Options options = {}) : radio(options)
    {
        link.Open();
        timeline.Clear();
    }
    // Starts the window and brings it to `step` (1..4) the way a technician
    // does: with Enter.
    void ReachStep(int step)
    {
        session.Open();
        for (int current = 1; current < step; ++current)
            session.KeyDown(Key::Enter);
    }
    // The timeline from `first` on, the bytes of takes left out.
    QStringList StepsFrom(qsizetype first) const
    {
        QStringList steps = timeline.WhatFrom(first);
        for (QString &step : steps)
            if (step.startsWith(QLatin1String("take")))
                step = QStringLiteral("take");
        return steps;
    }
    qsizetype Mark() const { return timeline.events.size(); }
    // The bytes the latest take returned.
    QString LastTake() const
    {
        for (qsizetype i = timeline.events.size() - 1; i >= 0; --i)
            if (timeline.events[i].what.startsWith(QLatin1String("take")))
                return timeline.events[i].what;
        return {};
    }

    Timeline timeline;
    VirtualClock clock{timeline};
    RadioEmulator radio;
    EmulatedLink link{clock, timeline, radio};
    ProgrammingProtocol protocol{link, clock};
    ScriptedDialogs dialogs;
    AlignmentFlags flags;
    AlignmentSession session{link, clock, protocol, dialogs, flags};
};

// An exchange written as the technician's notes have it: "wait 200, 74,
// wait 200, 61, take" becomes the timeline's "wait 200", "send 74", ...
QStringList Exchange(const QString &notes)
{
    QStringList steps;
    for (QString step : notes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        step = step.trimmed();
        if (step.startsWith(QLatin1String("wait")) || step == QLatin1String("take"))
            steps << step;
        else
            steps << QStringLiteral("send ") + step.toUpper();
    }
    return steps;
}

RadioEmulator::Options StartValues(int power, int battery, int squelch)
{
    RadioEmulator::Options options;
    options.alignment = {{quint8(power), quint8(battery), quint8(squelch)}};
    return options;
}

// A radio that misbehaves on some test commands ("silent:a2"); none for an
// empty text.
RadioEmulator::Options TestFault(const QString &fault)
{
    RadioEmulator::Options options;
    if (!fault.isEmpty())
        options.testFault = RadioEmulator::TestFault::Parse(fault).value();
    return options;
}

// Where a bar ends on the x axis: the coarse bar and the fine bar.
std::pair<int, int> BarEnds(qint16 value)
{
    const auto shapes = BarShapes(value);
    return {shapes[2].opposite.x(), shapes[3].opposite.x()};
}

const QString Handshake = QStringLiteral(
    "02, wait 100, 50, wait 10, 52, wait 10, 4f, wait 10, 47, wait 10, 52, wait 10, 41, wait 10, 4d, wait 10, "
    "take, wait 10, 02, wait 100, take, wait 10, 06, wait 10, take");
const QString EnterFrequency = QStringLiteral(
    "wait 100, 74, wait 100, 74, wait 100, 66, wait 100, 31, wait 100, 34, wait 100, take, "
    "wait 100, 74, wait 100, 66, wait 100, 31, wait 100, 34, wait 100, take, wait 100");
const QString EnterPower = QStringLiteral("wait 200, 74, wait 200, 61, wait 200, 31, wait 200, 34, wait 200, take");
const QString EnterBattery = QStringLiteral("wait 100, 74, wait 100, 62, wait 100, 31, wait 100, 34, wait 200, take");
const QString EnterBatteryAgain = QStringLiteral("wait 200, 74, wait 200, 62, wait 200, 31, wait 200, 34, wait 200, take");
const QString EnterSquelch = QStringLiteral("74, wait 20, 63, wait 20, 31, wait 20, 34, wait 50, take");
const QString EnterSquelchAgain = QStringLiteral("74, wait 20, 63, wait 20, 31, wait 20, 34, wait 100, take");
const QString StorePower = QStringLiteral("wait 50, 74, wait 10, 61, wait 10, 34, wait 30, 34, wait 30, take");
const QString StoreBattery = QStringLiteral("wait 50, 74, wait 50, 62, wait 50, 34, wait 50, 34, wait 50, take");
const QString StoreSquelch = QStringLiteral("wait 10, 74, wait 50, 63, wait 50, 34, wait 50, 34, wait 50, take");

// The same exchange with every reply missing: each take that finds nothing
// waits on the grace of an exchange, 300 ms, for a late reply.
QString Unanswered(QString notes)
{
    return notes.replace(QStringLiteral("take"), QStringLiteral("take, wait on 300"));
}

}  // namespace

class AlignmentSequenceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The opening: the handshake, sixteen block reads of the band and
    // alignment memory with their own waits, then step 1's exchange.
    void openingReadsSixteenBlocksThenEntersTheFrequencyStep()
    {
        Bench bench;
        bench.session.Open();

        QStringList expected = Exchange(Handshake);
        for (const quint16 address : {0x0200, 0x0208, 0x0210, 0x0218, 0x0220, 0x0228, 0x0230, 0x0238, 0x0240,
                                      0x0248, 0x0250, 0x0258, 0x03E0, 0x03E8, 0x03F0, 0x03F8}) {
            expected << Exchange(QStringLiteral("52, wait 10, %1, wait 10, %2, wait 10, 08, wait 40, take, wait 10, "
                                                "06, wait 10, take")
                                     .arg(address >> 8, 2, 16, QLatin1Char('0'))
                                     .arg(address & 0xFF, 2, 16, QLatin1Char('0')));
        }
        expected << Exchange(EnterFrequency);

        QCOMPARE(bench.StepsFrom(0), expected);

        // Step 1 is current; nothing was judged wrong.
        QCOMPARE(bench.session.CurrentStep(), 1);
        QVERIFY(bench.dialogs.shown.isEmpty());
        QVERIFY(!bench.flags.CloseOnActivate);
        QCOMPARE(bench.session.LabelText(8), QStringLiteral("请调整VR2使发射频率误差在+/-100HZ") + QChar(13)
                                                 + QStringLiteral("按回车键进入调整功率"));
    }

    // What each key sends in each step, byte by byte and wait by wait.
    void keyExchanges_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<int>("stepAfter");
        const int right = int(Key::Right), left = int(Key::Left), enter = int(Key::Enter);
        QTest::newRow("enter in step 1: enter power") << 1 << enter << EnterPower << 2;
        QTest::newRow("enter in step 2: store power, enter battery") << 2 << enter << StorePower + ", " + EnterBattery + ", wait 200" << 3;
        QTest::newRow("enter in step 3: store battery, enter squelch") << 3 << enter << StoreBattery + ", " + EnterSquelch << 4;
        QTest::newRow("enter in step 4: store squelch") << 4 << enter << StoreSquelch << 4;
        QTest::newRow("right in step 2") << 2 << right << "wait 20, 74, wait 10, 61, wait 10, 32, wait 10, 34, wait 100, take" << 2;
        QTest::newRow("right in step 3") << 3 << right << "wait 50, 74, wait 10, 62, wait 10, 32, wait 10, 34, wait 100, take" << 3;
        QTest::newRow("right in step 4") << 4 << right << "wait 50, 74, wait 10, 63, wait 10, 32, wait 10, 34, wait 100, take" << 4;
        QTest::newRow("left in step 2") << 2 << left << "wait 20, 74, wait 10, 61, wait 10, 33, wait 30, 34, wait 80, take" << 2;
        QTest::newRow("left in step 3") << 3 << left << "wait 50, 74, wait 10, 62, wait 10, 33, wait 10, 34, wait 100, take" << 3;
        QTest::newRow("left in step 4") << 4 << left << "wait 50, 74, wait 10, 63, wait 10, 33, wait 10, 34, wait 100, take" << 4;
        QTest::newRow("right in step 1 sends nothing") << 1 << right << QString() << 1;
        QTest::newRow("left in step 1 sends nothing") << 1 << left << QString() << 1;
        QTest::newRow("another key sends nothing") << 2 << int(Key::Other) << QString() << 2;
    }
    void keyExchanges()
    {
        QFETCH(int, step);
        QFETCH(int, key);
        QFETCH(QString, notes);
        QFETCH(int, stepAfter);
        Bench bench;
        bench.ReachStep(step);
        QCOMPARE(bench.session.CurrentStep(), step);
        const qsizetype mark = bench.Mark();

        bench.session.KeyDown(Key(key));

        QCOMPARE(bench.StepsFrom(mark), Exchange(notes));
        QCOMPARE(bench.session.CurrentStep(), stepAfter);
        QVERIFY(bench.session.KeyPreview());
        QVERIFY(bench.dialogs.shown.isEmpty());
    }

    // The value a step shows comes from the radio's enter reply: byte 1 the
    // low and byte 2 the high four bits, each raised by the step's offset.
    void valueFromTheEnterReply_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("radioValue");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("coarseEnd");
        QTest::addColumn<int>("fineEnd");
        QTest::newRow("power 58") << 2 << 58 << "take 74 2A 23" << 8 << 15;
        QTest::newRow("battery 245") << 3 << 245 << "take 74 35 3F" << 31 << 18;
        QTest::newRow("squelch 0") << 4 << 0 << "take 74 50 50" << 1 << 13;
        QTest::newRow("power 255") << 2 << 255 << "take 74 2F 2F" << 32 << 20;
    }
    void valueFromTheEnterReply()
    {
        QFETCH(int, step);
        QFETCH(int, radioValue);
        QFETCH(QString, reply);
        QFETCH(int, coarseEnd);
        QFETCH(int, fineEnd);
        Bench bench(StartValues(step == 2 ? radioValue : 1, step == 3 ? radioValue : 1, step == 4 ? radioValue : 1));
        bench.ReachStep(step);

        QCOMPARE(bench.LastTake(), reply);
        QCOMPARE(bench.session.AdjustValue(), qint16(radioValue));
        QCOMPARE(bench.session.LabelText(3), QStringLiteral("Data:%1").arg(radioValue));
        QCOMPARE(bench.session.LabelText(1), QStringLiteral("0"));
        QCOMPARE(bench.session.LabelText(2), QStringLiteral("255"));
        QCOMPARE(bench.session.BarsDrawn(), std::optional<qint16>(qint16(radioValue)));
        QCOMPARE(BarEnds(qint16(radioValue)), std::make_pair(coarseEnd, fineEnd));
    }

    void adjustValueFromReplyBytes_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");  // -1000: the reply holds no value
        QTest::newRow("power") << QByteArray::fromHex("742A23") << 0x20 << 58;
        QTest::newRow("battery") << QByteArray::fromHex("74353F") << 0x30 << 245;
        QTest::newRow("squelch") << QByteArray::fromHex("745050") << 0x50 << 0;
        QTest::newRow("bytes after the third are ignored") << QByteArray::fromHex("742A2399") << 0x20 << 58;
        QTest::newRow("below the offset: negative") << QByteArray::fromHex("742020") << 0x50 << -816;
        QTest::newRow("above 255: not limited") << QByteArray::fromHex("74FFFF") << 0x20 << 3791;
        QTest::newRow("two bytes") << QByteArray::fromHex("742A") << 0x20 << -1000;
        QTest::newRow("empty") << QByteArray() << 0x20 << -1000;
    }
    void adjustValueFromReplyBytes()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, offset);
        QFETCH(int, value);
        const std::optional<qint16> read = AdjustValueFromReply(reply, offset);
        if (value == -1000)
            QVERIFY(!read);
        else
            QCOMPARE(read, std::optional<qint16>(qint16(value)));
    }

    void replyChecks_data()
    {
        QTest::addColumn<int>("check");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("accepted");
        const int f = int(ReplyCheck::SecondByteIsF), t = int(ReplyCheck::FirstByteIsT), none = int(ReplyCheck::None);
        QTest::newRow("frequency: second byte f") << f << QByteArray("tf1") << true;
        QTest::newRow("frequency: f first") << f << QByteArray("f") << false;
        QTest::newRow("frequency: one byte") << f << QByteArray("t") << false;
        QTest::newRow("frequency: empty") << f << QByteArray() << false;
        QTest::newRow("t first") << t << QByteArray("t*#") << true;
        QTest::newRow("t second") << t << QByteArray("\x15t*#") << false;
        QTest::newRow("t: empty") << t << QByteArray() << false;
        QTest::newRow("store: anything") << none << QByteArray() << true;
    }
    void replyChecks()
    {
        QFETCH(int, check);
        QFETCH(QByteArray, reply);
        QFETCH(bool, accepted);
        QCOMPARE(ReplyAccepted(ReplyCheck(check), reply), accepted);
    }

    // Right stops at 255 and Left at 0, but the command goes out all the
    // same; the bars move with the value.
    void arrowsMoveTheValueWithinItsRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("coarseEnd");
        QTest::addColumn<int>("fineEnd");
        QTest::addColumn<QString>("command");
        QTest::newRow("right at 255") << 255 << int(Key::Right) << 255 << 32 << 20 << "send 32";
        QTest::newRow("left at 0") << 0 << int(Key::Left) << 0 << 1 << 13 << "send 33";
        QTest::newRow("left from 8") << 8 << int(Key::Left) << 7 << 1 << 20 << "send 33";
        QTest::newRow("right from 7") << 7 << int(Key::Right) << 8 << 2 << 13 << "send 32";
    }
    void arrowsMoveTheValueWithinItsRange()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, value);
        QFETCH(int, coarseEnd);
        QFETCH(int, fineEnd);
        QFETCH(QString, command);
        Bench bench(StartValues(start, 0, 0));
        bench.ReachStep(2);
        QCOMPARE(bench.session.AdjustValue(), qint16(start));
        const qsizetype mark = bench.Mark();

        bench.session.KeyDown(Key(key));

        QCOMPARE(bench.session.AdjustValue(), qint16(value));
        QCOMPARE(bench.session.LabelText(3), QStringLiteral("Data:%1").arg(value));
        QVERIFY(bench.session.BarsDrawn());
        QCOMPARE(BarEnds(*bench.session.BarsDrawn()), std::make_pair(coarseEnd, fineEnd));
        const QStringList sent = bench.StepsFrom(mark).filter(QStringLiteral("send"));
        QCOMPARE(sent, (QStringList{QStringLiteral("send 74"), QStringLiteral("send 61"), command, QStringLiteral("send 34")}));
        QCOMPARE(bench.radio.Value(Setting::Power), value);  // the radio moved with the window
    }

    // In step 1 nothing is adjustable: the arrows move the shown value and the
    // bars only.
    void arrowsInTheFrequencyStepOnlyMoveTheShownValue()
    {
        Bench bench;
        bench.ReachStep(1);
        QVERIFY(!bench.session.BarsDrawn());
        const qsizetype mark = bench.Mark();
        bench.session.KeyDown(Key::Right);
        bench.session.KeyDown(Key::Right);
        bench.session.KeyDown(Key::Left);
        QCOMPARE(bench.session.AdjustValue(), qint16(1));
        QCOMPARE(bench.session.LabelText(3), QStringLiteral("Data:1"));
        QCOMPARE(bench.session.BarsDrawn(), std::optional<qint16>(1));
        QCOMPARE(bench.timeline.events.size(), mark);
    }

    // Which boxes are set and enabled, which text box covers its label and
    // which labels are greyed, step by step.
    void controlsOfEachStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("enters");     // Enter presses after reaching the step
        QTest::addColumn<QString>("boxes");  // per box: S set, E enabled, - neither
        QTest::addColumn<QString>("texts");  // Text1..Text4 shown
        QTest::addColumn<QString>("labels"); // Label4..Label7 enabled
        QTest::newRow("step 1") << 1 << 0 << "SE E - -" << "1100" << "1100";
        QTest::newRow("step 2") << 2 << 0 << "- S - -" << "0100" << "0100";
        QTest::newRow("step 3") << 3 << 0 << "- - S -" << "0010" << "0010";
        QTest::newRow("step 4") << 4 << 0 << "- - - S" << "0001" << "0001";
        QTest::newRow("step 4 stored") << 4 << 1 << "E - - S" << "0001" << "1001";
    }
    void controlsOfEachStep()
    {
        QFETCH(int, step);
        QFETCH(int, enters);
        QFETCH(QString, boxes);
        QFETCH(QString, texts);
        QFETCH(QString, labels);
        Bench bench;
        bench.ReachStep(step);
        for (int i = 0; i < enters; ++i)
            bench.session.KeyDown(Key::Enter);

        QStringList shownBoxes;
        QString shownTexts, shownLabels;
        for (int n = 1; n <= 4; ++n) {
            const AlignmentSession::StepBox &box = bench.session.Box(n);
            QString state = QString(box.set ? QStringLiteral("S") : QString()) + (box.enabled ? QStringLiteral("E") : QString());
            shownBoxes << (state.isEmpty() ? QStringLiteral("-") : state);
            shownTexts += bench.session.TextVisible(n) ? QLatin1Char('1') : QLatin1Char('0');
            shownLabels += bench.session.LabelEnabled(n + 3) ? QLatin1Char('1') : QLatin1Char('0');
        }
        QCOMPARE(shownBoxes.join(QLatin1Char(' ')), boxes);
        QCOMPARE(shownTexts, texts);
        QCOMPARE(shownLabels, labels);
    }

    // After the squelch has been stored, Enter stores it again, and Check1
    // starts the whole sequence over from the frequency step.
    void afterStepFourEnterStoresAgainAndCheck1Restarts()
    {
        Bench bench(StartValues(100, 150, 30));
        bench.ReachStep(4);
        bench.session.KeyDown(Key::Right);
        bench.session.KeyDown(Key::Enter);
        QCOMPARE(bench.radio.StoredValue(Setting::Squelch), std::optional<int>(31));

        bench.session.KeyDown(Key::Right);
        const qsizetype mark = bench.Mark();
        bench.session.KeyDown(Key::Enter);
        QCOMPARE(bench.StepsFrom(mark), Exchange(StoreSquelch));
        QCOMPARE(bench.radio.StoredValue(Setting::Squelch), std::optional<int>(32));
        QCOMPARE(bench.session.CurrentStep(), 4);

        const qsizetype restart = bench.Mark();
        bench.session.SetStepBox(1, true);
        QCOMPARE(bench.StepsFrom(restart), Exchange(EnterFrequency));
        QCOMPARE(bench.session.CurrentStep(), 1);
        QVERIFY(!bench.session.Box(4).set);
        QVERIFY(!bench.session.Box(4).enabled);
        QVERIFY(!bench.session.BarsDrawn());
        QCOMPARE(bench.session.LabelText(3), QString());

        // And round again: the power the radio holds now.
        bench.session.KeyDown(Key::Enter);
        QCOMPARE(bench.session.CurrentStep(), 2);
        QCOMPARE(bench.session.AdjustValue(), qint16(100));
        QVERIFY(bench.dialogs.shown.isEmpty());
    }

    // A whole alignment: each value moved and stored in the radio. Over a
    // slow cable every reply is waited for, so none is read as the next
    // command's (a late store reply would give the next step its value); in
    // time no take waits beyond its wait.
    void aWholeAlignmentStoresEachValueInTheRadio_data()
    {
        QTest::addColumn<int>("latency");
        QTest::addColumn<int>("jitter");
        QTest::newRow("in time") << 0 << 0;
        QTest::newRow("30 ms and up to 5 more") << 30 << 5;
        QTest::newRow("45 ms and up to 4 more") << 45 << 4;
    }
    void aWholeAlignmentStoresEachValueInTheRadio()
    {
        QFETCH(int, latency);
        QFETCH(int, jitter);
        Bench bench(StartValues(120, 200, 40));
        bench.link.answerLatency = SlowCable(latency, jitter);
        bench.ReachStep(1);
        bench.session.KeyDown(Key::Enter);
        QCOMPARE(bench.session.LabelText(3), QStringLiteral("Data:120"));
        for (int i = 0; i < 3; ++i)
            bench.session.KeyDown(Key::Right);
        bench.session.KeyDown(Key::Enter);
        QCOMPARE(bench.session.LabelText(3), QStringLiteral("Data:200"));
        bench.session.KeyDown(Key::Left);
        bench.session.KeyDown(Key::Enter);
        QCOMPARE(bench.session.LabelText(3), QStringLiteral("Data:40"));
        bench.session.KeyDown(Key::Left);
        bench.session.KeyDown(Key::Left);
        bench.session.KeyDown(Key::Enter);

        QCOMPARE(bench.radio.StoredValue(Setting::Power), std::optional<int>(123));
        QCOMPARE(bench.radio.StoredValue(Setting::Battery), std::optional<int>(199));
        QCOMPARE(bench.radio.StoredValue(Setting::Squelch), std::optional<int>(38));
        QCOMPARE(bench.session.LabelText(3), QStringLiteral("Data:38"));
        QVERIFY(bench.dialogs.shown.isEmpty());
        if (latency == 0)
            QCOMPARE(bench.timeline.What().filter(QStringLiteral("wait on")), QStringList());
    }

    // A step box set again by the program, or one cleared, runs nothing; a
    // box cleared and set again in step 1 repeats step 1.
    void onlyABoxThatBecomesSetRunsItsStep()
    {
        Bench bench;
        bench.ReachStep(1);
        const qsizetype mark = bench.Mark();
        bench.session.SetStepBox(1, true);
        bench.session.SetStepBox(3, false);
        QCOMPARE(bench.timeline.events.size(), mark);

        bench.session.SetStepBox(1, false);
        QCOMPARE(bench.session.CurrentStep(), 0);
        bench.session.KeyDown(Key::Enter);  // no step is current: nothing
        QCOMPARE(bench.timeline.events.size(), mark);
        bench.session.SetStepBox(1, true);
        QCOMPARE(bench.StepsFrom(mark), Exchange(EnterFrequency));
    }

    // A radio that does not answer the handshake: the message with the ASCII
    // comma, no block read, no step, and the window closes when activated.
    void failedOpening()
    {
        RadioEmulator::Options options;
        options.fault = RadioEmulator::Fault::Silent;
        Bench bench(options);
        bench.session.Open();

        QCOMPARE(bench.dialogs.shown.size(), 1);
        QCOMPARE(bench.dialogs.shown[0].caption, QStringLiteral("系统信息"));
        QCOMPARE(bench.dialogs.shown[0].text, QStringLiteral("连接错误,请退出!"));
        QCOMPARE(bench.dialogs.shown[0].icon, MessageIcon::Warning);
        // Only the greeting's take waits on: after a grace time with nothing
        // heard, no radio is on the line. No block read follows.
        QString silentHandshake = Handshake;
        silentHandshake.replace(QStringLiteral("4d, wait 10, take"), QStringLiteral("4d, wait 10, take, wait on 40"));
        QCOMPARE(bench.StepsFrom(0), Exchange(silentHandshake));
        QCOMPARE(bench.session.CurrentStep(), 0);
        QVERIFY(!bench.session.Box(2).enabled);
        QVERIFY(!bench.session.LabelEnabled(5));

        QVERIFY(bench.flags.CloseOnActivate);
        QVERIFY(bench.session.Activated());
        QVERIFY(!bench.flags.CloseOnActivate);
        QVERIFY(!bench.session.Activated());  // the request is used up
    }

    // No reply of the opening's sixteen reads is judged: whatever the radio
    // answers (another block, replies cut short, no reply at all), all
    // sixteen reads and their acknowledgements go out and step 1 begins.
    void openingReadsEveryBlockWhateverTheRadioAnswers_data()
    {
        QTest::addColumn<RadioEmulator::Fault>("fault");
        QTest::addColumn<int>("shortLength");
        QTest::newRow("another block") << RadioEmulator::Fault::OtherAddress << 8;
        QTest::newRow("three bytes of each reply") << RadioEmulator::Fault::ShortReplies << 3;
        QTest::newRow("no reply at all") << RadioEmulator::Fault::ShortReplies << 0;
    }
    void openingReadsEveryBlockWhateverTheRadioAnswers()
    {
        QFETCH(RadioEmulator::Fault, fault);
        QFETCH(int, shortLength);
        RadioEmulator::Options options;
        options.fault = fault;
        options.shortReplyLength = shortLength;
        Bench bench(options);
        bench.session.Open();

        QVERIFY(bench.dialogs.MessageTexts().isEmpty());
        QStringList requests;
        const QStringList sent = bench.timeline.What().filter(QRegularExpression(QStringLiteral("^send")));
        for (qsizetype i = 0; i + 3 < sent.size(); ++i)
            if (sent[i] == QLatin1String("send 52") && sent[i + 3] == QLatin1String("send 08"))
                requests << sent[i + 1].mid(5) + sent[i + 2].mid(5);
        QCOMPARE(requests, (QStringList{"0200", "0208", "0210", "0218", "0220", "0228", "0230", "0238", "0240",
                                        "0248", "0250", "0258", "03E0", "03E8", "03F0", "03F8"}));
        QCOMPARE(sent.filter(QStringLiteral("send 06")).size(), 1 + 16);  // the handshake's and sixteen ACKs
        QCOMPARE(bench.session.CurrentStep(), 1);
        QVERIFY(!bench.flags.CloseOnActivate);
    }

    // A closed port: the handshake hears nothing, as with no radio.
    void closedPortIsUsedAsFound()
    {
        Bench bench;
        bench.link.Close();
        bench.timeline.Clear();
        bench.session.Open();
        QCOMPARE(bench.dialogs.MessageTexts(), QStringList{QStringLiteral("连接错误,请退出!")});
        QVERIFY(!bench.link.IsOpen());
        QVERIFY(bench.timeline.What().filter(QRegularExpression(QStringLiteral("^(open|close|port)"))).isEmpty());
    }

    // Failed enter exchanges: which are repeated once, which message shows,
    // and what is left behind.
    void failedEnterExchanges_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("step");      // the step that is entered
        QTest::addColumn<QString>("notes"); // the whole exchange
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closeOnActivate");
        QTest::newRow("frequency: not repeated, window to close")
            << "silent:f1" << 1 << Unanswered(EnterFrequency) << "连接错误，请退出!" << true;
        QTest::newRow("power: wrong first byte twice")
            << "wrong-first-byte:a1" << 2 << EnterPower + ", " + EnterPower << "连接错误，请退出!" << false;
        QTest::newRow("power: wrong first byte once, the repetition answers")
            << "wrong-first-byte:a1:1" << 2 << EnterPower + ", " + EnterPower << QString() << false;
        QTest::newRow("battery: silent")
            << "silent:b1" << 3 << Unanswered(EnterBattery + ", " + EnterBatteryAgain) + ", wait 200" << "连接错误!"
            << false;
        QTest::newRow("battery: silent once")
            << "silent:b1:1" << 3 << Unanswered(EnterBattery) + ", " + EnterBatteryAgain + ", wait 200" << QString()
            << false;
        QTest::newRow("squelch: silent")
            << "silent:c1" << 4 << Unanswered(EnterSquelch + ", " + EnterSquelchAgain) << "连接错误，请退出!" << false;
        QTest::newRow("squelch: a good reply is not repeated")
            << QString() << 4 << EnterSquelch << QString() << false;
    }
    void failedEnterExchanges()
    {
        QFETCH(QString, fault);
        QFETCH(int, step);
        QFETCH(QString, notes);
        QFETCH(QString, message);
        QFETCH(bool, closeOnActivate);
        RadioEmulator::Options options = TestFault(fault);
        options.alignment = {{58, 58, 58}};
        Bench bench(options);
        // Step 1 runs in the opening; the later steps start with Enter, which
        // first stores the previous step's value. Either way the enter
        // exchange ends the timeline.
        bench.ReachStep(step);
        const QStringList expected = Exchange(notes);
        QCOMPARE(bench.StepsFrom(bench.Mark() - expected.size()), expected);
        QCOMPARE(bench.dialogs.MessageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        for (const auto &shown : bench.dialogs.shown) {
            QCOMPARE(shown.caption, QStringLiteral("系统信息"));
            QCOMPARE(shown.icon, MessageIcon::Warning);
        }
        QCOMPARE(bench.flags.CloseOnActivate, closeOnActivate);
        QCOMPARE(bench.session.CurrentStep(), step);
        if (message.isEmpty()) {
            QCOMPARE(bench.session.LabelText(3), QStringLiteral("Data:58"));
        } else if (step > 1) {
            // The step stays current with Label3 empty; its keys still send.
            QCOMPARE(bench.session.LabelText(3), QString());
            QVERIFY(bench.session.KeyPreview());
            const qsizetype before = bench.Mark();
            bench.session.KeyDown(Key::Right);
            QVERIFY(bench.StepsFrom(before).contains(QStringLiteral("send 32")));
        }
    }

    // A failed increase or decrease: the message, Label3 emptied, and key
    // previewing left off.
    void failedIncreaseOrDecrease_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("key");
        QTest::newRow("increase power") << "silent:a2" << int(Key::Right);
        QTest::newRow("decrease power") << "wrong-first-byte:a3" << int(Key::Left);
    }
    void failedIncreaseOrDecrease()
    {
        QFETCH(QString, fault);
        QFETCH(int, key);
        Bench bench(TestFault(fault));
        bench.ReachStep(2);
        const qint16 before = bench.session.AdjustValue();

        bench.session.KeyDown(Key(key));

        QCOMPARE(bench.dialogs.MessageTexts(), QStringList{QStringLiteral("连接错误，请退出!")});
        QCOMPARE(bench.session.LabelText(3), QString());
        QVERIFY(!bench.session.KeyPreview());
        QCOMPARE(bench.session.AdjustValue(), qint16(before + (Key(key) == Key::Right ? 1 : -1)));
        QVERIFY(!bench.flags.CloseOnActivate);
    }

    // The virtual radio's --test-fault option, which lets a technician try
    // these failures without a radio.
    void virtualRadioTestFaults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("count");
        QTest::newRow("one command once") << "wrong-first-byte:a1:1" << true << 1;
        QTest::newRow("all battery commands") << "silent:b" << true << -1;
        QTest::newRow("several") << "silent:f1,c2,c3" << true << -1;
        QTest::newRow("fault of the whole radio") << "hang-up:a" << false << 0;
        QTest::newRow("unknown parameter") << "silent:x" << false << 0;
        QTest::newRow("unknown action") << "silent:a5" << false << 0;
        QTest::newRow("no commands") << "silent" << false << 0;
        QTest::newRow("negative count") << "silent:a:-2" << false << 0;
    }
    void virtualRadioTestFaults()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, count);
        const auto fault = RadioEmulator::TestFault::Parse(text);
        QCOMPARE(fault.has_value(), valid);
        if (valid)
            QCOMPARE(fault->count, count);
    }

    // Bars: the frames stay, the bars are value / 8 and value % 8 long.
    void barShapes()
    {
        const auto shapes = BarShapes(58);
        QCOMPARE(shapes[0].corner, QPoint(1, 24));
        QCOMPARE(shapes[0].opposite, QPoint(32, 26));
        QVERIFY(!shapes[0].filled);
        QCOMPARE(shapes[1].corner, QPoint(13, 28));
        QCOMPARE(shapes[1].opposite, QPoint(20, 30));
        QVERIFY(!shapes[1].filled);
        QCOMPARE(shapes[2].corner, QPoint(1, 24));
        QCOMPARE(shapes[2].opposite, QPoint(8, 26));
        QVERIFY(shapes[2].filled);
        QCOMPARE(shapes[3].corner, QPoint(13, 28));
        QCOMPARE(shapes[3].opposite, QPoint(15, 30));
        QVERIFY(shapes[3].filled);
    }
};

QTEST_GUILESS_MAIN(AlignmentSequenceTest)
#include "tst_AlignmentSequence.moc"
