/*
 * Turns each byte from the program into the radio's answer through a small state machine. Receive
 * walks the handshake stages from Idle through Greeting, AwaitSecondStx and AwaitAck to
 * Programming. There CommandByte gathers a read, write or test frame, and Complete acts on it once
 * it is whole. Every answer passes through Answer, so the wrong-first-byte fault reaches all of
 * them, and FaultActive compares blocksAnswered_ with the options to decide when the chosen fault
 * begins. A frame is kept in frame_ across calls, so bytes may arrive split in any way; LineIdle
 * discards a half-received frame, and Note forwards each recognised exchange to the note callback
 * when one is set.
 */
#include "RadioEmulator.h"

#include "base/OutputFile.h"
#include "base/RegularFile.h"

#include <QFile>
#include <QStringList>

#include <cctype>

namespace {

constexpr quint8 STX = 0x02;
constexpr quint8 ACK = 0x06;
constexpr quint8 NAK = 0x15;
constexpr quint8 ReadCommand = 'R';
constexpr quint8 WriteCommand = 'W';
constexpr quint8 TestCommandByte = 't';
constexpr quint8 BlockLength = 8;
const QByteArray Greeting = QByteArrayLiteral("PROGRAM");
// What the radio answers to the STX after the greeting: its model.
const QByteArray Identification = QByteArrayLiteral("QX914B");

// The alignment parameters: letter, name, and the offset k that raises each
// half of the reported value.
struct TestParameter {
    quint8 letter;
    const char *name;
    int offset;
};
// Frequency is kept apart from Adjustable: its commands are echoed back and hold no value, so its
// offset is never used.
constexpr TestParameter Frequency{'f', "frequency", 0};
// The order of these three matches values_, stored_ and Options::alignment (power, battery,
// squelch), since TestCommand indexes all of them by the position found here.
constexpr std::array<TestParameter, 3> Adjustable{{
    {'a', "power", 0x20},
    {'b', "battery", 0x30},
    {'c', "squelch", 0x50},
}};

QString Hex(quint16 address)
{
    // Four uppercase hexadecimal digits, zero padded: address 952 gives "03B8", as in the "read
    // 03B8" notes.
    return QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

RadioEmulator::RadioEmulator() : RadioEmulator(Options{}) {}

// Memory starts erased, every byte 0xFF, until LoadImage or a caller through Image() replaces it;
// the test-fault budget starts at the option's count, where -1 means no limit.
RadioEmulator::RadioEmulator(Options options)
    : options_(options), image_(ImageSize, char(0xFF)), testFaultsLeft_(options.testFault.count)
{
    for (size_t i = 0; i < values_.size(); ++i)
        values_[i] = options_.alignment[i];
}

std::optional<RadioEmulator::Fault> RadioEmulator::FaultFromName(const QString &name)
{
    // Tries every fault in turn against FaultName, so the two stay in step; a name that matches
    // none, or differs in case, gives nullopt.
    for (Fault fault : {Fault::None, Fault::Silent, Fault::WrongFirstByte, Fault::ShortReplies, Fault::HangUp,
                        Fault::OtherAddress})
        if (FaultName(fault) == name)
            return fault;
    return std::nullopt;
}

QString RadioEmulator::FaultName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("none");
    case Fault::Silent: return QStringLiteral("silent");
    case Fault::WrongFirstByte: return QStringLiteral("wrong-first-byte");
    case Fault::ShortReplies: return QStringLiteral("short-replies");
    case Fault::HangUp: return QStringLiteral("hang-up");
    case Fault::OtherAddress: return QStringLiteral("other-address");
    }
    return {};
}

