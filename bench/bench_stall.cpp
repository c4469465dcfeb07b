// A radio, an adapter or a busy computer that holds the answers back once
// during a read: qx914b-cli reads qx914b-virtual-radio programs that each
// stall one answer (--stall N:MS) at one of 11 points spread over the read,
// for 60, 120 and 250 ms (within the 300 ms grace) and 400 ms (past it), once
// with the radio's usual reply header (57 hi lo 08) and once with a header
// that begins with 06 as a late answer to an ACK does (06 hi lo 06). Each
// read ends one of three ways: exact (read and saved, the same file as a
// read without a stall), failed (the program said so: exit status 4 or 5) or
// other data (read and saved, but another file). It prints each read and the
// counts with their share of the reads, for each header and in all. The last
// count must stay 0; the benchmark only prints, it never fails.
//
//   bench_stall [--one-at-a-time]
//
// By default the 11 reads of one stall length run at once, each on its own
// radio and port (a read is ~11 s of fixed waits); --one-at-a-time runs
// them one after another, on a quiet line and processor.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Where the answer is held: its number after the handshake (a read answers
// 148 times: for channel slot n, 4n+1 is its first reply, 4n+2 the answer to
// its ACK, 4n+3 and 4n+4 the same for its second block; then the settings
// blocks and the radio's own four), and what it is.
struct Point {
    int answer;
    const char *what;
};
constexpr Point kPoints[] = {
    {1, "reply, slot 0 first block"},
    {26, "ACK answer, slot 6 first block"},
    {28, "ACK answer, slot 6 second block (judged)"},
    {43, "reply, slot 10 second block"},
    {70, "ACK answer, slot 17 first block"},
    {72, "ACK answer after the pause, slot 17"},
    {101, "reply, slot 25 first block"},
    {130, "ACK answer, slot 32 first block"},
    {136, "ACK answer, scan list 0x03B8"},
    {140, "ACK answer, band 0x03D0"},
    {146, "ACK answer, radio data 0x03F0"},
};
constexpr int kStalls[] = {60, 120, 250, 400};
// The reply headers, as --reply-header takes them.
constexpr const char *kHeaders[] = {"57HILO08", "06HILO06"};

enum class Ending { Exact, Failed, OtherData };

// A virtual radio program on a pseudo-terminal.
class Radio {
public:
    Radio(const QString &link, const QStringList &options) : link_(link)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start(QStringLiteral(QX_VIRTUAL_RADIO), QStringList{QStringLiteral("--link"), link} + options);
    }
    ~Radio()
    {
        process_.terminate();
        process_.waitForFinished(10000);
    }
    bool WaitReady()
    {
        QElapsedTimer started;
        started.start();
        while (!QFileInfo(link_).isSymLink() && started.elapsed() < 10000)
            QThread::msleep(10);
        return QFileInfo(link_).isSymLink();
    }
    const QString &Link() const { return link_; }

private:
    QString link_;
    QProcess process_;
};

// qx914b-cli read of one radio into `file`, started at once.
class Read {
public:
    Read(const QString &port, const QString &file) : file_(file)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start(QStringLiteral(QX_CLI), {QStringLiteral("read"), QStringLiteral("--port"), port,
                                                QStringLiteral("-o"), file});
    }
    int Finish()
    {
        process_.waitForFinished(300000);
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    QByteArray Saved() const
    {
        QFile file(file_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString file_;
    QProcess process_;
};

const char *Name(Ending ending)
{
    switch (ending) {
    case Ending::Exact: return "exact";
    case Ending::Failed: return "failed";
    case Ending::OtherData: return "OTHER DATA";
    }
    return "";
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool oneAtATime = app.arguments().contains(QStringLiteral("--one-at-a-time"));
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));  // the port choice stays out of the user's settings

    int total[3] = {0, 0, 0};
    std::printf("qx914b-cli read against a virtual radio holding one answer back (%s)\n",
                oneAtATime ? "one read at a time" : "the 11 reads of a stall length at once");
    QElapsedTimer wall;
    wall.start();
    for (const char *header : kHeaders) {
        const QStringList headerOption{QStringLiteral("--reply-header"), QString::fromLatin1(header)};
        // What the radio holds, read once without a stall.
        QByteArray expected;
        {
            Radio radio(folder.filePath(QStringLiteral("radio-%1").arg(QLatin1String(header))), headerOption);
            if (!radio.WaitReady()) {
                std::fprintf(stderr, "cannot start %s\n", QX_VIRTUAL_RADIO);
                return 1;
            }
            Read read(radio.Link(), folder.filePath(QStringLiteral("expected-%1.zlt").arg(QLatin1String(header))));
            if (read.Finish() != 0) {
                std::fprintf(stderr, "the read without a stall did not complete (reply header %s)\n", header);
                return 1;
            }
            expected = read.Saved();
        }

        int counts[3] = {0, 0, 0};
        std::printf(" reply header %s\n", header);
        for (const int ms : kStalls) {
            const int size = int(std::size(kPoints));
            const int batch = oneAtATime ? 1 : size;
            for (int first = 0; first < size; first += batch) {
                std::vector<std::unique_ptr<Radio>> radios;
                std::vector<std::unique_ptr<Read>> reads;
                for (int i = first; i < first + batch; ++i) {
                    const QString name = QStringLiteral("%1-%2-%3").arg(QLatin1String(header)).arg(kPoints[i].answer).arg(ms);
                    radios.push_back(std::make_unique<Radio>(
                        folder.filePath(QStringLiteral("radio-") + name),
                        headerOption + QStringList{QStringLiteral("--stall"),
                                                   QStringLiteral("%1:%2").arg(kPoints[i].answer).arg(ms)}));
                }
                for (const auto &radio : radios)
                    radio->WaitReady();
                for (int i = first; i < first + batch; ++i) {
                    const QString name = QStringLiteral("%1-%2-%3").arg(QLatin1String(header)).arg(kPoints[i].answer).arg(ms);
                    reads.push_back(std::make_unique<Read>(radios[size_t(i - first)]->Link(),
                                                           folder.filePath(QStringLiteral("read-") + name + ".zlt")));
                }
                for (int i = first; i < first + batch; ++i) {
                    Read &read = *reads[size_t(i - first)];
                    const int exit = read.Finish();
                    const Ending ending = exit != 0 ? Ending::Failed
                                          : read.Saved() == expected ? Ending::Exact
                                                                     : Ending::OtherData;
                    ++counts[int(ending)];
                    ++total[int(ending)];
                    std::printf("  %3d ms  answer %3d  %-42s %s", ms, kPoints[i].answer, kPoints[i].what, Name(ending));
                    if (ending == Ending::Failed)
                        std::printf(" (exit status %d)", exit);
                    std::printf("\n");
                }
            }
        }
        const int reads = counts[0] + counts[1] + counts[2];
        std::printf("  reply header %s, of %d reads: exact %d (%.2f), failed %d (%.2f), other data %d (%.2f)\n",
                    header, reads, counts[0], double(counts[0]) / reads, counts[1], double(counts[1]) / reads,
                    counts[2], double(counts[2]) / reads);
    }
    const int reads = total[0] + total[1] + total[2];
    std::printf("  of all %d reads: exact %d (%.2f), failed %d (%.2f), other data %d (%.2f); %.1f s wall\n", reads,
                total[0], double(total[0]) / reads, total[1], double(total[1]) / reads, total[2],
                double(total[2]) / reads, double(wall.elapsed()) / 1000.0);
    return 0;
}
