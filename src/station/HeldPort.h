#pragma once

#include "jobs/JobRunner.h"
#include "jobs/Ports.h"

#include <QObject>
#include <QThread>

#include <functional>

class RadioLink;

// One port that the station uses, held for as long as it is used: its line
// lives in a thread of its own and stays open between the radios' jobs and
// looks, so the serial port's lock keeps every other program (a second
// station, the window, the command line) off it, and no radio on it is seen
// by two programs. The line is opened only after the device has been found
// to be a serial line (SerialDeviceTrouble), and again after its adapter
// went away and came back.
class HeldPort : public QObject {
    Q_OBJECT
public:
    // How the port stands after a task: held (its line open), or why not.
    struct Holding {
        bool held = false;
        PortTrouble trouble;
    };
    // Work in the port's thread on its line, which is open unless
    // `trouble` says why it did not open.
    using Task = std::function<PortReport(RadioLink &line, const PortTrouble &trouble)>;
    using Done = std::function<void(const PortReport &report, const Holding &holding)>;

    HeldPort(PortTarget target, const LineMaker &lines, QObject *parent = nullptr);
    // Lets the task that runs end, closes the line in its thread and ends
    // the thread.
    ~HeldPort() override;

    // Makes the port's thread. False, with the reason in the program's words,
    // when the system has no file descriptors or threads to spare for it.
    bool Start(QString *reason);

    // Opens the line when it is not open, then runs `task` (none: only
    // holds the port) in the port's thread; `done` follows in the thread that
    // made the HeldPort. Tasks run one after another.
    void Run(Task task, Done done);
    // Closes the line (its adapter went): the port is free until the next Run.
    void Release();

private:
    class Line;
    PortTarget target_;
    const LineMaker &lines_;
    QThread thread_;
    Line *line_ = nullptr;
};
