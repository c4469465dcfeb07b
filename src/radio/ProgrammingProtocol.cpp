#include "radio/ProgrammingProtocol.h"

#include "radio/Clock.h"
#include "radio/RadioLink.h"

namespace {

// A read reply: a header of four bytes, then the 8 data bytes.
constexpr qsizetype kReadReplySize = ReplyHeader::kSize + kBlockSize;

// Which blocks of an address range a table row covers. Channel slots are 16
// bytes, read and written as a first block (slot address) and a second block
// (slot address + 8).
enum class Half { Any, First, Second };

struct AddressRange {
    quint16 first;
    quint16 last;
    Half half;

    bool Covers(quint16 address) const
    {
        if (address < first || address > last || address % 8 != 0)
            return false;
        switch (half) {
        case Half::First: return address % 16 == 0;
        case Half::Second: return address % 16 == 8;
        case Half::Any: return true;
        }
        return false;
    }
};

struct ReadRow {
    AddressRange blocks;
    ReadWaits waits;
};

struct WriteRow {
    AddressRange blocks;
    WriteWaits waits;
};

constexpr bool Judged = true;
constexpr bool NotJudged = false;
constexpr int Pause = -1;  // the after-ACK wait is the blocking pause

constexpr ReadWaits R(int leadIn, int beforeTake, int afterTake, int beforeAck, int afterAck, bool judged,
                      int trailing)
{
    return ReadWaits{leadIn,
                     beforeTake,
                     afterTake,
                     beforeAck,
                     afterAck == Pause ? 0 : afterAck,
                     afterAck == Pause,
                     judged,
                     trailing};
}

// The read command's waits, block by block (ms at a per-byte wait of 10).
//                       blocks                              lead  before after before after  answer    trailing
//                                                           -in   take   take  ACK    ACK
constexpr ReadRow ReadTable[] = {
    {{0x0000, 0x00FF, Half::First},  R(0,   80,    0,    10,    10,    NotJudged, 0)},   // slots 0..15
    {{0x0000, 0x00FF, Half::Second}, R(10,  80,    0,    10,    10,    Judged,    10)},
    {{0x0100, 0x01FF, Half::First},  R(0,   80,    0,    10,    10,    NotJudged, 0)},   // slots 16..31
    {{0x0100, 0x01FF, Half::Second}, R(0,   80,    10,   0,     Pause, Judged,    0)},
    {{0x0200, 0x0200, Half::Any},    R(0,   80,    10,   0,     10,    NotJudged, 0)},   // slot 32
    {{0x0208, 0x0208, Half::Any},    R(0,   80,    10,   0,     10,    Judged,    10)},
    {{0x03B0, 0x03B0, Half::Any},    R(0,   80,    10,   0,     10,    Judged,    0)},   // scan settings
    {{0x03B8, 0x03B8, Half::Any},    R(0,   80,    10,   0,     10,    NotJudged, 10)},  // scan list
    {{0x03C0, 0x03C0, Half::Any},    R(0,   80,    10,   10,    10,    Judged,    0)},   // function settings
    {{0x03D0, 0x03D0, Half::Any},    R(10,  100,   20,   10,    10,    NotJudged, 10)},  // band
    {{0x03E0, 0x03E0, Half::Any},    R(0,   80,    10,   0,     10,    NotJudged, 10)},
    {{0x03E8, 0x03E8, Half::Any},    R(0,   80,    10,   0,     10,    Judged,    0)},
    {{0x03F0, 0x03F0, Half::Any},    R(0,   80,    10,   0,     10,    NotJudged, 0)},
    {{0x03F8, 0x03F8, Half::Any},    R(0,   80,    10,   0,     10,    Judged,    0)},
};

// The write command's waits, block by block (ms at a per-byte wait of 10).
//                       blocks                              lead-in before take answer
constexpr WriteRow WriteTable[] = {
    {{0x0000, 0x000F, Half::Any},    {0,  10,  NotJudged}},  // slot 0
    {{0x0010, 0x00FF, Half::First},  {10, 10,  NotJudged}},  // slots 1..15
    {{0x0010, 0x00FF, Half::Second}, {0,  40,  Judged}},
    {{0x0100, 0x01FF, Half::Any},    {10, 20,  Judged}},     // slots 16..31
    {{0x0200, 0x0200, Half::Any},    {10, 20,  Judged}},     // slot 32
    {{0x0208, 0x0208, Half::Any},    {10, 50,  Judged}},
    {{0x0280, 0x0280, Half::Any},    {10, 100, NotJudged}},  // channel numbers
    {{0x0288, 0x0288, Half::Any},    {10, 100, Judged}},
    {{0x03B0, 0x03B0, Half::Any},    {10, 100, Judged}},     // scan settings
    {{0x03B8, 0x03B8, Half::Any},    {10, 100, NotJudged}},  // scan list
    {{0x03C0, 0x03C0, Half::Any},    {5,  100, Judged}},     // function settings
    {{0x03C8, 0x03C8, Half::Any},    {10, 100, NotJudged}},
    {{0x03D0, 0x03D0, Half::Any},    {10, 100, Judged}},     // band
};

}  // namespace

