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
};

// The job for the runner. A read saves into the folder a file named by the
// port and the time ("ttyUSB0-20261214-153012.zlt"), never over a file
// that is there; its path goes into the report's first result line.
RadioJob StationRadioJob(const StationWork &work);

// The name of the file a read of `port` saves at `time`: the port's name
// with every character but ASCII letters, digits and "-" written "_XX", so
// that two ports never share a name.
QString ReadFileName(const QString &port, const QDateTime &time);
