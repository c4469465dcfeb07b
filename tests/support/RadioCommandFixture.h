#pragma once

#include "RadioEmulator.h"
#include "config/ConfigurationSession.h"
#include "radio/PortSelection.h"
#include "radio/ProgrammingProtocol.h"
#include "radio/RadioCommand.h"
#include "support/ScriptedDialogs.h"
#include "support/VirtualRadio.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Scripted dialogs that also keep what the window showed the moment each
// message box came up.
class WatchingDialogs : public ScriptedDialogs {
public:
    void Message(const QString &caption, const QString &text, MessageIcon icon) override
    {
        if (session)
            controlsAtMessage.append(session->Controls());
        ScriptedDialogs::Message(caption, text, icon);
    }
    const ConfigurationSession *session = nullptr;
    QList<ControlState> controlsAtMessage;
};

// A read or write command against the emulated radio on a virtual clock,
// the port open. Besides the line's sends, takes and waits, the timeline
// holds what the window shows as it changes: "window off"/"window on",
// "label <text>", "bar 0..33", "bar shown"/"bar hidden", "bar <n>",
// "view normal"/"view test".
struct RadioCommandFixture {
    explicit RadioCommandFixture(RadioEmulator::Options options = {}) : radio(options)
    {
        dialogs.session = &session;
        link.Open();
        last = session.Controls();
        QObject::connect(&session, &ConfigurationSession::Changed, &session, [this] { NoteChanges(); });
        timeline.Clear();
    }

    RadioCommandParts Parts() { return {session, protocol, link, clock, ports, dialogs}; }

    // Puts bytes, given in hex, into the radio's memory at `address`.
    void Put(int address, const QByteArray &hex)
    {
        const QByteArray bytes = QByteArray::fromHex(hex);
        radio.Image().replace(address, bytes.size(), bytes);
    }
    QByteArray ImageHex(int address, int length) const
    {
        return radio.Image().mid(address, length).toHex(' ').toUpper();
    }

    // The timeline's events with the given prefixes, in order.
    QStringList Only(const QStringList &prefixes) const
    {
        QStringList kept;
        for (const QString &what : timeline.What())
            for (const QString &prefix : prefixes)
                if (what.startsWith(prefix)) {
                    kept << what;
                    break;
                }
        return kept;
    }
    bool Saw(const QString &what) const { return timeline.What().contains(what); }
    int SendCount() const { return int(Only({QStringLiteral("send")}).size()); }

    // The addresses of the read requests (52 hi lo 08) or write frames
    // (57 hi lo 08 + 8 bytes) sent, in order, as "03B8"; for a write also
    // the data, as "03B8: 02 4F FF FF FF FF FF FF".
    QStringList Frames(quint8 command) const
    {
        QByteArray sent;
        for (const QString &what : timeline.What())
            if (what.startsWith(QLatin1String("send ")))
                sent += char(what.mid(5).toInt(nullptr, 16));
        // Skip the handshakes: frames start after each STX .. ACK greeting.
        QStringList frames;
        const int length = command == ProgrammingProtocol::WriteCommand ? 12 : 4;
        for (qsizetype i = 0; i + length <= sent.size();) {
            if (quint8(sent[i]) == command && quint8(sent[i + 3]) == 8) {
                QString frame = QString::fromLatin1(sent.mid(i + 1, 2).toHex().toUpper());
                if (length == 12)
                    frame += QStringLiteral(": ") + QString::fromLatin1(sent.mid(i + 4, 8).toHex(' ').toUpper());
                frames << frame;
                i += length;
            } else {
                ++i;
            }
        }
        return frames;
    }

    WatchingDialogs dialogs;
    ConfigurationSession session{dialogs};
    Timeline timeline;
    VirtualClock clock{timeline};
    RadioEmulator radio;
    EmulatedLink link{clock, timeline, radio};
    PortSelection ports{link};
    ProgrammingProtocol protocol{link, clock};

private:
    void NoteChanges()
    {
        const ControlState &now = session.Controls();
        const auto note = [this](const QString &what) { timeline.Add(clock.Now(), what); };
        if (now.mainWindowEnabled != last.mainWindowEnabled)
            note(now.mainWindowEnabled ? QStringLiteral("window on") : QStringLiteral("window off"));
        if (now.statusText != last.statusText)
            note(QStringLiteral("label ") + now.statusText);
        if (now.progressMinimum != last.progressMinimum || now.progressMaximum != last.progressMaximum)
            note(QStringLiteral("bar %1..%2").arg(now.progressMinimum).arg(now.progressMaximum));
        if (now.progressVisible != last.progressVisible)
            note(now.progressVisible ? QStringLiteral("bar shown") : QStringLiteral("bar hidden"));
        if (now.progressValue != last.progressValue)
            note(QStringLiteral("bar %1").arg(now.progressValue));
        if (now.view != last.view)
            note(now.view == ChannelView::Normal ? QStringLiteral("view normal") : QStringLiteral("view test"));
        last = now;
    }

    ControlState last;
};
