// qx914b-virtual-radio: a QX-914B on a pseudo-terminal, so the programming
// software can read, write and align without a radio on the cable.
//
//   qx914b-virtual-radio --link /tmp/qx914b-radio [--load image.bin] [--save image.bin]
//                        [--log wire.log] [--fault KIND [--after-blocks N]]
//                        [--alignment P,B,S] [--test-fault KIND:CMD[,CMD...][:COUNT]]
//                        [--latency MS [--jitter MS] [--seed N]] [--stall N:MS]
//                        [--reply-header TOKENS]
//
// Start the program with QX914B_COM1=/tmp/qx914b-radio and it talks to this
// radio as COM1. SIGTERM or SIGINT end it: the memory is saved and the link
// removed.

#include "FactoryImage.h"
#include "PtyRadio.h"
#include "base/FileSizeSignal.h"
#include "base/OutputFile.h"
#include "base/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <optional>
#include <pthread.h>

namespace {

// Prints the message with the program's name and returns 2, the exit status that main hands back
// for every refused option or failed step.
int Fail(const QString &message)
{
    std::fprintf(stderr, "qx914b-virtual-radio: %s\n", qPrintable(message));
    return 2;
}

}  // namespace

int main(int argc, char *argv[])
{
    // A file size limit fails a write of the log or the image instead of
    // ending the radio in the middle of an exchange.
    IgnoreFileSizeSignal();
    // The answering thread must not take the termination signals: the main
    // thread waits for them below and then shuts down in order.
    sigset_t stopSignals;
    // Blocked before QCoreApplication and before Start creates the answering thread, so that
    // thread inherits the mask and the signals stay pending until sigwait takes them.
    sigemptyset(&stopSignals);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, s);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qx914b-virtual-radio"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QX914B_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A virtual QX-914B radio on a pseudo-terminal."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption linkOption(QStringLiteral("link"),
                                        QStringLiteral("Symbolic link to create to the terminal (the program's port)."),
                                        QStringLiteral("path"));
    const QCommandLineOption loadOption(QStringLiteral("load"), QStringLiteral("Memory image to start with (1024 bytes); without it the radio starts with a factory image."),
                                        QStringLiteral("file"));
    const QCommandLineOption saveOption(QStringLiteral("save"), QStringLiteral("Where to save the memory at exit."),
                                        QStringLiteral("file"));
    const QCommandLineOption logOption(QStringLiteral("log"), QStringLiteral("Write a timestamped wire log here (a new file at each start)."),
                                       QStringLiteral("file"));
    const QCommandLineOption faultOption(
        QStringLiteral("fault"),
        QStringLiteral("Misbehave: silent, wrong-first-byte, short-replies, hang-up or other-address (a read "
                       "reply carries the next block)."),
        QStringLiteral("kind"));
    const QCommandLineOption afterOption(
        QStringLiteral("after-blocks"),
        QStringLiteral("Start the fault after this many blocks have been answered (default 0)."),
        QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption shortOption(QStringLiteral("short-length"),
                                         QStringLiteral("Length of a cut read reply (default 8)."),
                                         QStringLiteral("n"), QStringLiteral("8"));
    const QCommandLineOption alignmentOption(
        QStringLiteral("alignment"), QStringLiteral("Start values of power, battery and squelch (default 128,128,128)."),
        QStringLiteral("p,b,s"));
    const QCommandLineOption testFaultOption(
        QStringLiteral("test-fault"),
        QStringLiteral("Misbehave on alignment test commands only: KIND (silent or wrong-first-byte), the commands "
                       "(a parameter letter f, a, b or c, optionally followed by the action 1 enter, 2 increase, "
                       "3 decrease, 4 store; several separated by commas) and optionally how many times, "
                       "e.g. wrong-first-byte:a1:1 or silent:b."),
        QStringLiteral("kind:commands[:count]"));
    const QCommandLineOption latencyOption(
        QStringLiteral("latency"),
        QStringLiteral("Play a slow cable: send every answer this many ms late (default 0)."), QStringLiteral("ms"),
        QStringLiteral("0"));
    const QCommandLineOption jitterOption(
        QStringLiteral("jitter"),
        QStringLiteral("Add a random 0..MS ms to every answer's lateness (default 0)."), QStringLiteral("ms"),
        QStringLiteral("0"));
    const QCommandLineOption seedOption(
        QStringLiteral("seed"),
        QStringLiteral("Seed of the jitter's random numbers; the same seed repeats a run (default 1)."),
        QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption stallOption(
        QStringLiteral("stall"),
        QStringLiteral("Hold the answers back once, as a busy adapter or computer does: the N-th answer after the "
                       "handshake, and those that fall due while it is held, go out MS ms late, in order; later "
                       "answers are on time."),
        QStringLiteral("n:ms"));
    const QCommandLineOption replyHeaderOption(
        QStringLiteral("reply-header"),
        QStringLiteral("The four header bytes of every read reply, as four tokens of two characters: two hexadecimal "
                       "digits for a fixed byte, HI and LO for the high and the low byte of the address read, ++ for "
                       "a byte that counts the read replies (00, 01, 02, ...). Default 57HILO08 (57 hi lo 08); "
                       "others e.g. 52000008, 06AABBCC, LOHI0000, 57++HILO."),
        QStringLiteral("tokens"), QStringLiteral("57HILO08"));
    parser.addOptions({linkOption, loadOption, saveOption, logOption, faultOption, afterOption, shortOption,
                       alignmentOption, testFaultOption, latencyOption, jitterOption, seedOption, stallOption,
                       replyHeaderOption});
    // Handles --help and --version and rejects unknown options itself, exiting before any of the
    // checks below.
    parser.process(app);

    // The link is the only option without which the radio refuses to start.
    if (!parser.isSet(linkOption))
        return Fail(QStringLiteral("--link is required"));

    RadioEmulator::Options options;
    // An unknown fault name stops the start; without --fault the radio behaves normally.
    if (parser.isSet(faultOption)) {
        const auto fault = RadioEmulator::FaultFromName(parser.value(faultOption));
        if (!fault)
            return Fail(QStringLiteral("unknown fault %1").arg(parser.value(faultOption)));
        options.fault = *fault;
    }
    bool ok = false;
    // These options carry defaults, so value() is never empty: "0" and "8" unless given. Negative
    // counts are refused, as is anything toInt cannot read, such as "3x".
    options.faultAfterBlocks = parser.value(afterOption).toInt(&ok);
    if (!ok || options.faultAfterBlocks < 0)
        return Fail(QStringLiteral("--after-blocks needs a number of blocks"));
    options.shortReplyLength = parser.value(shortOption).toInt(&ok);
    if (!ok || options.shortReplyLength < 0)
        return Fail(QStringLiteral("--short-length needs a number of bytes"));
    // Exactly three comma-separated values, each 0..255, such as "120, 128,90", with the spaces
    // around them trimmed; without the option each value starts at 0x80.
    if (parser.isSet(alignmentOption)) {
        const QStringList values = parser.value(alignmentOption).split(QLatin1Char(','));
        if (values.size() != 3)
            return Fail(QStringLiteral("--alignment needs three values"));
        for (size_t i = 0; i < 3; ++i) {
            const int value = values[static_cast<qsizetype>(i)].trimmed().toInt(&ok);
            if (!ok || value < 0 || value > 255)
                return Fail(QStringLiteral("alignment values lie in 0..255"));
            options.alignment[i] = static_cast<quint8>(value);
        }
    }

    // Parse checks the kind, each command and the count; an option that does not parse stops the
    // start rather than running without the fault.
    if (parser.isSet(testFaultOption)) {
        const auto testFault = RadioEmulator::TestFault::Parse(parser.value(testFaultOption));
        if (!testFault)
            return Fail(QStringLiteral("--test-fault needs KIND:COMMANDS[:COUNT], e.g. wrong-first-byte:a1:1"));
        options.testFault = *testFault;
    }

    // Parsed even when not given, since the option's default "57HILO08" is the default header.
    const std::optional<RadioEmulator::ReplyHeader> replyHeader =
        RadioEmulator::ReplyHeader::Parse(parser.value(replyHeaderOption));
    if (!replyHeader)
        return Fail(QStringLiteral("--reply-header needs four tokens of two characters (hexadecimal digits, HI, LO "
                                   "or ++), e.g. 57HILO08"));
    options.replyHeader = *replyHeader;

    PtyRadio::AnswerDelay answerDelay;
    // Latency and jitter each lie in 0..60000 ms; the seed takes any unsigned whole number, 1 by
    // default, so the same seed repeats the same jitter.
    answerDelay.latencyMs = parser.value(latencyOption).toInt(&ok);
    if (!ok || answerDelay.latencyMs < 0 || answerDelay.latencyMs > 60000)
        return Fail(QStringLiteral("--latency needs a number of ms (0..60000)"));
    answerDelay.jitterMs = parser.value(jitterOption).toInt(&ok);
    if (!ok || answerDelay.jitterMs < 0 || answerDelay.jitterMs > 60000)
        return Fail(QStringLiteral("--jitter needs a number of ms (0..60000)"));
    answerDelay.seed = parser.value(seedOption).toUInt(&ok);
    if (!ok)
        return Fail(QStringLiteral("--seed needs a whole number"));

    // The memory is saved at exit; a place it cannot go to (a FIFO, a device,
    // a symbolic link, a missing folder) is refused now, not after the run.
    if (parser.isSet(saveOption))
        if (const std::optional<OutputRefusal> refused = OutputRefused(parser.value(saveOption), OutputMode::Replace, OutputLinks::Refuse))
            return Fail(QStringLiteral("%1: %2").arg(parser.value(saveOption), refused->reason));

    // Without --stall the stall's answer stays 0, which means no stall.
    PtyRadio::Stall stall;
    if (parser.isSet(stallOption)) {
        const std::optional<PtyRadio::Stall> parsed = PtyRadio::Stall::Parse(parser.value(stallOption));
        if (!parsed)
            return Fail(QStringLiteral("--stall needs N:MS, the answer after the handshake (from 1) and the ms "
                                       "(0..60000), e.g. 25:250"));
        stall = *parsed;
    }

    // Delay and stall are set before Start, as PtyRadio requires.
    PtyRadio radio(options);
    radio.SetAnswerDelay(answerDelay);
    radio.SetStall(stall);
    QString error;
    // The log is opened before the terminal, so a log that cannot be opened stops the start before
    // any link is created.
    if (parser.isSet(logOption) && !radio.SetLogFile(parser.value(logOption), &error))
        return Fail(error);
    // The image is replaced through WithRadio, under the same mutex the answering thread takes; a
    // failed load reports the path and the reason.
    if (parser.isSet(loadOption)) {
        const bool loaded =
            radio.WithRadio([&](RadioEmulator &r) { return r.LoadImage(parser.value(loadOption), &error); });
        if (!loaded)
            return Fail(QStringLiteral("%1: %2").arg(parser.value(loadOption), error));
    } else {
        // Without --load the radio starts from FactoryImage.
        radio.WithRadio([](RadioEmulator &r) { r.Image() = FactoryImage(); });
    }
    // Opening creates the link; a path already in use fails here, and what is there is left as it
    // is.
    if (!radio.Open(parser.value(linkOption), &error))
        return Fail(error);
    // The first log line records the terminal, the link, and the fault and timing chosen.
    radio.Log(QStringLiteral("-- radio on %1 (link %2), fault %3 after %4 blocks, answers %5 ms late + 0..%6 ms, "
                             "reply header %7")
                  .arg(radio.SlavePath(), radio.LinkPath(), RadioEmulator::FaultName(options.fault))
                  .arg(options.faultAfterBlocks)
                  .arg(answerDelay.latencyMs)
                  .arg(answerDelay.jitterMs)
                  .arg(options.replyHeader.Text()));
    // The link and the slave device go to standard error, so whoever started the radio can see
    // which terminal to use.
    std::fprintf(stderr, "qx914b-virtual-radio: %s -> %s\n", qPrintable(radio.LinkPath()), qPrintable(radio.SlavePath()));
    // From here the radio answers on its own thread; the main thread does nothing more until a
    // stop signal arrives.
    radio.Start();

    int received = 0;
    // Waits for SIGINT, SIGTERM or SIGHUP; received holds the signal's number for the last log
    // line.
    sigwait(&stopSignals, &received);

    // Close stops the answering thread first, so the memory saved below no longer changes, and it
    // removes the link.
    radio.Close();
    int result = 0;
    // A failed save still lets the run end and log its end, but the exit status becomes 2.
    if (parser.isSet(saveOption)) {
        const bool saved =
            radio.WithRadio([&](RadioEmulator &r) { return r.SaveImage(parser.value(saveOption), &error); });
        if (!saved)
            result = Fail(QStringLiteral("%1: %2").arg(parser.value(saveOption), error));
    }
    // Logged after the save, so the log's last line marks the end of the whole run.
    radio.Log(QStringLiteral("-- radio off (signal %1)").arg(received));
    return result;
}
