/*
 * Builds the model, function, scan and scan-list group boxes and keeps every box in step with a
 * ConfigurationSession. Each combo box and check box is recorded with its setting and label in
 * textBoxes_ or flagBoxes_, and LabelOf and BoxOf find them by setting, both for the layouts and
 * for Refresh. A user's pick or click goes to the session as a ChangeBy::User change, and Refresh
 * then redraws every box from the session's configuration. A change the session refuses or reverts
 * therefore shows the old value again. Refresh also runs on each Changed signal of the session and
 * sets which scan controls are enabled or visible from the session's control state. A setting must
 * be added before the layout code or Refresh looks it up, since the lookups return null for a
 * setting not yet added.
 */
#include "config/widgets/SettingsFrames.h"

#include "config/Choices.h"
#include "config/ConfigurationSession.h"
#include "config/widgets/BoxHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// A group box with the given caption and object name, owned by the parent widget.
QGroupBox *MakeFrame(const QString &caption, const QString &name, QWidget *parent)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

// A check box and the label that names it, side by side.
QWidget *CheckRow(QCheckBox *box, QLabel *label, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(box);
    layout->addWidget(label);
    layout->addStretch();
    // The buddy link lets the label's mnemonic move focus to the check box.
    label->setBuddy(box);
    return row;
}
} // namespace

