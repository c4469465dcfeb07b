#pragma once

#include "radio/AnswerTake.h"
#include "radio/MemoryImage.h"
#include "radio/ReplyHeader.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <optional>

class Clock;
class RadioLink;

// The waits around one block read, in milliseconds at a per-byte wait of 10
// (they scale with PerByteDelay). A wait of 0 is no wait at all.
struct ReadWaits {
    int leadIn = 0;
    int beforeTake = 0;   // after the request's last byte, before taking the reply
    int afterTake = 0;
    int beforeAck = 0;
    int afterAck = 0;     // after our ACK, before taking the radio's answer
    bool blockingPauseAfterAck = false;  // the after-ACK wait is the blocking pause
    bool judged = false;  // whether the answer to our ACK decides success
    int trailing = 0;     // after the answer, see TrailingWait
};

// The waits around one block write, as for ReadWaits.
struct WriteWaits {
    int leadIn = 0;
    int beforeTake = 0;   // after the request's last byte, before taking the answer
    bool judged = false;
};

// The waits the read command uses for the block at `address`; nothing for an
// address the command never reads.
std::optional<ReadWaits> ReadWaitsFor(quint16 address);
// The waits the write command uses for the block at `address`; nothing for an
// address the command never writes.
std::optional<WriteWaits> WriteWaitsFor(quint16 address);

// The programming protocol over a RadioLink: the handshake that puts the radio
// into programming mode, block reads with their acknowledgement and block
// writes. The program leads, the radio only answers, and every step is paced
// by fixed waits: a byte goes out, a fixed time passes, and whatever has
// arrived is taken. An answer that a slow cable delivers late is waited for
// beyond the fixed wait, within a grace time (see TakeAnswer), so that it
// neither fails the exchange nor lands in the next reply; an answer that is
// in time is taken at once, as the fixed waits alone would. A read reply is
// found by its length and position: 12 bytes, a header of four bytes that
// the radio's documentation leaves open, then the 8 data bytes. Only when an
// answer to an acknowledgement came later than its grace can it stand in
// front of the next reply; there the header the read has learnt from its
// own replies tells the reply from the same bytes one place on, and a reply
// that cannot be told apart fails the read. The bytes sent never depend on
// when answers arrive. Nothing is repeated; the caller decides what a
// rejected answer means.
class ProgrammingProtocol {
public:
    ProgrammingProtocol(RadioLink &link, Clock &clock);

    static constexpr quint8 STX = 0x02;
    static constexpr quint8 ACK = 0x06;
    static constexpr quint8 ReadCommand = 0x52;   // 'R'
    static constexpr quint8 WriteCommand = 0x57;  // 'W'
    static constexpr quint8 BlockLength = 0x08;

    // STX, "PROGRAM", STX, ACK with their waits; true when the radio's answer
    // to the final ACK is accepted. Sets PerByteDelay to 10 first.
    bool Handshake();

    // Sends the read request for `address` and takes the reply into
    // ReplyBuffer. Returns the 8 data bytes of the reply (see ReplyOffset);
    // nothing for a reply that is short or cannot be told from a shifted
    // one, which fails the read as a rejected judged answer does.
    std::optional<MemoryBlock> ReadBlock(quint16 address, const ReadWaits &waits);

    // Where the reply for `address` begins in `taken`, a read reply's take.
    // Up to `lateAcks` ACK bytes (0x06) in front of it may be the late
    // answers to earlier acknowledgements; every place they leave open whose
    // four bytes fit `header` is a candidate. The reply is the candidate's 12
    // bytes (bytes after them are ignored) when exactly one candidate is
    // left, or when all of them are complete and carry the same data.
    // Nothing when no candidate is left, when one that fits is shorter than
    // 12 bytes (it may still be coming in) or when candidates with other
    // data fit alike. With nothing owed the reply stands at the front and
    // its header is not examined.
    static std::optional<qsizetype> ReplyOffset(const QByteArray &taken, quint16 address, int lateAcks,
                                                const ReplyHeader &header);

    // Acknowledges the reply of the last ReadBlock and takes the radio's
    // answer. False only when the waits judge the answer and it is not
    // accepted; an answer that is not judged never fails.
    bool AcknowledgeBlock(const ReadWaits &waits);

    // The block's trailing wait, which ends the block. It is separate because
    // the read command shows its progress step before it, and skips it when
    // a judged answer failed.
    void TrailingWait(const ReadWaits &waits);

    // Sends the write request for `address` with `data` and takes the radio's
    // answer. False only when the waits judge the answer and it is not accepted.
    bool WriteBlock(quint16 address, const MemoryBlock &data, const WriteWaits &waits);

    // What the most recent take returned; every take replaces it.
    const QByteArray &ReplyBuffer() const { return replyBuffer_; }

    // Whether ReplyBuffer holds an accepted answer: at least one byte, the
    // first 0x06. Bytes after the first do not matter.
    bool AnswerAccepted() const { return Accepted(replyBuffer_); }
    static bool Accepted(const QByteArray &answer);

    // The wait between protocol bytes: 0 until the first handshake, then 10.
    // The read and write commands also wait this long after opening the port.
    int PerByteDelay() const { return perByteDelay_; }

    // A request to stop the exchange, set from another thread (a signal, a
    // station closing): the next handshake or block is not begun, nothing
    // more is sent, and the call fails as a silent radio would. Blocks
    // already sent stay sent; a block never stops halfway. Nothing: never
    // stopped (the window).
    void StopWhen(const std::atomic<bool> *stop) { stop_ = stop; }
    // Whether the latest exchange was stopped that way.
    bool Stopped() const { return stopped_; }

    // How long a take waits on for a late answer: a short grace for the
    // handshake, a long one once it has been accepted. The alignment window's
    // takes use the same limits.
    LateAnswerLimits &LateAnswers() { return lateAnswers_; }
    const LateAnswerLimits &LateAnswers() const { return lateAnswers_; }

private:
    // True when a stop was asked for: ReplyBuffer is emptied and Stopped()
    // says so.
    bool StopHere();
    void Wait(int msAtTen);
    void SendByte(quint8 byte);
    void Take(const ExpectedAnswer &expected);

    RadioLink &link_;
    Clock &clock_;
    QByteArray replyBuffer_;
    int perByteDelay_ = 0;
    LateAnswerLimits lateAnswers_;
    int lastReadAddress_ = -1;  // the block the next acknowledgement answers
    // Acknowledgements and writes since the last reply whose answer has not
    // come: each may still come, late, in front of the next reply.
    int owedAnswers_ = 0;
    ReplyHeader replyHeader_;  // learnt from this exchange's replies
    const std::atomic<bool> *stop_ = nullptr;
    bool stopped_ = false;
};
