#pragma once

// What the command-line program's tests share: a console that keeps what
// the program says, running the program's commands in the test, and the
// fixture files opened as the window opens them.

#include "cli/CommandLine.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/RadioJobs.h"
#include "config/ConfigurationSession.h"
#include "radio/RadioLink.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>

// Keeps every line, in order, and each port's progress lines.
class KeptConsole : public Console {
public:
    void Out(const QString &line) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        out << line.split(QLatin1Char('\n'));
    }
    void Err(const QString &line) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        err << line;
    }
    void Progress(const QString &port, const QString &text) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        progress[port] << text;
    }
    void EndProgress() override {}

    QStringList out;
    QStringList err;
    QHash<QString, QStringList> progress;

private:
    std::mutex mutex_;
};

// For commands on files only: asking for a line to a radio is a fault.
class NoLines : public LineMaker {
public:
    std::unique_ptr<RadioLink> Make(const PortTarget &target) const override
    {
        ++made;
        qWarning("a line to %s was made", qPrintable(target.name));
        return nullptr;
    }
    mutable std::atomic<int> made{0};
};

// Lines to radios that are switched off: every port opens, nothing ever
// answers. A command that gets this far ends with "未连接对讲机!" (exit 4);
// how many lines were made tells whether it got this far.
class SilentLines : public LineMaker {
public:
    std::unique_ptr<RadioLink> Make(const PortTarget &) const override
    {
        ++made;
        return std::make_unique<Silent>();
    }
    mutable std::atomic<int> made{0};

private:
    class Silent : public RadioLink {
    public:
        bool SetPortNumber(qint16 number) override
        {
            number_ = number;
            return true;
        }
        qint16 PortNumber() const override { return number_; }
        bool Open() override { return open_ = true; }
        void Close() override { open_ = false; }
        bool IsOpen() const override { return open_; }
        bool Send(quint8) override { return open_; }
        QByteArray TakeReceived() override { return {}; }

    private:
        qint16 number_ = 1;
        bool open_ = false;
    };
};

// The program run on `arguments` with the given lines to radios.
struct CliRun {
    ExitStatus status = ExitStatus::Done;
    QStringList out;
    QStringList err;
    QHash<QString, QStringList> progress;

    int Code() const { return ExitCode(status); }
};

inline CliRun RunProgram(const QStringList &arguments, const LineMaker &lines)
{
    KeptConsole console;
    CliContext context(console, lines);
    CliRun run;
    run.status = RunCli(arguments, context);
    run.out = console.out;
    run.err = console.err;
    run.progress = console.progress;
    return run;
}

// What a program printed, with its line ends as on Linux: a Windows
// program's text lines end in CR LF when they go to a pipe.
inline QByteArray WithLinuxLineEnds(QByteArray bytes)
{
#ifdef Q_OS_WIN
    bytes.replace("\r\n", "\n");
#endif
    return bytes;
}

inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QString Fixture(const QString &name)
{
    return QStringLiteral(QX_TEST_DATA "/") + name;
}

// A session holding a fixture file (a name under tests/data), opened as the
// window opens it.
struct Opened {
    explicit Opened(const QString &name)
    {
        const std::optional<Failure> failure = OpenConfiguration(session, Fixture(name));
        if (failure)
            qWarning("%s", qPrintable(failure->message));
        ok = !failure;
    }
    ScriptedDialogs dialogs;
    ConfigurationSession session{dialogs};
    bool ok = false;
};