std::optional<RadioEmulator::TestFault> RadioEmulator::TestFault::Parse(const QString &text)
{
    // Example "wrong-first-byte:a1:1": three parts, kind WrongFirstByte, commands ["a1"], count 1;
    // with only two parts the count stays -1 and every matching command misbehaves.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    TestFault parsed;
    const std::optional<Fault> kind = FaultFromName(parts[0]);
    // Any other kind is refused here, since Complete treats every hit that is not silent as a NAK
    // prefix.
    if (!kind || (*kind != Fault::Silent && *kind != Fault::WrongFirstByte))
        return std::nullopt;
    parsed.kind = *kind;
    for (const QString &command : parts[1].split(QLatin1Char(','))) {
        const QByteArray letters = command.trimmed().toLatin1();
        // An empty item, as in "silent:" or "silent:a,,b", fails here; a two-character item must
        // end in an action digit 1..4, so "a5" or "ab" are refused.
        const bool parameterOk = !letters.isEmpty() && QByteArray("fabc").contains(letters.at(0));
        const bool actionOk = letters.size() == 1 || (letters.size() == 2 && letters.at(1) >= '1' && letters.at(1) <= '4');
        if (!parameterOk || !actionOk)
            return std::nullopt;
        parsed.commands << letters;
    }
    if (parts.size() == 3) {
        bool ok = false;
        // A count of 0 parses, but then no command ever misbehaves, because TestFaultHits returns
        // false once the budget is 0.
        parsed.count = parts[2].toInt(&ok);
        if (!ok || parsed.count < 0)
            return std::nullopt;
    }
    return parsed;
}

std::optional<RadioEmulator::ReplyHeader> RadioEmulator::ReplyHeader::Parse(const QString &text)
{
    // Exactly eight characters after trimming and upper-casing, read as four two-character tokens:
    // "57hilo08" becomes "57HILO08" and yields fixed 0x57, High, Low, fixed 0x08.
    const QString tokens = text.trimmed().toUpper();
    if (tokens.size() != 8)
        return std::nullopt;
    ReplyHeader parsed;
    for (size_t i = 0; i < parsed.bytes.size(); ++i) {
        const QString token = tokens.mid(qsizetype(2 * i), 2);
        Byte &byte = parsed.bytes[i];
        if (token == QLatin1String("HI")) {
            byte = {Kind::High, 0};
        } else if (token == QLatin1String("LO")) {
            byte = {Kind::Low, 0};
        } else if (token == QLatin1String("++")) {
            byte = {Kind::Count, 0};
        } else {
            const QByteArray digits = token.toLatin1();
            // Checked character by character, so a token such as "G1" or "+1" is refused rather
            // than half-read.
            if (!std::isxdigit(static_cast<unsigned char>(digits.at(0)))
                || !std::isxdigit(static_cast<unsigned char>(digits.at(1))))
                return std::nullopt;
            byte = {Kind::Fixed, static_cast<quint8>(QByteArray::fromHex(digits).at(0))};
        }
    }
    return parsed;
}

QString RadioEmulator::ReplyHeader::Text() const
{
    // Parse of this text gives the same header back; the default prints "57HILO08".
    QString text;
    for (const Byte &byte : bytes) {
        switch (byte.kind) {
        case Kind::Fixed: text += QStringLiteral("%1").arg(byte.value, 2, 16, QLatin1Char('0')).toUpper(); break;
        case Kind::High: text += QStringLiteral("HI"); break;
        case Kind::Low: text += QStringLiteral("LO"); break;
        case Kind::Count: text += QStringLiteral("++"); break;
        }
    }
    return text;
}

QByteArray RadioEmulator::ReplyHeader::For(quint16 address, int count) const
{
    // Builds the four bytes of one reply: with the default header and address 0x03B8 the result is
    // 57 03 B8 08. The count keeps only its low byte, so the reply with count 256 carries 00
    // again.
    QByteArray header;
    for (const Byte &byte : bytes) {
        switch (byte.kind) {
        case Kind::Fixed: header += char(byte.value); break;
        case Kind::High: header += char(address >> 8); break;
        case Kind::Low: header += char(address & 0xFF); break;
        case Kind::Count: header += char(count & 0xFF); break;
        }
    }
    return header;
}

// A chosen command matches as a prefix of the two-letter command, so "b" hits b1..b4 and "a1" hits
// only a1. Each hit spends one from the budget unless the budget is -1, unlimited; once it reaches
// 0, nothing hits again.
bool RadioEmulator::TestFaultHits(quint8 parameter, quint8 action)
{
    const TestFault &fault = options_.testFault;
    if (fault.kind == Fault::None || testFaultsLeft_ == 0)
        return false;
    const QByteArray command = QByteArray() + char(parameter) + char(action);
    for (const QByteArray &chosen : fault.commands) {
        if (command.startsWith(chosen)) {
            if (testFaultsLeft_ > 0)
                --testFaultsLeft_;
            return true;
        }
    }
    return false;
}

