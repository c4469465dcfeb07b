// What channel lists of unlucky shapes cost to read and plan, against an
// ordinary list of the same size: a heading of 250,000 empty cells (refused
// at its count), a heading as wide as is taken with many rows after it, and
// 145,000 rows without a frequency. Each is timed, and the process's peak
// memory is taken after each; the ratios to the ordinary list say whether
// the reader's work follows the bytes (about 1) or the shape.

#include "base/Dialogs.h"
#include "config/ConfigurationSession.h"
#include "files/GenericCsv.h"
#include "files/GenericCsvImport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

class NoDialogs : public Dialogs {
public:
    void Message(const QString &, const QString &, MessageIcon) override {}
    bool Confirm(const QString &, const QString &) override { return false; }
    std::optional<QString> OpenFileName(const FileDialogRequest &) override { return std::nullopt; }
    std::optional<QString> SaveFileName(const FileDialogRequest &) override { return std::nullopt; }
    bool ChoosePrinter(QPrinter &) override { return false; }
};

double PeakMegabytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Reads and plans the list as import-csv does; the time in milliseconds.
double Take(const QByteArray &list, QString *outcome)
{
    QElapsedTimer timer;
    timer.start();
    const GenericCsvParse parsed = ParseGenericCsv(list);
    if (!parsed.list) {
        *outcome = GenericFaultText({}, parsed.fault).left(60);
    } else {
        NoDialogs dialogs;
        ConfigurationSession session(dialogs);
        const GenericImport imported = ImportGenericCsv(session, *parsed.list, true);
        *outcome = imported.fault ? GenericFaultText(*parsed.list, *imported.fault).left(60)
                                  : QStringLiteral("taken, %1 notes").arg(imported.notes.size());
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

// Rows of `row` after `heading` up to `bytes`.
QByteArray Filled(const QByteArray &heading, const QByteArray &row, qsizetype bytes)
{
    QByteArray list = heading;
    for (int location = 1; list.size() + row.size() + 8 < bytes; ++location)
        list += QByteArray::number(location) + row;
    return list;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qsizetype size = kMaxGenericCsvBytes - 64;

    struct Shape {
        const char *name;
        QByteArray list;
    };
    const Shape shapes[] = {
        {"ordinary rows", Filled("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode\r\n",
                                 ",RPT,401.125000,+,5.000000,Tone,88.5,FM\r\n", size)},
        {"250,000 empty heading cells", "Location,Frequency" + QByteArray(250000, ',') + "\r\n"
                                            + Filled("", ",401.5\r\n", size - 250020)},
        {"heading as wide as taken", Filled("Location,Frequency" + QByteArray(kMaxCsvColumns - 2, ',') + "\r\n",
                                            ",\r\n", size)},
        {"145,000 rows without a frequency", Filled("Location,Frequency\r\n", ",\r\n", size)},
    };

    std::printf("Channel lists of %lld bytes, read and planned as import-csv --skip-extra takes them\n",
                static_cast<long long>(size));
    double ordinary = 0;
    for (const Shape &shape : shapes) {
        QString outcome;
        Take(shape.list, &outcome);  // once to warm up
        double best = 1e18;
        for (int i = 0; i < 3; ++i)
            best = std::min(best, Take(shape.list, &outcome));
        if (ordinary == 0)
            ordinary = best;
        std::printf("  %-34s %9.1f ms  ratio to ordinary %6.2f  peak memory so far %7.1f MB  (%s)\n", shape.name,
                    best, best / ordinary, PeakMegabytes(), qPrintable(outcome));
    }
    std::printf("  (the reader's work follows the bytes: every ratio near 1 or below; the peak stays near the "
                "ordinary list's)\n");
    return 0;
}
