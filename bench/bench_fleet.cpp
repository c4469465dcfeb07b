// Several radios at once: the qx914b-cli program against qx914b-virtual-radio
// programs on pseudo-terminals. It reads one radio into a file, then writes
// that file to one radio, to four and to sixteen at once, and verifies one
// radio, four and sixteen at once, and prints each time and the ratios of
// four and sixteen at once to one (the target for sixteen: 1.05 at most).
// Each port runs its own exchange with its own pacing, so sixteen should
// take hardly longer than one. It never fails on speed.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <sys/resource.h>
#include <memory>
#include <vector>

namespace {

// One run of the program: its wall time and CPU time in seconds, and how it ended.
struct Run {
    double wall = 0;
    double cpu = 0;
    int exit = 0;
};

double ChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Run Timed(const QStringList &arguments)
{
    QProcess program;
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double cpuBefore = ChildrenCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    program.start(QStringLiteral(QX_CLI), arguments);
    program.waitForFinished(600000);
    Run run;
    run.wall = double(wall.nsecsElapsed()) / 1e9;
    run.cpu = ChildrenCpuSeconds() - cpuBefore;
    run.exit = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    return run;
}

void Print(const char *what, const Run &run)
{
    std::printf("  %-30s %7.3f s wall, %6.3f s CPU%s\n", what, run.wall, run.cpu,
                run.exit == 0 ? "" : qPrintable(QStringLiteral(" (exit status %1: not every radio completed)").arg(run.exit)));
}

QStringList WithPorts(QStringList arguments, const QStringList &ports, const QString &file)
{
    for (const QString &port : ports)
        arguments << QStringLiteral("--port") << port;
    return arguments << file;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    // Keep the port choice file out of the user's settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));

    std::vector<std::unique_ptr<QProcess>> radios;
    QStringList ports;
    constexpr int kFleet = 16;
    for (int n = 1; n <= kFleet; ++n) {
        const QString link = folder.filePath(QStringLiteral("radio%1").arg(n));
        auto radio = std::make_unique<QProcess>();
        radio->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        radio->start(QStringLiteral(QX_VIRTUAL_RADIO), {QStringLiteral("--link"), link});
        if (!radio->waitForStarted()) {
            std::fprintf(stderr, "cannot start %s\n", QX_VIRTUAL_RADIO);
            return 1;
        }
        radios.push_back(std::move(radio));
        ports << link;
    }
    QElapsedTimer started;
    started.start();
    for (const QString &port : ports)
        while (!QFileInfo(port).isSymLink() && started.elapsed() < 10000)
            QThread::msleep(10);

    const QString file = folder.filePath(QStringLiteral("fleet.zlt"));
    const Run read = Timed({QStringLiteral("read"), QStringLiteral("--port"), ports[0], QStringLiteral("-o"), file});
    const Run writeOne = Timed(WithPorts({QStringLiteral("write")}, ports.mid(0, 1), file));
    const Run writeFour = Timed(WithPorts({QStringLiteral("write")}, ports.mid(0, 4), file));
    const Run writeAll = Timed(WithPorts({QStringLiteral("write")}, ports, file));
    const Run verifyOne = Timed(WithPorts({QStringLiteral("verify")}, ports.mid(0, 1), file));
    const Run verifyFour = Timed(WithPorts({QStringLiteral("verify")}, ports.mid(0, 4), file));
    const Run verifyAll = Timed(WithPorts({QStringLiteral("verify")}, ports, file));

    std::printf("qx914b-cli against virtual radios (the whole program, start to end)\n");
    Print("read one radio into a file", read);
    Print("write one radio", writeOne);
    Print("write four radios at once", writeFour);
    Print("write sixteen radios at once", writeAll);
    Print("verify one radio", verifyOne);
    Print("verify four radios at once", verifyFour);
    Print("verify sixteen radios at once", verifyAll);
    std::printf("  four at once / one: write %.3f, verify %.3f\n", writeFour.wall / writeOne.wall,
                verifyFour.wall / verifyOne.wall);
    std::printf("  sixteen at once / one: write %.3f, verify %.3f (target: 1.05 at most)\n",
                writeAll.wall / writeOne.wall, verifyAll.wall / verifyOne.wall);

    for (const auto &radio : radios) {
        radio->terminate();
        radio->waitForFinished(10000);
    }
    return 0;
}