SettingsFrames::SettingsFrames(ConfigurationSession &session, QWidget *parent)
    : QObject(parent), session_(session)
{
    // Model frame: model, band and bandwidth, one under the other.
    modelFrame_ = MakeFrame(tr("机型选择"), QStringLiteral("ModelFrame"), parent);
    auto *modelLayout = new QGridLayout(modelFrame_);
    AddTextBox(TextSetting::Model, QStringLiteral("Combo1"), tr("机型："), modelFrame_);
    // The band box is built by hand rather than through AddTextBox, so it can take its own
    // choices, drop typed characters and use its own activated handler.
    bandBox_ = new QComboBox(modelFrame_);  // the band box takes picks from its list only
    bandBox_->setObjectName(QStringLiteral("Combo14"));
    SetBoxChoices(bandBox_, BandChoices());
    DiscardTypedCharacters(bandBox_);  // a typed digit would pick a band and ask the band question
    // Registering it in textBoxes_ by hand lets LabelOf, BoxOf and Refresh treat it like every
    // other text box.
    textBoxes_.push_back({TextSetting::Band, bandBox_, MakeLabel(tr("频段："), QStringLiteral("Combo14"), modelFrame_)});
    connect(bandBox_, &QComboBox::activated, this, [this](int index) {
        session_.SetText(TextSetting::Band, StoredBoxText(bandBox_, index), ChangeBy::User);
        Refresh();  // a cancelled band change shows the old band again
    });
    AddTextBox(TextSetting::Bandwidth, QStringLiteral("Combo13"), tr("段宽："), modelFrame_);
    // Each setting goes on the row below those already placed, label in column 0 and box in column
    // 1.
    for (TextSetting s : {TextSetting::Model, TextSetting::Band, TextSetting::Bandwidth}) {
        const int row = modelLayout->rowCount();
        modelLayout->addWidget(LabelOf(s), row, 0);
        modelLayout->addWidget(BoxOf(s), row, 1);
    }

    // Function frame: three boxes on the left, two check boxes on the right.
    functionFrame_ = MakeFrame(tr("功能设置"), QStringLiteral("FunctionFrame"), parent);
    auto *functionLayout = new QGridLayout(functionFrame_);
    AddTextBox(TextSetting::SquelchLevel, QStringLiteral("Combo2"), tr("噪 音 级 数："), functionFrame_);
    AddTextBox(TextSetting::TimeOutTimer, QStringLiteral("Combo3"), tr("发射限时TOT:"), functionFrame_);
    AddTextBox(TextSetting::MonitorKey, QStringLiteral("Combo12"), tr("Monitor Key："), functionFrame_);
    AddFlagBox(FlagSetting::BatterySave, QStringLiteral("Check2"), tr("省电功能"), functionFrame_);
    AddFlagBox(FlagSetting::Beep, QStringLiteral("Check5"), tr("Beep标志"), functionFrame_);
    // The three boxes take rows 0 to 2. The two check rows share rows 0 and 1 in column 2.
    int row = 0;
    for (TextSetting s : {TextSetting::SquelchLevel, TextSetting::TimeOutTimer, TextSetting::MonitorKey}) {
        functionLayout->addWidget(LabelOf(s), row, 0);
        functionLayout->addWidget(BoxOf(s), row, 1);
        ++row;
    }
    functionLayout->addWidget(CheckRow(BoxOf(FlagSetting::BatterySave), LabelOf(FlagSetting::BatterySave), functionFrame_), 0, 2);
    functionLayout->addWidget(CheckRow(BoxOf(FlagSetting::Beep), LabelOf(FlagSetting::Beep), functionFrame_), 1, 2);

    // Scan frame: the two scan check boxes on the left, the scan settings on the right.
    scanFrame_ = MakeFrame(tr("扫描设置"), QStringLiteral("ScanFrame"), parent);
    auto *scanLayout = new QGridLayout(scanFrame_);
    AddFlagBox(FlagSetting::ChannelScan, QStringLiteral("Check1"), tr("信道扫描"), scanFrame_);
    AddFlagBox(FlagSetting::PriorityScan, QStringLiteral("Check4"), tr("优先扫描"), scanFrame_);
    AddTextBox(TextSetting::ScanMode, QStringLiteral("Combo5"), tr("扫描方式 ："), scanFrame_);
    AddTextBox(TextSetting::PriorityChannel, QStringLiteral("Combo9"), tr("优先扫描信道："), scanFrame_);
    AddTextBox(TextSetting::DwellTime, QStringLiteral("Combo6"), tr("停留时间："), scanFrame_);
    AddTextBox(TextSetting::BackScanTime, QStringLiteral("Combo8"), tr("回扫时间："), scanFrame_);
    AddTextBox(TextSetting::RevertChannel, QStringLiteral("Combo7"), tr("恢复信道："), scanFrame_);
    AddFlagBox(FlagSetting::FixFlag, QStringLiteral("Check8"), tr("FIX"), scanFrame_);
    scanLayout->addWidget(CheckRow(BoxOf(FlagSetting::ChannelScan), LabelOf(FlagSetting::ChannelScan), scanFrame_), 0, 0);
    scanLayout->addWidget(CheckRow(BoxOf(FlagSetting::PriorityScan), LabelOf(FlagSetting::PriorityScan), scanFrame_), 1, 0);
    // Each row places a label and box in columns 1 and 2, then a second pair in columns 3 and 4.
    // The third row's second entry is never placed, because the r < 2 test skips it. Row 2's
    // columns 3 and 4 are left for the FIX box.
    const std::array<std::array<TextSetting, 2>, 3> scanRows = {{
        {TextSetting::ScanMode, TextSetting::PriorityChannel},
        {TextSetting::DwellTime, TextSetting::BackScanTime},
        {TextSetting::RevertChannel, TextSetting::RevertChannel},
    }};
    for (int r = 0; r < 3; ++r) {
        scanLayout->addWidget(LabelOf(scanRows[r][0]), r, 1);
        scanLayout->addWidget(BoxOf(scanRows[r][0]), r, 2);
        if (r < 2) {
            scanLayout->addWidget(LabelOf(scanRows[r][1]), r, 3);
            scanLayout->addWidget(BoxOf(scanRows[r][1]), r, 4);
        }
    }
    // The FIX box is never visible: it only carries a flag of configuration files.
    BoxOf(FlagSetting::FixFlag)->setVisible(false);
    LabelOf(FlagSetting::FixFlag)->setVisible(false);
    // The hidden FIX box still gets a grid cell, so Refresh can enable and disable it like the
    // other scan controls.
    scanLayout->addWidget(LabelOf(FlagSetting::FixFlag), 2, 3);
    scanLayout->addWidget(BoxOf(FlagSetting::FixFlag), 2, 4);

    // Scan-list frame: CH01..CH15 in one column.
    scanListFrame_ = MakeFrame(tr("选扫描信道"), QStringLiteral("ScanListFrame"), parent);
    auto *scanListLayout = new QVBoxLayout(scanListFrame_);
    scanListLayout->setSpacing(0);
    // The object names count from 0 ("Check3(0)"), while the captions count from 1 through
    // ChannelName(i + 1). The session is given the zero-based index i.
    for (int i = 0; i < kScanListSize; ++i) {
        auto *box = new QCheckBox(ChannelName(i + 1), scanListFrame_);
        box->setObjectName(QStringLiteral("Check3(%1)").arg(i));
        scanListLayout->addWidget(box);
        scanList_[static_cast<size_t>(i)] = box;
        connect(box, &QCheckBox::clicked, this, [this, i](bool on) {
            session_.SetScanListEntry(i, on, ChangeBy::User);
            Refresh();  // an empty channel's box springs back
        });
    }

    // Any change of the session, from these boxes or elsewhere, redraws every frame. The direct
    // call fills the boxes once at construction.
    connect(&session_, &ConfigurationSession::Changed, this, &SettingsFrames::Refresh);
    Refresh();
}

