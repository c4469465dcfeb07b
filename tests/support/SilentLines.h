#pragma once

// Lines to ports on which every port opens and nothing ever answers: a
// station's ports without radios.

#include "jobs/JobRunner.h"
#include "radio/RadioLink.h"

#include <memory>

class SilentLines : public LineMaker {
public:
    std::unique_ptr<RadioLink> Make(const PortTarget &) const override { return std::make_unique<Silent>(); }

private:
    class Silent : public RadioLink {
    public:
        bool SetPortNumber(qint16) override { return false; }
        qint16 PortNumber() const override { return 1; }
        bool Open() override { return open_ = true; }
        void Close() override { open_ = false; }
        bool IsOpen() const override { return open_; }
        bool Send(quint8) override { return open_; }
        QByteArray TakeReceived() override { return {}; }

    private:
        bool open_ = false;
    };
};