bool RadioEmulator::LoadImage(const QString &path, QString *error)
{
    // Any refusal by OpenRegularFile is reported with the single reason below, and the image is
    // left unchanged.
    QFile file(path);
    if (!OpenRegularFile(file)) {
        if (error)
            *error = QStringLiteral("not a readable regular file");
        return false;
    }
    // At most ImageSize bytes are read: a shorter file, even an empty one, leaves the remaining
    // bytes at the 0xFF of the fill, and bytes past 1024 are ignored.
    const QByteArray bytes = file.read(ImageSize);
    image_.fill(char(0xFF));
    image_.replace(0, bytes.size(), bytes);
    return true;
}

bool RadioEmulator::SaveImage(const QString &path, QString *error) const
{
    // In one piece: the image beside it is complete before it replaces the
    // old one, so an interrupted save never leaves a cut memory behind. Only
    // a regular file is replaced, and never through a symbolic link.
    OutputFile file(path, OutputMode::Replace, OutputLinks::Refuse);
    // Open, the full write and Commit must all succeed; a short write counts as a failure, and the
    // reason comes from the file's refusal.
    if (!file.Open() || file.Device().write(image_) != image_.size() || !file.Commit()) {
        if (error)
            *error = file.Refusal().reason;
        return false;
    }
    return true;
}

void RadioEmulator::LineIdle()
{
    if (frame_.isEmpty())
        return;
    Note(QStringLiteral("dropped an unfinished command: %1").arg(QString::fromLatin1(frame_.toHex(' ').toUpper())));
    frame_.clear();
    // A half greeting returns to Idle, so the next STX starts a fresh handshake; in programming
    // mode the radio stays there and just waits for the next command.
    if (stage_ == Stage::Greeting)
        stage_ = Stage::Idle;
}

bool RadioEmulator::FaultActive() const
{
    // With faultAfterBlocks 2, the first two blocks are answered normally and the fault begins
    // after the second block is complete; with 0 it is active from the very first byte, so a
    // silent radio never answers the handshake.
    return options_.fault != Fault::None && blocksAnswered_ >= options_.faultAfterBlocks;
}

void RadioEmulator::Note(const QString &text) const
{
    if (note)
        note(text);
}

QByteArray RadioEmulator::Receive(const QByteArray &bytes)
{
    QByteArray out;
    // Answers are joined in the order of the bytes that caused them; the state carries over
    // between bytes exactly as with single calls.
    for (const char byte : bytes)
        out += Receive(static_cast<quint8>(byte));
    return out;
}