QComboBox *SettingsFrames::AddTextBox(TextSetting setting, const QString &name, const QString &caption,
                                      QWidget *frame)
{
    // The box shows each choice in the program's language and hands on the
    // stored text of the entry picked.
    QComboBox *box = MakePickOnlyBox(
        name, SettingChoices(setting), [setting](const QString &stored) { return ShownSettingText(setting, stored); }, frame);
    // The label is made with the box's name, so each box keeps its own label for layout and for
    // enabling.
    textBoxes_.push_back({setting, box, MakeLabel(caption, name, frame)});
    // The box pointer is captured, so the handler reads the stored text of the entry picked in
    // that same box.
    connect(box, &QComboBox::activated, this, [this, setting, box](int index) {
        session_.SetText(setting, StoredBoxText(box, index), ChangeBy::User);
        Refresh();
    });
    return box;
}

QCheckBox *SettingsFrames::AddFlagBox(FlagSetting setting, const QString &name, const QString &caption,
                                      QWidget *frame)
{
    QCheckBox *box = MakeBareCheckBox(name, frame);
    flagBoxes_.push_back({setting, box, MakeLabel(caption, name, frame)});
    connect(box, &QCheckBox::clicked, this, [this, setting](bool on) {
        session_.SetFlag(setting, on, ChangeBy::User);
        Refresh();  // a cancelled question puts the old state back
    });
    return box;
}

// A linear search over the few registered boxes. It returns nullptr for a setting never added, and
// Refresh dereferences the result without a check, so every setting it names must be added in the
// constructor.
QLabel *SettingsFrames::LabelOf(TextSetting setting) const
{
    for (const TextBox &t : textBoxes_)
        if (t.setting == setting)
            return t.label;
    return nullptr;
}

QLabel *SettingsFrames::LabelOf(FlagSetting setting) const
{
    for (const FlagBox &f : flagBoxes_)
        if (f.setting == setting)
            return f.label;
    return nullptr;
}

QComboBox *SettingsFrames::BoxOf(TextSetting setting) const
{
    for (const TextBox &t : textBoxes_)
        if (t.setting == setting)
            return t.box;
    return nullptr;
}

QCheckBox *SettingsFrames::BoxOf(FlagSetting setting) const
{
    for (const FlagBox &f : flagBoxes_)
        if (f.setting == setting)
            return f.box;
    return nullptr;
}

void SettingsFrames::Refresh()
{
    const RadioConfiguration &config = session_.Configuration();
    const ControlState &controls = session_.Controls();

    // The priority channel's choices come from the configuration. They are rebuilt only when they
    // differ from the box's current stored texts, and ShowBoxText below then selects the current
    // value among them.
    QComboBox *priorityBox = BoxOf(TextSetting::PriorityChannel);
    if (StoredBoxTexts(priorityBox) != config.PriorityChannelChoices())
        SetBoxChoices(priorityBox, config.PriorityChannelChoices());
    // Every text box, the band box included, is set to the configuration's text, and every check
    // box to its flag.
    for (const TextBox &t : textBoxes_)
        ShowBoxText(t.box, config.Text(t.setting));
    for (const FlagBox &f : flagBoxes_)
        ShowChecked(f.box, config.Flag(f.setting));
    for (int i = 0; i < kScanListSize; ++i)
        ShowChecked(scanList_[static_cast<size_t>(i)], config.ScanListEntry(i));

    // Disabling the scan frame disables everything inside it. The per-control flags below add
    // finer rules within an enabled frame.
    scanFrame_->setEnabled(controls.scanFrameEnabled);
    // These four boxes follow scanControlsEnabled, while the priority channel has its own flag
    // below.
    for (TextSetting s : {TextSetting::ScanMode, TextSetting::DwellTime, TextSetting::BackScanTime,
                          TextSetting::RevertChannel}) {
        BoxOf(s)->setEnabled(controls.scanControlsEnabled);
        LabelOf(s)->setEnabled(controls.scanControlsEnabled);
    }
    for (FlagSetting s : {FlagSetting::PriorityScan, FlagSetting::FixFlag}) {
        BoxOf(s)->setEnabled(controls.scanControlsEnabled);
        LabelOf(s)->setEnabled(controls.scanControlsEnabled);
    }
    priorityBox->setEnabled(controls.priorityChannelEnabled);
    LabelOf(TextSetting::PriorityChannel)->setEnabled(controls.priorityChannelEnabled);
    scanListFrame_->setEnabled(controls.scanControlsEnabled);
    for (QCheckBox *box : scanList_)
        box->setEnabled(controls.scanControlsEnabled);
    // The scan-list frame may be hidden outright, apart from being enabled or disabled.
    scanListFrame_->setVisible(controls.scanListFrameVisible);
}