std::optional<ReadWaits> ReadWaitsFor(quint16 address)
{
    for (const ReadRow &row : ReadTable)
        if (row.blocks.Covers(address))
            return row.waits;
    return std::nullopt;
}

std::optional<WriteWaits> WriteWaitsFor(quint16 address)
{
    for (const WriteRow &row : WriteTable)
        if (row.blocks.Covers(address))
            return row.waits;
    return std::nullopt;
}

ProgrammingProtocol::ProgrammingProtocol(RadioLink &link, Clock &clock) : link_(link), clock_(clock) {}

bool ProgrammingProtocol::Accepted(const QByteArray &answer)
{
    return !answer.isEmpty() && static_cast<quint8>(answer.at(0)) == ACK;
}

void ProgrammingProtocol::Wait(int msAtTen)
{
    // The waits are whole multiples (and one half) of the per-byte wait.
    const int ms = msAtTen * perByteDelay_ / 10;
    if (ms > 0)
        clock_.Delay(ms);
}

void ProgrammingProtocol::SendByte(quint8 byte)
{
    link_.Send(byte);  // a closed port sends nothing; the next take shows it
}

void ProgrammingProtocol::Take(const ExpectedAnswer &expected)
{
    replyBuffer_ = TakeAnswer(link_, clock_, expected, lateAnswers_);
}

bool ProgrammingProtocol::StopHere()
{
    if (!stop_ || !stop_->load())
        return false;
    stopped_ = true;
    replyBuffer_.clear();
    return true;
}

bool ProgrammingProtocol::Handshake()
{
    stopped_ = false;
    if (StopHere())
        return false;
    const WireStepScope step(link_, {"handshake"});
    perByteDelay_ = 10;
    // A new exchange: the radio owes nothing yet, and its replies are learnt
    // afresh.
    owedAnswers_ = 0;
    replyHeader_.Clear();
    SendByte(STX);
    Wait(100);
    for (const char letter : {'P', 'R', 'O', 'G', 'R', 'A', 'M'}) {
        SendByte(static_cast<quint8>(letter));
        Wait(10);
    }
    // The answers to the greeting and to the second STX are only emptied;
    // their length is not known, so a late one is complete once the line has
    // gone quiet. When the greeting's take has waited a whole grace time
    // without hearing anything, no radio is on the line: the later takes wait
    // on only for an answer that has begun.
    ExpectedAnswer unknown = ExpectedAnswer::UntilQuiet();
    Take(unknown);
    bool heard = !replyBuffer_.isEmpty();
    Wait(10);
    SendByte(STX);
    Wait(100);
    unknown.waitForFirstByte = heard;
    Take(unknown);
    heard = heard || !replyBuffer_.isEmpty();
    Wait(10);
    SendByte(ACK);
    Wait(10);
    ExpectedAnswer last = ExpectedAnswer::Count(1);
    last.waitForFirstByte = heard;
    Take(last);
    return AnswerAccepted();
}

