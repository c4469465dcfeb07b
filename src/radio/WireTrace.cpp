#include "radio/WireTrace.h"

#include "base/OutputFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>

namespace {

QByteArray Hex(quint8 byte)
{
    static const char digits[] = "0123456789ABCDEF";
    return QByteArray() + digits[byte >> 4] + digits[byte & 0x0F];
}

}  // namespace

WireTrace::WireTrace() = default;

WireTrace::~WireTrace()
{
    Stop();
}

bool WireTrace::Start(const QString &path, QString *error)
{
    Stop();
    auto output = std::make_unique<OutputFile>(path, OutputMode::Fresh);
    if (!output->Open()) {
        if (error)
            *error = output->Refusal().reason;
        return false;
    }
    output_ = std::move(output);
    path_ = path;
    failed_ = false;
    return true;
}

void WireTrace::Stop()
{
    if (!output_)
        return;
    Flush();
    if (output_ && !output_->Commit())
        failed_ = true;
    output_.reset();
}

void WireTrace::Fail()
{
    // A full disk or a lost file: the trace ends, the exchange goes on.
    failed_ = true;
    pending_.clear();
    output_.reset();
}

void WireTrace::Write(qint64 ns, const QByteArray &event, const WireStep &step)
{
    if (!output_)
        return;
    // Milliseconds with three decimals, without the locale's separators.
    const qint64 us = ns / 1000;
    QByteArray time = QByteArray::number(us / 1000) + '.' + QByteArray::number(us % 1000).rightJustified(3, '0');
    QByteArray line = time.rightJustified(12) + "  " + event.leftJustified(10) + "  ";
    if (step.name) {
        line += step.name;
        if (step.address >= 0)
            line += " 0x" + QByteArray::number(step.address, 16).toUpper().rightJustified(4, '0');
    } else {
        line += '-';
    }
    pending_ += line + '\n';
}

void WireTrace::Flush()
{
    if (!output_ || pending_.isEmpty())
        return;
    QFileDevice &file = output_->Device();
    if (file.write(pending_) != pending_.size() || !file.flush()) {
        Fail();
        return;
    }
    pending_.clear();
}

QString TraceFailedText(const QString &path)
{
    return QCoreApplication::translate("WireTrace", "跟踪文件写入失败: %1").arg(QDir::toNativeSeparators(path));
}

TracedLine::TracedLine(WireTrace &trace, RadioLink &link, Clock &clock)
    : trace_(trace), realLink_(link), realClock_(clock)
{
}

void TracedLine::WriteBytes(const char *direction, const QByteArray &bytes)
{
    const qint64 now = realClock_.Nanoseconds();
    if (bytes.isEmpty()) {
        // A take that found nothing is part of the exchange too; the naps of
        // a take waiting on for a late answer are not.
        if (!waitingOn_)
            trace_.Write(now, QByteArray(direction) + " --", step_);
        return;
    }
    for (const char byte : bytes)
        trace_.Write(now, QByteArray(direction) + ' ' + Hex(static_cast<quint8>(byte)), step_);
}

void TracedLine::WriteWait(const QByteArray &event)
{
    trace_.Write(realClock_.Nanoseconds(), event, step_);
    trace_.Flush();
}

// ------------------------------------------------------------ the link

bool TracedLine::TracedLink::SetPortNumber(qint16 number)
{
    return line_.realLink_.SetPortNumber(number);
}

qint16 TracedLine::TracedLink::PortNumber() const
{
    return line_.realLink_.PortNumber();
}

bool TracedLine::TracedLink::Open()
{
    return line_.realLink_.Open();
}

void TracedLine::TracedLink::Close()
{
    line_.realLink_.Close();
}

bool TracedLine::TracedLink::IsOpen() const
{
    return line_.realLink_.IsOpen();
}

bool TracedLine::TracedLink::Send(quint8 byte)
{
    if (line_.trace_.IsOn())
        line_.WriteBytes("send", QByteArray(1, static_cast<char>(byte)));
    return line_.realLink_.Send(byte);
}

QByteArray TracedLine::TracedLink::TakeReceived()
{
    QByteArray taken = line_.realLink_.TakeReceived();
    if (line_.trace_.IsOn())
        line_.WriteBytes(line_.waitingOn_ ? "late" : "take", taken);
    return taken;
}

// What came in while the line idled is no part of an exchange: it is
// dropped without a line in the trace.
void TracedLine::TracedLink::DiscardReceived()
{
    line_.realLink_.DiscardReceived();
}

std::optional<qint64> TracedLine::TracedLink::LastArrivalNs() const
{
    return line_.realLink_.LastArrivalNs();
}

void TracedLine::TracedLink::MarkStep(const WireStep &step)
{
    line_.step_ = step;
    // At the end of a step the file is brought up to date, so that it is
    // complete between exchanges, also if the program is ended by force.
    if (!step.name)
        line_.trace_.Flush();
    line_.realLink_.MarkStep(step);
}

// ------------------------------------------------------------ the clock

void TracedLine::TracedClock::Delay(qint32 ms)
{
    if (line_.trace_.IsOn() && line_.step_.name)
        line_.WriteWait("wait " + QByteArray::number(ms));
    line_.realClock_.Delay(ms);
}

void TracedLine::TracedClock::BlockingPause()
{
    if (line_.trace_.IsOn() && line_.step_.name)
        line_.WriteWait("pause");
    line_.realClock_.BlockingPause();
}

qint64 TracedLine::TracedClock::Nanoseconds()
{
    return line_.realClock_.Nanoseconds();
}

void TracedLine::TracedClock::WaitOn(qint32 graceMs, const std::function<bool()> &done)
{
    if (line_.trace_.IsOn())
        line_.WriteWait("wait on " + QByteArray::number(graceMs));
    line_.waitingOn_ = true;
    line_.realClock_.WaitOn(graceMs, done);
    line_.waitingOn_ = false;
}
