#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <mutex>

// Where the command line program speaks: results on standard output, every
// message and the progress on standard error. Safe to use from the threads
// of several radios at once.
class Console {
public:
    virtual ~Console() = default;

    // One line of results (standard output).
    virtual void Out(const QString &line) = 0;
    // One line of messages (standard error), "qx914b-cli: " in front.
    virtual void Err(const QString &line) = 0;
    // A port's progress ("COM1 读频 37/74"): one line per port, redrawn in
    // place, and only on a terminal.
    virtual void Progress(const QString &port, const QString &text) = 0;
    // The progress lines are done with: they are cleared.
    virtual void EndProgress() = 0;
};

// The real console: UTF-8 on the process's standard output and error. The
// progress lines are drawn only when standard error is a terminal.
class StandardConsole : public Console {
public:
    StandardConsole(std::FILE *out = stdout, std::FILE *err = stderr);

    void Out(const QString &line) override;
    void Err(const QString &line) override;
    void Progress(const QString &port, const QString &text) override;
    void EndProgress() override;

private:
    void EraseBoard();
    void DrawBoard();

    std::mutex mutex_;
    std::FILE *out_;
    std::FILE *err_;
    bool terminal_;
    QStringList ports_;             // in the order they first reported
    QHash<QString, QString> board_; // port -> its progress line
    int drawn_ = 0;                 // progress lines now on the screen
};

// The program's name in front of its messages.
inline QString ProgramName() { return QStringLiteral("qx914b-cli"); }
