#include "radio/PortSelection.h"

#include "base/OutputFile.h"
#include "base/RegularFile.h"
#include "base/SettingsFolder.h"
#include "radio/RadioLink.h"

#include <QFile>
#include <QtEndian>

PortSettingFile::PortSettingFile() : path_(SettingsFilePath(QStringLiteral("Zelto.dat"))) {}

std::optional<qint16> PortSettingFile::Load() const
{
    // Only read: loading never makes a file. Only a regular file, or the
    // user's own link to a regular file of the user's: anything else at the
    // path (a FIFO, a device, any other symbolic link) counts as a file that
    // cannot be opened, which loads nothing and never waits.
    QFile file(path_);
    if (!OpenRegularFile(file, SymbolicLinks::OwnOnly))
        return std::nullopt;
    char bytes[2];
    if (file.read(bytes, 2) != 2)
        return std::nullopt;
    return qFromLittleEndian<qint16>(bytes);
}

bool PortSettingFile::MakeIfMissing() const
{
    // Opened for reading and writing without writing anything: a regular
    // file keeps its bytes (also through the user's own link), a missing one
    // (or one in place of any other link) is made empty. Anything else at
    // the path refuses the open without waiting.
    OutputFile file(path_, OutputMode::Update, OutputLinks::ReplaceLink);
    return file.Open() && file.Commit();
}

bool PortSettingFile::Store(qint16 number) const
{
    // A symbolic link in the settings folder is replaced by a file of our
    // own (the port number is never written to wherever another link
    // points), unless it is the user's own link to a file of the user's,
    // which is written through. The bytes after the number stay as they are.
    OutputFile file(path_, OutputMode::Update, OutputLinks::ReplaceLink);
    if (!file.Open())
        return false;
    char bytes[2];
    qToLittleEndian(number, bytes);
    return file.Device().write(bytes, 2) == 2 && file.Commit();
}

PortSelection::PortSelection(RadioLink &link, PortSettingFile file, QObject *parent)
    : QObject(parent), link_(link), file_(std::move(file))
{
}

void PortSelection::ReadData()
{
    file_.MakeIfMissing();  // a failure only means that nothing is loaded
    const std::optional<qint16> stored = file_.Load();
    if (!stored)
        return;
    selectedPortNumber_ = *stored;
    if (*stored < 1 || *stored > 4)
        return;
    Tick(*stored);
    link_.SetPortNumber(*stored);
}

void PortSelection::WriteData()
{
    file_.Store(selectedPortNumber_);
}

void PortSelection::ChoosePort(int number)
{
    Tick(number);
    link_.Close();
    link_.SetPortNumber(static_cast<qint16>(number));
    selectedPortNumber_ = static_cast<qint16>(number);
    WriteData();
    link_.Open();
}

void PortSelection::Tick(int port)
{
    // Emitted even when the tick stays, so a menu item that Qt unticked on
    // its own gets its tick back.
    tickedPort_ = port;
    Q_EMIT TickChanged(port);
}
