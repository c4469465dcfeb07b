#pragma once

#include "config/ConfigurationSession.h"
#include "jobs/JobRunner.h"
#include "jobs/Journal.h"

#include <QString>

// What the programming station does to each radio, as jobs for the runner.
struct StationWork {
    StationJob job = StationJob::WriteVerify;
    SessionSnapshot file;   // the configuration written or compared
    QString folder;         // where a read saves each radio
    // Write and verify: read each radio first, and leave one that already
    // holds the file's values as it is ("already holds this file").
    bool skipSame = false;
};

// The job for the runner. A read saves into the folder a file named by the
// port and the time ("ttyUSB0-20261214-153012.zlt"), never over a file
// that is there; its path goes into the report's first result line. After
// a write, a read back whose handshake is not answered is tried once more
// (the radio may still be busy with what it was given), as the command
// line's --retries tries a job again; the write is never sent twice. A
// verify's differences are the report's results, in verify's words.
RadioJob StationRadioJob(const StationWork &work);

// The name of the file a read of `port` saves at `time`: the port's name
// with every character but ASCII letters, digits and "-" written "_XX", so
// that two ports never share a name.
QString ReadFileName(const QString &port, const QDateTime &time);
// A path in `folder` for a file of `port` at `time` with the extension
// ("zlt", "pdf") that no file has yet: a second one in the same second gets
// "-2", "-3" before the extension.
QString FreePortFilePath(const QString &folder, const QString &port, const QDateTime &time, const QString &extension);
