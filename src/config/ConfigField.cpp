/*
 * Turns a ConfigField into the name the window shows, choosing the wording by its kind. Only the
 * memory-block name is translated here; the other kinds take their words from the label and
 * difference helpers.
 */
#include "config/ConfigField.h"

#include "config/Choices.h"
#include "config/Differences.h"
#include "config/Labels.h"

#include <QCoreApplication>

namespace {
// The field's name comes in the language the program shows.
struct FieldText {
    // Provides a tr whose translation context is "ConfigField".
    Q_DECLARE_TR_FUNCTIONS(ConfigField)
};
}  // namespace

QString ConfigField::Name() const
{
    switch (kind) {
    case Kind::Text: return SettingLabel(text);
    case Kind::Flag: return SettingLabel(flag);
    case Kind::ScanEntry: return ChannelName(channel) + QLatin1Char(' ') + ScanColumnTitle();
    case Kind::Channel: return DifferenceText::ChannelField(channel, column);
    case Kind::ChannelBandwidth: return ChannelName(channel) + QLatin1Char(' ') + SettingLabel(TextSetting::Bandwidth);
    // The address is written as four upper-case hexadecimal digits with leading zeros: 0x3b0 gives
    // "03B0".
    case Kind::Block: return FieldText::tr("存储块 0x%1").arg(QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper());
    }
    // Reached only for a kind outside the named ones.
    return {};
}