QByteArray RadioEmulator::Receive(quint8 byte)
{
    // Hanging up is permanent: nothing resets hungUp_, so every later byte is ignored.
    if (hungUp_)
        return {};
    if (FaultActive()) {
        // A silent radio drops the byte before the state machine sees it, so no handshake or
        // command makes progress.
        if (options_.fault == Fault::Silent)
            return {};
        if (options_.fault == Fault::HangUp) {
            hungUp_ = true;
            Note(QStringLiteral("hang up"));
            return {};
        }
    }

    QByteArray out;
    switch (stage_) {
    case Stage::Greeting:
        frame_ += char(byte);
        // Example: after STX, 'P' 'R' 'O' keep frame_ a prefix of "PROGRAM"; a stray 'X' fails the
        // prefix test and goes back to Idle, while a stray STX goes straight back to awaiting a
        // greeting.
        if (!Greeting.startsWith(frame_)) {
            // Not the greeting; an STX among the noise may begin the next one.
            stage_ = byte == STX ? Stage::Greeting : Stage::Idle;
            frame_.clear();
        } else if (frame_ == Greeting) {
            frame_.clear();
            // greetings_ counts from 1, so missedHandshake 0 never matches; with 2, the second
            // complete greeting is ignored and the program must start another handshake.
            if (++greetings_ == options_.missedHandshake) {
                Note(QStringLiteral("handshake %1 left unanswered").arg(greetings_));
                stage_ = Stage::Idle;
                break;
            }
            stage_ = Stage::AwaitSecondStx;
            // The ACK goes through Answer like every answer, so the wrong-first-byte fault turns
            // it into NAK ACK.
            out = Answer(QByteArray(1, char(ACK)));
        }
        break;
    case Stage::AwaitSecondStx:
        if (byte == STX) {
            stage_ = Stage::AwaitAck;
            // Any byte other than STX here, or other than ACK in the next stage, drops the
            // handshake back to Idle.
            out = Answer(Identification);
        } else {
            stage_ = Stage::Idle;
        }
        break;
    case Stage::AwaitAck:
        if (byte == ACK) {
            stage_ = Stage::Programming;
            Note(QStringLiteral("handshake: programming mode"));
            out = Answer(QByteArray(1, char(ACK)));
        } else {
            stage_ = Stage::Idle;
        }
        break;
    case Stage::Idle:
        // In Idle only STX matters and everything else is noise; frame_ is cleared so that
        // leftovers of an earlier frame cannot join the greeting.
        if (byte == STX) {
            stage_ = Stage::Greeting;
            frame_.clear();
        }
        break;
    case Stage::Programming:
        CommandByte(byte, out);
        break;
    }
    return out;
}

void RadioEmulator::CommandByte(quint8 byte, QByteArray &out)
{
    // At the start of a frame only the three command letters open one; STX and ACK act at once,
    // and any other byte is ignored.
    if (frame_.isEmpty()) {
        switch (byte) {
        case STX:  // a new handshake; programming mode ends until it completes
            stage_ = Stage::Greeting;
            return;
        case ACK:  // the program's acknowledgement of a read reply
            out = Answer(QByteArray(1, char(ACK)));
            // A read counts as answered only once the program acknowledges it. An ACK with no read
            // outstanding is still answered with ACK but counts nothing, and a second ACK after
            // one read does not count again.
            if (readAwaitingAck_) {
                readAwaitingAck_ = false;
                ++blocksAnswered_;
            }
            return;
        case ReadCommand:
        case WriteCommand:
        case TestCommandByte:
            frame_ += char(byte);
            return;
        default:
            return;  // noise between commands
        }
    }

    frame_ += char(byte);
    const quint8 command = static_cast<quint8>(frame_.at(0));
    if (command == TestCommandByte) {
        // t, parameter, action, '4'. The alignment window sends one lone 't'
        // before its first command; a 't' where a parameter belongs starts over.
        if (frame_.size() == 2 && byte == TestCommandByte) {
            frame_ = QByteArray(1, char(byte));
            return;
        }
        // By frame size: 2 needs a parameter letter, 3 an action 1..4, and 4 the closing '4', so
        // "ta24" asks to increase power. Any wrong byte drops the whole frame without an answer.
        const bool valid = (frame_.size() == 2 && (byte == Frequency.letter || byte == 'a' || byte == 'b' || byte == 'c'))
                           || (frame_.size() == 3 && byte >= '1' && byte <= '4') || (frame_.size() == 4 && byte == '4');
        if (!valid) {
            frame_.clear();
            return;
        }
    } else if (frame_.size() == 4 && byte != BlockLength) {
        frame_.clear();  // every block is 8 bytes long; anything else is not a request
        return;
    }
    // Complete runs after every accepted byte and returns without acting until its frame is whole.
    Complete(out);
}

