#include "station/HeldPort.h"

#include "base/Descriptors.h"
#include "radio/RadioLink.h"

#include <cerrno>

namespace {
// A port is opened (its device and its lock file), or its thread made (its
// wake-up), only while this many descriptors are free: a few always stay for
// the journal and the files a read saves, so that running short of them
// fails a port, never a line of the journal.
constexpr int kOpenDescriptors = 6;
constexpr int kThreadDescriptors = 6;
}  // namespace

// The line of the port, living in the port's thread.
class HeldPort::Line : public QObject {
public:
    Line(const PortTarget &target, const LineMaker &lines) : target_(target), lines_(lines) {}

    // The line open, or why it is not.
    Holding Take()
    {
        if (!line_)
            line_ = lines_.Make(target_);
        if (line_->IsOpen())
            return {true, {}};
        // Bytes for a radio go only to a serial line, never to a file, a
        // console or the station's own terminal.
        const PortTrouble device = SerialDeviceTrouble(target_.device);
        if (device.problem != PortProblem::None)
            return {false, device};
        const std::lock_guard counting(DescriptorMutex());
        if (!DescriptorsToSpare(kOpenDescriptors))
            return {false, {PortProblem::System, {}, errno}};
        if (line_->Open())
            return {true, {}};
        if (!DescriptorsToSpare(kOpenDescriptors))
            return {false, {PortProblem::System, {}, errno}};
        return {false, TroubleWithoutOpening(target_.device)};
    }
    RadioLink *Link() { return line_.get(); }
    void Close()
    {
        if (line_)
            line_->Close();
    }
    void Drop() { line_.reset(); }

private:
    PortTarget target_;
    const LineMaker &lines_;
    std::unique_ptr<RadioLink> line_;
};

HeldPort::HeldPort(PortTarget target, const LineMaker &lines, QObject *parent)
    : QObject(parent), target_(std::move(target)), lines_(lines)
{
}

HeldPort::~HeldPort()
{
    if (!line_)
        return;
    if (thread_.isRunning()) {
        // After the task that runs: the line closes in its own thread.
        Line *line = line_;
        QMetaObject::invokeMethod(line_, [line] { line->Drop(); }, Qt::QueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    delete line_;
}

bool HeldPort::Start(QString *reason)
{
    if (thread_.isRunning())
        return true;
    const auto refused = [&](int error) {
        if (reason)
            *reason = PortTroubleText({PortProblem::System, {}, error});
        return false;
    };
    // A thread that finds no descriptor for its wake-up ends the program:
    // the descriptors are counted, and the thread made and running its
    // events (its wake-up made), before any other port may take one.
    const std::lock_guard counting(DescriptorMutex());
    if (!DescriptorsToSpare(kThreadDescriptors))
        return refused(errno);
    if (!line_) {
        line_ = new Line(target_, lines_);
        line_->moveToThread(&thread_);
    }
    thread_.start();
    if (!thread_.isRunning())
        return refused(EAGAIN);
    QMetaObject::invokeMethod(line_, [] {}, Qt::BlockingQueuedConnection);
    return true;
}

void HeldPort::Run(Task task, Done done)
{
    Line *line = line_;
    QMetaObject::invokeMethod(
        line_,
        [this, line, task = std::move(task), done = std::move(done)] {
            const Holding holding = line->Take();
            PortReport report;
            if (task && line->Link())
                report = task(*line->Link(), holding.trouble);
            // The line may have closed itself meanwhile (its device went).
            const Holding after{line->Link() && line->Link()->IsOpen(), holding.trouble};
            QMetaObject::invokeMethod(this, [done, report, after] { done(report, after); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void HeldPort::Release()
{
    Line *line = line_;
    if (line)
        QMetaObject::invokeMethod(line_, [line] { line->Close(); }, Qt::QueuedConnection);
}
