#pragma once

#include <QObject>
#include <QString>

#include <optional>

class RadioLink;

// The remembered port choice: "Zelto.dat" in the settings folder. Its first
// two bytes hold the port number, signed 16-bit, least significant first;
// bytes after them are kept as they are.
class PortSettingFile {
public:
    // The file in the settings folder.
    PortSettingFile();
    explicit PortSettingFile(QString path) : path_(std::move(path)) {}

    const QString &Path() const { return path_; }

    // Opens the file for reading only; a missing file stays missing. The
    // stored number, or nothing when the file holds fewer than two bytes or
    // cannot be opened. Only a regular file opens, or the user's own link to
    // a regular file of the user's (OwnSettingsLink): a FIFO, a device or
    // any other symbolic link at the path loads nothing, without waiting.
    std::optional<qint16> Load() const;

    // Makes an empty file when none is there, as ReadData's opening for
    // reading and writing does; a file that is there keeps its bytes, also
    // one the user's own link leads to. Any other symbolic link at the path
    // is replaced by an empty file of the program's own (never written
    // through); a FIFO or a device is never opened for writing. False when
    // no regular file is there afterwards.
    bool MakeIfMissing() const;

    // Writes the number over the first two bytes, making the file when it is
    // missing; false when that fails. The user's own link is written
    // through; any other symbolic link at the path is first replaced by a
    // regular file (never written through); a FIFO, a device or a file with
    // the read-only mark is left alone and the store fails.
    bool Store(qint16 number) const;

private:
    QString path_;
};

// The choice of COM port, shared by the port menu and the commands that talk
// to the radio. It holds the number last chosen or loaded and which menu item
// bears the tick; the window's menu mirrors the tick through TickChanged.
class PortSelection : public QObject {
    Q_OBJECT
public:
    PortSelection(RadioLink &link, PortSettingFile file = {}, QObject *parent = nullptr);

    // The number last chosen in the menu or loaded from the file; 0 until then.
    qint16 SelectedPortNumber() const { return selectedPortNumber_; }
    // The menu item (1..4) that bears the tick; 1 at start.
    int TickedPort() const { return tickedPort_; }

    // Makes the file when it is missing (see MakeIfMissing), then loads
    // SelectedPortNumber from it. A number 1..4 moves the tick
    // there and becomes the link's port number (refused while the port is
    // open). Any other number, or none, changes nothing else.
    void ReadData();
    // Stores SelectedPortNumber in the file; a failure is not reported.
    void WriteData();

    // A click on the menu item of port `number`: tick, close, set the port
    // number, store the choice, open. Each step runs even if one before failed,
    // and clicking the ticked item does all of them again.
    void ChoosePort(int number);

    const PortSettingFile &File() const { return file_; }

Q_SIGNALS:
    void TickChanged(int port);

private:
    void Tick(int port);

    RadioLink &link_;
    PortSettingFile file_;
    qint16 selectedPortNumber_ = 0;
    int tickedPort_ = 1;
};