void RadioEmulator::Complete(QByteArray &out)
{
    const quint8 command = static_cast<quint8>(frame_.at(0));
    if (command == TestCommandByte) {
        if (frame_.size() == 4) {
            const auto parameter = static_cast<quint8>(frame_.at(1));
            const auto action = static_cast<quint8>(frame_.at(2));
            frame_.clear();
            const bool faulty = TestFaultHits(parameter, action);
            // A silent hit returns before TestCommand, so the value is neither changed nor stored;
            // a wrong-first-byte hit still acts and only gains a NAK in front.
            if (faulty && options_.testFault.kind == Fault::Silent) {
                Note(QStringLiteral("ignored test command %1%2").arg(QChar(parameter)).arg(QChar(action)));
                return;
            }
            out = Answer(TestCommand(parameter, action));
            if (faulty)
                out.prepend(char(NAK));
        }
        return;
    }
    if (frame_.size() < 4)
        return;
    // High byte first: frame bytes 03 B8 give address 0x03B8.
    const quint16 address = static_cast<quint16>((quint8(frame_.at(1)) << 8) | quint8(frame_.at(2)));
    if (command == ReadCommand) {
        // The header as the options give it, by default the request with the
        // write command's letter. A radio with the other-address fault
        // answers with the next block, header and data.
        const quint16 replied = FaultActive() && options_.fault == Fault::OtherAddress
                                    ? static_cast<quint16>(address + BlockLength)
                                    : address;
        // readReplies_ counts every read reply, cut or redirected ones included, and feeds a ++
        // header byte.
        QByteArray reply = options_.replyHeader.For(replied, readReplies_++);
        for (int i = 0; i < BlockLength; ++i) {
            // Bytes beyond the memory read as 0xFF: a read of 0x03FC returns four image bytes and
            // four 0xFF.
            const int at = replied + i;
            reply += at < ImageSize ? image_.at(at) : char(0xFF);
        }
        if (FaultActive() && options_.fault == Fault::ShortReplies)
            reply.truncate(qMax(0, options_.shortReplyLength));
        // The note shows the requested address, not the one replied to under the other-address
        // fault.
        Note(QStringLiteral("read %1").arg(Hex(address)));
        out = Answer(reply);
        readAwaitingAck_ = true;
        frame_.clear();
        return;
    }
    if (frame_.size() < 4 + BlockLength)
        return;
    // Bytes addressed past 1024 are dropped and the rest are written; the write is still
    // acknowledged.
    for (int i = 0; i < BlockLength; ++i)
        if (address + i < ImageSize)
            image_[address + i] = frame_.at(4 + i);
    Note(QStringLiteral("write %1: %2").arg(Hex(address), QString::fromLatin1(frame_.mid(4).toHex(' ').toUpper())));
    out = Answer(QByteArray(1, char(ACK)));
    // Counted after Answer, so the ACK of the block that reaches faultAfterBlocks is still normal.
    ++blocksAnswered_;
    frame_.clear();
}

QByteArray RadioEmulator::TestCommand(quint8 parameter, quint8 action)
{
    const char *actions[] = {"enter", "increase", "decrease", "store"};
    // The frame check limits action to '1'..'4', giving index 0..3.
    const char *actionName = actions[action - '1'];
    if (parameter == Frequency.letter) {
        Note(QStringLiteral("%1 %2").arg(QLatin1String(actionName), QLatin1String(Frequency.name)));
        return QByteArray() + char(TestCommandByte) + char(parameter) + char(action);
    }
    size_t index = 0;
    // The parameter can only be a, b or c here, so the search ends within Adjustable.
    while (Adjustable[index].letter != parameter)
        ++index;
    int &value = values_[index];
    // Increase and decrease stop at 255 and 0, enter changes nothing, and store copies the current
    // value into stored_.
    if (action == '2')
        value = qMin(value + 1, 255);
    else if (action == '3')
        value = qMax(value - 1, 0);
    else if (action == '4')
        stored_[index] = value;
    Note(QStringLiteral("%1 %2 %3").arg(QLatin1String(actionName), QLatin1String(Adjustable[index].name)).arg(value));
    // The value in two halves, each raised by the parameter's offset: low
    // four bits first, then the high four.
    const int k = Adjustable[index].offset;
    // Power 130 (0x82) with offset 0x20 answers 't', 0x22, 0x28.
    return QByteArray() + char(TestCommandByte) + char((value & 0x0F) + k) + char((value >> 4) + k);
}

QByteArray RadioEmulator::Answer(QByteArray answer)
{
    // Applied to every answer, handshake answers included, once the fault is active.
    if (FaultActive() && options_.fault == Fault::WrongFirstByte)
        answer.prepend(char(NAK));
    return answer;
}