std::optional<MemoryBlock> ProgrammingProtocol::ReadBlock(quint16 address, const ReadWaits &waits)
{
    if (StopHere())
        return std::nullopt;
    const WireStepScope step(link_, {"read", address});
    lastReadAddress_ = address;
    Wait(waits.leadIn);
    SendByte(ReadCommand);
    Wait(10);
    SendByte(static_cast<quint8>(address >> 8));
    Wait(10);
    SendByte(static_cast<quint8>(address & 0xFF));
    Wait(10);
    SendByte(BlockLength);
    Wait(waits.beforeTake);
    Take(ExpectedAnswer::ReadReply(kReadReplySize, owedAnswers_));
    Wait(waits.afterTake);
    const std::optional<qsizetype> offset = ReplyOffset(replyBuffer_, address, owedAnswers_, replyHeader_);
    if (!offset)
        return std::nullopt;
    // Bytes on a line keep their order: an answer still owed came in front
    // of this reply, or it never comes.
    owedAnswers_ = 0;
    const QByteArrayView reply = QByteArrayView(replyBuffer_).sliced(*offset, kReadReplySize);
    replyHeader_.Learn(reply.first(ReplyHeader::kSize), address);
    return BlockFromData(reply.sliced(ReplyHeader::kSize));
}

std::optional<qsizetype> ProgrammingProtocol::ReplyOffset(const QByteArray &taken, quint16 address, int lateAcks,
                                                          const ReplyHeader &header)
{
    const qsizetype lateInFront = qMin<qsizetype>(LeadingAcks(taken), qMax(lateAcks, 0));
    // With nothing owed there is one place only, and its header is not
    // examined.
    if (lateInFront == 0)
        return taken.size() >= kReadReplySize ? std::optional<qsizetype>(0) : std::nullopt;
    std::optional<qsizetype> found;
    MemoryBlock foundData{};
    for (qsizetype offset = 0; offset <= lateInFront; ++offset) {
        const QByteArrayView candidate = QByteArrayView(taken).sliced(offset);
        if (!header.Fits(candidate.first(qMin<qsizetype>(candidate.size(), ReplyHeader::kSize)), address))
            continue;
        if (candidate.size() < kReadReplySize)
            return std::nullopt;
        const MemoryBlock data = BlockFromData(candidate.sliced(ReplyHeader::kSize, kBlockSize));
        if (found && data != foundData)
            return std::nullopt;
        if (!found) {
            found = offset;
            foundData = data;
        }
    }
    return found;
}

bool ProgrammingProtocol::AcknowledgeBlock(const ReadWaits &waits)
{
    const WireStepScope step(link_, {"ack", lastReadAddress_});
    Wait(waits.beforeAck);
    SendByte(ACK);
    if (waits.blockingPauseAfterAck)
        clock_.BlockingPause();
    else
        Wait(waits.afterAck);
    // Also when it is not judged, the answer is waited for: a late one would
    // otherwise land in front of the next read reply.
    Take(ExpectedAnswer::Answer(1));
    if (replyBuffer_.isEmpty())
        ++owedAnswers_;  // it may still come, in front of the next reply
    return !waits.judged || AnswerAccepted();
}

void ProgrammingProtocol::TrailingWait(const ReadWaits &waits)
{
    const WireStepScope step(link_, {"ack", lastReadAddress_});
    Wait(waits.trailing);
}

bool ProgrammingProtocol::WriteBlock(quint16 address, const MemoryBlock &data, const WriteWaits &waits)
{
    if (StopHere())
        return false;
    const WireStepScope step(link_, {"write", address});
    Wait(waits.leadIn);
    std::array<quint8, 12> frame{WriteCommand, static_cast<quint8>(address >> 8),
                                 static_cast<quint8>(address & 0xFF), BlockLength};
    std::copy(data.begin(), data.end(), frame.begin() + 4);
    for (size_t i = 0; i < frame.size(); ++i) {
        if (i > 0)
            Wait(10);
        SendByte(frame[i]);
    }
    Wait(waits.beforeTake);
    Take(ExpectedAnswer::Answer(1));
    if (replyBuffer_.isEmpty())
        ++owedAnswers_;  // it may still come, in front of a reply
    return !waits.judged || AnswerAccepted();
}
