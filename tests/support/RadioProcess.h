#pragma once

// A virtual radio program plugged into a folder of ports (its link there),
// with its wire log and its memory saved when it ends; and what station tests
// read back: files, journal lines, counts, and waits that run events.

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <functional>

inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The journal's lines after the mark and the header.
inline QStringList JournalLines(const QString &path)
{
    QStringList lines = QString::fromUtf8(ReadAll(path)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (!lines.isEmpty())
        lines.removeFirst();
    return lines;
}

inline int Count(const QString &path, const QString &what)
{
    return int(QString::fromUtf8(ReadAll(path)).count(what));
}

// Waits, running events, until `done` or `ms` have passed.
inline bool WaitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(100);
    }
    return true;
}

class RadioProcess {
public:
    // The radio's link is `ports`/`name`; its log and memory are `stem`.log
    // and `stem`.bin; `options` go to the virtual radio (a slow cable, a fault).
    RadioProcess(const QString &ports, const QString &stem, const QString &name, const QStringList &options = {})
        : link_(ports + '/' + name), log_(stem + QStringLiteral(".log")), image_(stem + QStringLiteral(".bin"))
    {
        process_.start(QStringLiteral(QX_VIRTUAL_RADIO),
                       QStringList{"--link", link_, "--log", log_, "--save", image_} + options);
    }
    ~RadioProcess() { Pull(); }
    RadioProcess(const RadioProcess &) = delete;
    RadioProcess &operator=(const RadioProcess &) = delete;

    bool Plugged() { return WaitFor([this] { return QFileInfo::exists(link_); }, 10'000); }
    // Taken off the cable: the program ends and takes its link away.
    void Pull()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        process_.waitForFinished(10'000);
    }
    // Whole writes the radio took (each begins at block 0000), and blocks.
    int Writes() const { return Count(log_, QStringLiteral("write 0000:")); }
    int BlocksWritten() const { return Count(log_, QStringLiteral("-- write ")); }
    const QString &Log() const { return log_; }
    const QString &Image() const { return image_; }

private:
    QString link_;
    QString log_;
    QString image_;
    QProcess process_;
};
