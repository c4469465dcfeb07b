#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// Behaves as the QX-914B does on its programming cable: fed the bytes the
// program sends, one at a time, it returns the bytes the radio sends back.
// It knows the handshake (STX, "PROGRAM", STX, ACK), 12-byte read replies
// (a 4-byte header, 57 hi lo 08 unless told otherwise, and the 8 bytes of
// its 1 KiB memory), ACKs after our
// acknowledgements and after writes into its memory, and the alignment test
// commands, for which it keeps a power, a battery and a squelch value 0..255.
// Faults can make it misbehave from a chosen block on.
class RadioEmulator {
public:
    static constexpr int ImageSize = 1024;

    enum class Fault {
        None,
        Silent,          // ignores everything, as a radio that is switched off
        WrongFirstByte,  // every answer begins with an extra NAK (0x15)
        ShortReplies,    // read replies are cut to shortReplyLength bytes
        HangUp,          // the radio goes away; the line is hung up
        OtherAddress,    // a read reply carries the block after the one asked for, header and data
    };

    // The adjustable values of the alignment test commands, by the parameter
    // letter of the command.
    enum class Setting { Power, Battery, Squelch };

    // A fault of the alignment test commands alone, so the alignment window's
    // repetitions and messages can be tried while the programming protocol
    // keeps working. Silent leaves the chosen commands unanswered;
    // WrongFirstByte puts a NAK before their answers (the command still acts).
    struct TestFault {
        Fault kind = Fault::None;
        // Which commands: a parameter letter (f, a, b, c) for all of its
        // commands, or a letter and an action digit (1 enter, 2 increase,
        // 3 decrease, 4 store) for one of them: "a1", "b", "c2".
        QList<QByteArray> commands;
        int count = -1;  // how many of those commands misbehave; -1: all

        // "KIND:CMD[,CMD...][:COUNT]", as the virtual radio's --test-fault
        // option takes it: "wrong-first-byte:a1:1", "silent:b".
        static std::optional<TestFault> Parse(const QString &text);
    };

    // The four header bytes of a read reply. Each is a fixed byte, the high
    // or the low byte of the address the reply carries, or a count of the
    // read replies given so far (0, 1, 2, .., a byte that follows neither).
    struct ReplyHeader {
        enum class Kind { Fixed, High, Low, Count };
        struct Byte {
            Kind kind = Kind::Fixed;
            quint8 value = 0;  // a fixed byte's value
        };
        std::array<Byte, 4> bytes{{{Kind::Fixed, 0x57}, {Kind::High, 0}, {Kind::Low, 0}, {Kind::Fixed, 0x08}}};

        // Four tokens of two characters, as the virtual radio's
        // --reply-header option takes them: two hexadecimal digits for a
        // fixed byte, HI and LO for the address's high and low byte, ++ for
        // the count; "57HILO08" is the default, "06AABBCC" and "LOHI++00"
        // are others. Case does not matter.
        static std::optional<ReplyHeader> Parse(const QString &text);
        QString Text() const;
        QByteArray For(quint16 address, int count) const;
    };

    struct Options {
        Fault fault = Fault::None;
        // The fault starts once this many block requests (reads and writes)
        // have been answered; 0 means from the first byte.
        int faultAfterBlocks = 0;
        int shortReplyLength = 8;
        std::array<quint8, 3> alignment{{0x80, 0x80, 0x80}};  // power, battery, squelch
        TestFault testFault{};
        ReplyHeader replyHeader{};
        // The greeting of this handshake (counted from 1) goes unanswered,
        // as a radio still busy with a write leaves one handshake
        // unanswered; 0: every one is answered.
        int missedHandshake = 0;
    };

    RadioEmulator();
    explicit RadioEmulator(Options options);

    // Takes one byte from the program; returns the radio's answer to it,
    // often nothing.
    QByteArray Receive(quint8 byte);
    // Takes several bytes; returns everything answered to them.
    QByteArray Receive(const QByteArray &bytes);

    // The line has been quiet for a while: a command left unfinished (the
    // program gave up in the middle of a frame) is dropped, as the radio does.
    void LineIdle();

    QByteArray &Image() { return image_; }
    const QByteArray &Image() const { return image_; }
    // Reads an image file: its first 1024 bytes, the rest of memory erased (0xFF).
    bool LoadImage(const QString &path, QString *error = nullptr);
    // Saves the image in one piece to a regular file or a new one; false,
    // with the reason, for a FIFO, a device, a symbolic link or a folder.
    bool SaveImage(const QString &path, QString *error = nullptr) const;

    bool InProgrammingMode() const { return stage_ == Stage::Programming; }
    bool HungUp() const { return hungUp_; }
    int BlocksAnswered() const { return blocksAnswered_; }
    int Value(Setting setting) const { return values_[static_cast<size_t>(setting)]; }
    std::optional<int> StoredValue(Setting setting) const { return stored_[static_cast<size_t>(setting)]; }

    // Receives a line for each exchange the radio recognises ("read 03B8",
    // "store power 130"), for the wire log.
    std::function<void(const QString &)> note;

    static std::optional<Fault> FaultFromName(const QString &name);
    static QString FaultName(Fault fault);

private:
    enum class Stage { Idle, Greeting, AwaitSecondStx, AwaitAck, Programming };

    QByteArray Answer(QByteArray answer);
    void CommandByte(quint8 byte, QByteArray &out);
    void Complete(QByteArray &out);
    QByteArray TestCommand(quint8 parameter, quint8 action);
    bool FaultActive() const;
    bool TestFaultHits(quint8 parameter, quint8 action);
    void Note(const QString &text) const;

    Options options_;
    QByteArray image_;
    Stage stage_ = Stage::Idle;
    QByteArray frame_;  // the command or greeting being received
    bool hungUp_ = false;
    bool readAwaitingAck_ = false;  // a read reply went out; its ACK completes the block
    int blocksAnswered_ = 0;
    std::array<int, 3> values_{};
    std::array<std::optional<int>, 3> stored_{};
    int testFaultsLeft_ = -1;
    int readReplies_ = 0;  // read replies given so far, for a counting header byte
    int greetings_ = 0;    // handshakes' greetings received so far
};
