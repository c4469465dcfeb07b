#pragma once

#include "alignment/AlignmentExchanges.h"
#include "alignment/AlignmentFlags.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class Clock;
class Dialogs;
class ProgrammingProtocol;
class RadioLink;

// The alignment window's sequence without its widgets: the opening exchange,
// the four steps (frequency, power, battery, squelch) with their test
// commands, the key handling and the state of every control the steps drive.
// The window shows this state and passes the user's clicks and keys in; it
// keeps no copy of its own.
//
// The radio link is used as found: nothing here opens or closes the port, and
// the configuration is never touched.
class AlignmentSession : public QObject {
    Q_OBJECT
public:
    AlignmentSession(RadioLink &link, Clock &clock, ProgrammingProtocol &protocol, Dialogs &dialogs,
                     AlignmentFlags &flags, QObject *parent = nullptr);

    // The keys the window's key handler acts on.
    enum class Key { Right, Left, Enter, Other };

    // A step box Check1..Check4: whether it is set and whether it is enabled.
    struct StepBox {
        bool set = false;
        bool enabled = true;
    };

    // Opening: disables the later steps, puts the radio into programming mode
    // with the handshake, reads its sixteen alignment blocks without judging
    // or keeping any answer, and sets Check1, which starts step 1. When the
    // handshake fails it shows the message, asks the window to close when it
    // is activated, and starts nothing.
    void Open();

    // A step box becomes set or clear, by the user's click or by the
    // program. Becoming set starts its step; becoming clear runs nothing,
    // and setting the value it already has does nothing at all.
    void SetStepBox(int number, bool set);

    // The window's key handler. Right and Left move AdjustValue by one within
    // 0..255 and send the increase or decrease command of the current step;
    // Enter stores the value and moves to the next step. Key previewing is off
    // while the key is handled, and stays off after a failed command.
    void KeyDown(Key key);

    // The window has been activated: true when it must close now (a failed
    // opening or frequency step asked for it); the request is then used up.
    bool Activated();

    // The window has been closed by the user. Nothing more is sent to the
    // radio: an exchange under way runs to its end, but no step or command
    // starts after it, and no message about it follows (the window is gone).
    void Close() { closed_ = true; }
    bool Closed() const { return closed_; }

    // ------------------------------------------------------------ state
    const StepBox &Box(int number) const { return boxes_.at(static_cast<size_t>(number - 1)); }  // 1..4
    bool LabelEnabled(int number) const { return labelEnabled_.at(static_cast<size_t>(number - 4)); }  // 4..7
    bool TextVisible(int number) const { return textVisible_.at(static_cast<size_t>(number - 1)); }  // 1..4
    // Label1 ("0"), Label2 ("255"), Label3 ("Data:" and the value) and Label8
    // (the instruction, a carriage return, the prompt for the next step).
    QString LabelText(int number) const;

    qint16 AdjustValue() const { return adjustValue_; }
    // The value the bars were last drawn with; nothing while the drawing
    // surface is clear.
    std::optional<qint16> BarsDrawn() const { return barsDrawn_; }
    bool KeyPreview() const { return keyPreview_; }
    // The step whose box is set, 1..4; 0 when none is.
    int CurrentStep() const;
    // True while an exchange with the radio is under way (its waits run window
    // events).
    bool ExchangeRunning() const { return exchanges_ > 0; }
    // The bytes of the latest take of a test command.
    const QByteArray &ReplyBuffer() const { return replyBuffer_; }

Q_SIGNALS:
    // Any of the state above has changed.
    void Changed();

private:
    void RunStep(int number);
    void StepFrequency();
    void StepAdjust(int number, AlignmentParameter parameter);
    bool RunExchange(AlignmentParameter parameter, AlignmentAction action);
    void RunSteps(std::span<const ExchangeStep> steps, int replyBytes);
    bool ChangeValue(int delta, AlignmentAction action);
    void ShowValue();
    void DrawBars();
    void ClearDrawing();
    void Warn(const QString &text);

    void SetBox(int number, bool set) { SetStepBox(number, set); }
    void EnableBox(int number, bool enabled);
    void EnableLabel(int number, bool enabled);
    void ShowText(int number, bool visible);
    void SetLabel(int number, const QString &text);

    RadioLink &link_;
    Clock &clock_;
    ProgrammingProtocol &protocol_;
    Dialogs &dialogs_;
    AlignmentFlags &flags_;

    std::array<StepBox, 4> boxes_{};
    std::array<bool, 4> labelEnabled_{true, true, true, true};  // Label4..Label7
    std::array<bool, 4> textVisible_{true, true, true, true};   // Text1..Text4
    QString label1_ = QStringLiteral("0");
    QString label2_ = QStringLiteral("255");
    QString label3_;
    QString label8_;
    qint16 adjustValue_ = 0;
    std::optional<qint16> barsDrawn_;
    bool keyPreview_ = true;
    int exchanges_ = 0;
    bool closed_ = false;
    QByteArray replyBuffer_;
};
