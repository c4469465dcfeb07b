#pragma once

// Radios on a station's ports inside the test's own process: each port's
// line leads to a RadioEmulator that answers at once, in real time, so the
// station runs its real jobs (and the command line its commands) without
// pseudo-terminals. A port is known by its device's file name ("a" for
// ports/a), so the station's tile and a command given the device's path
// reach the same radio. A radio stays on its cable while lines to it close
// and open again; a port without a radio is silent.

#include "RadioEmulator.h"
#include "jobs/JobRunner.h"
#include "radio/RadioLink.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <memory>
#include <utility>

class EmulatedRadios : public LineMaker {
public:
    // A radio on the port `name` with `image` as its memory.
    void Plug(const QString &name, const QByteArray &image, const RadioEmulator::Options &options = {})
    {
        auto radio = std::make_shared<Radio>(options);
        radio->emulator.Image() = image;
        radio->emulator.note = [notes = &radio->notes](const QString &text) { *notes << text; };
        radios_.insert(name, radio);
    }

    std::unique_ptr<RadioLink> Make(const PortTarget &target) const override
    {
        return std::make_unique<Line>(radios_.value(QFileInfo(target.device).fileName()));
    }

    // The radio's memory, and the exchanges it recognised ("write 0000: ...").
    QByteArray Image(const QString &name) const
    {
        const std::shared_ptr<Radio> radio = radios_.value(name);
        const QMutexLocker lock(&radio->mutex);
        return radio->emulator.Image();
    }
    QStringList Notes(const QString &name) const
    {
        const std::shared_ptr<Radio> radio = radios_.value(name);
        const QMutexLocker lock(&radio->mutex);
        return radio->notes;
    }
    // Whole writes the radio took: each begins at block 0000.
    int Writes(const QString &name) const { return int(Notes(name).filter(QStringLiteral("write 0000:")).size()); }

private:
    struct Radio {
        explicit Radio(const RadioEmulator::Options &options) : emulator(options) {}
        RadioEmulator emulator;
        QStringList notes;
        QMutex mutex;
    };

    class Line : public RadioLink {
    public:
        explicit Line(std::shared_ptr<Radio> radio) : radio_(std::move(radio)) {}
        bool SetPortNumber(qint16) override { return false; }
        qint16 PortNumber() const override { return 1; }
        bool Open() override { return open_ = true; }
        void Close() override { open_ = false; }
        bool IsOpen() const override { return open_; }
        bool Send(quint8 sent) override
        {
            if (!open_)
                return false;
            if (radio_) {
                const QMutexLocker lock(&radio_->mutex);
                received_ += radio_->emulator.Receive(sent);
            }
            return true;
        }
        QByteArray TakeReceived() override { return std::exchange(received_, {}); }

    private:
        std::shared_ptr<Radio> radio_;
        bool open_ = false;
        QByteArray received_;
    };

    QHash<QString, std::shared_ptr<Radio>> radios_;
};
