// The alignment sequence over the real serial link on a pseudo-terminal,
// against the virtual radio answering from its own thread.

#include "PtyRadio.h"
#include "alignment/AlignmentSession.h"
#include "radio/ProgrammingProtocol.h"
#include "radio/SerialLink.h"
#include "support/ScriptedDialogs.h"
#include "support/SettlingClock.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using Key = AlignmentSession::Key;
using Setting = RadioEmulator::Setting;

// The virtual radio on a pseudo-terminal as COM1, and the alignment window's
// sequence on the program's side of the line, the port open.
struct PtyBench {
    explicit PtyBench(RadioEmulator::Options options) : radio(options)
    {
        QString error;
        opened = folder.isValid() && radio.Open(folder.filePath(QStringLiteral("radio")), &error);
        if (!opened)
            qWarning("%s", qPrintable(error));
        qputenv("QX914B_COM1", QFile::encodeName(folder.filePath(QStringLiteral("radio"))));
        radio.Start();
        opened = opened && serial.Open();
    }
    int Stored(Setting setting)
    {
        return radio.WithRadio([setting](RadioEmulator &r) { return r.StoredValue(setting).value_or(-1); });
    }

    QTemporaryDir folder;
    PtyRadio radio;
    bool opened = false;
    SerialLink serial;
    CountingLink counting{serial};
    SettlingClock clock{radio, counting};
    RadioLink &link = counting;
    ProgrammingProtocol protocol{link, clock};
    ScriptedDialogs dialogs;
    AlignmentFlags flags;
    AlignmentSession session{link, clock, protocol, dialogs, flags};
};

RadioEmulator::Options Start(int power, int battery, int squelch)
{
    RadioEmulator::Options options;
    options.alignment = {{quint8(power), quint8(battery), quint8(squelch)}};
    return options;
}

}  // namespace

class AlignmentPtyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A technician's whole alignment: each value read from the radio, moved
    // with the arrows and stored.
    void wholeAlignmentOverTheLine()
    {
        PtyBench bench(Start(120, 200, 40));
        QVERIFY(bench.opened);

        bench.session.Open();
        QCOMPARE(bench.session.CurrentStep(), 1);
        bench.session.KeyDown(Key::Enter);
        QCOMPARE(bench.session.LabelText(3), QStringLiteral("Data:120"));
        bench.session.KeyDown(Key::Right);
        bench.session.KeyDown(Key::Right);
        bench.session.KeyDown(Key::Enter);
        QCOMPARE(bench.session.LabelText(3), QStringLiteral("Data:200"));
        bench.session.KeyDown(Key::Left);
        bench.session.KeyDown(Key::Enter);
        QCOMPARE(bench.session.LabelText(3), QStringLiteral("Data:40"));
        bench.session.KeyDown(Key::Enter);

        QVERIFY(bench.dialogs.shown.isEmpty());
        QCOMPARE(bench.Stored(Setting::Power), 122);
        QCOMPARE(bench.Stored(Setting::Battery), 199);
        QCOMPARE(bench.Stored(Setting::Squelch), 40);
        QVERIFY(bench.serial.IsOpen());  // the port stays as it was found
    }

    // A radio that gets the first enter-power command wrong: the window sends
    // it exactly once more and goes on.
    void enterPowerRepeatedOnceOverTheLine()
    {
        RadioEmulator::Options options = Start(58, 100, 100);
        options.testFault = RadioEmulator::TestFault::Parse(QStringLiteral("wrong-first-byte:a1:1")).value();
        PtyBench bench(options);
        QVERIFY(bench.opened);

        bench.session.Open();
        bench.session.KeyDown(Key::Enter);

        QCOMPARE(bench.counting.sentBytes.count(QByteArray("ta14")), 2);
        QCOMPARE(bench.session.CurrentStep(), 2);
        QCOMPARE(bench.session.AdjustValue(), qint16(58));
        QVERIFY(bench.dialogs.shown.isEmpty());
    }
};

QTEST_GUILESS_MAIN(AlignmentPtyTest)
#include "tst_AlignmentPty.moc"
