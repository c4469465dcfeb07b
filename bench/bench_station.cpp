// The programming station with many radios at once: qx914b-station in
// automatic mode (offscreen) on a folder of ports where qx914b-virtual-radio
// programs are plugged in. It times one radio written and verified, then
// eight plugged in together, each from the moment the radios are there until
// the journal holds a line for every one of them, and prints both times and
// their ratio (the target: about 1.05). Each port runs its own exchange in
// its own thread, so eight should take hardly longer than one. It never
// fails on speed.

#include <QCoreApplication>
#include <QDir>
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

constexpr int kLimitMs = 600'000;

int JournalLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The header line is not a radio.
    return qMax(0, int(file.readAll().count("\r\n")) - 1);
}

// Plugs `count` virtual radios into a fresh folder, starts the station on it
// and returns the seconds until the journal has a line for each; negative
// when it did not get there.
double Timed(const QString &work, int count, const QString &file)
{
    const QString ports = QDir(work).filePath(QStringLiteral("ports-%1").arg(count));
    const QString journal = QDir(work).filePath(QStringLiteral("journal-%1.csv").arg(count));
    QDir().mkpath(ports);
    std::vector<std::unique_ptr<QProcess>> radios;
    for (int i = 1; i <= count; ++i) {
        auto radio = std::make_unique<QProcess>();
        radio->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        radio->start(QStringLiteral(QX_VIRTUAL_RADIO), {"--link", QDir(ports).filePath(QStringLiteral("radio%1").arg(i))});
        radios.push_back(std::move(radio));
    }
    for (int i = 1; i <= count; ++i)
        while (!QFileInfo::exists(QDir(ports).filePath(QStringLiteral("radio%1").arg(i))))
            QThread::msleep(20);

    QProcess station;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    station.setProcessEnvironment(environment);
    station.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer wall;
    wall.start();
    station.start(QStringLiteral(QX_STATION), {"--auto", "--ports-folder", ports, "--journal", journal, file});
    double seconds = -1;
    while (wall.elapsed() < kLimitMs) {
        if (JournalLines(journal) >= count) {
            seconds = double(wall.nsecsElapsed()) / 1e9;
            break;
        }
        QThread::msleep(20);
    }
    station.terminate();
    station.waitForFinished(10'000);
    for (const auto &radio : radios) {
        radio->terminate();
        radio->waitForFinished(10'000);
    }
    return seconds;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    const QString file = QStringLiteral(QX_SOURCE_DIR "/tests/data/example.zlt");
    std::printf("qx914b-station, automatic mode, write and verify, from the station's start to the last journal line:\n");
    const double one = Timed(work.path(), 1, file);
    std::printf("  1 radio                       %7.3f s\n", one);
    const double eight = Timed(work.path(), 8, file);
    std::printf("  8 radios at once              %7.3f s\n", eight);
    if (one > 0 && eight > 0)
        std::printf("  ratio 8 : 1                   %7.3f   (target about 1.05)\n", eight / one);
    else
        std::printf("  not every radio got its journal line in time\n");
    return 0;
}
