#pragma once

#include "files/AllowList.h"
#include "files/ConfigurationFindings.h"

#include <QList>
#include <QString>

#include <optional>

class RadioConfiguration;

// The one verdict on sending a configuration to a radio, which the command
// line's check and write and the programming station all ask, so that
// nothing reaches a radio through one route that another refuses. Every
// value is judged as the radio will get it: the value its bytes decode to.

// Every finding of a configuration in the window's order, then the values
// the allow list does not allow.
QList<Finding> JudgedValues(const RadioConfiguration &config, const std::optional<AllowList> &allowed);

// Whether a write refuses a configuration with this finding before any port
// is opened: a value the radio cannot hold (unless forced), a value outside
// the shop's allow list (forced or not), and with `strict` every finding,
// notes included.
bool WriteRefuses(const Finding &finding, bool strict, bool force);

// What a write makes of a configuration: the findings that refuse it and
// the ones it is sent with (warnings), each in the window's order. The
// write's own scan checks come first: a configuration whose scan settings
// it cannot send ("扫描信道设置错误 !") is refused whatever its values.
struct WriteVerdict {
    bool scanSettingsRefused = false;
    QList<Finding> refused;
    QList<Finding> warnings;

    bool Refused() const { return scanSettingsRefused || !refused.isEmpty(); }
    // Whether only values the radio cannot hold refuse it, which --force
    // would send.
    bool OnlyNotHeld() const;
};

WriteVerdict JudgeWrite(const RadioConfiguration &config, const std::optional<AllowList> &allowed, bool strict,
                        bool force);
