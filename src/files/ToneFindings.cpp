#include "files/ConfigurationFindings.h"

#include "config/ChannelEditor.h"
#include "config/ConfigText.h"

#include <QCoreApplication>

// The words for a single tone value, apart from the findings of a whole
// configuration, so that the table readers' change lines use them without
// the memory codec behind the findings.

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ConfigurationFindings)
};
}  // namespace

std::optional<QString> ToneCorrection(const QString &tone)
{
    const QString text = tone.trimmed();
    if (!IsPlainNumber(text))
        return std::nullopt;
    const double hertz = LeadingNumber(text);
    if (hertz < 67.0)
        return Text::tr("低于 67.0 Hz");
    if (hertz > 250.3)
        return Text::tr("高于 250.3 Hz");
    if (!SameTone(EditorStoredTone(text), text))
        return Text::tr("小数超过一位");
    return std::nullopt;
}

QString DcsNotInToneList()
{
    return Text::tr("\"%1\" 不是亚音列表中的 DCS 码");
}

