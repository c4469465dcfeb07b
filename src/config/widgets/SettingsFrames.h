#pragma once

#include "config/RadioConfiguration.h"

#include <QObject>

#include <array>
#include <vector>

class ConfigurationSession;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;

// The frames "机型选择", "功能设置", "扫描设置" and "选扫描信道" of the main
// window. Each box mirrors one setting of the session: a pick or a click goes
// to the session as the user's change, and every change of the session is
// shown again.
class SettingsFrames : public QObject {
    Q_OBJECT
public:
    SettingsFrames(ConfigurationSession &session, QWidget *parent);

    QGroupBox *ModelFrame() const { return modelFrame_; }
    QGroupBox *FunctionFrame() const { return functionFrame_; }
    QGroupBox *ScanFrame() const { return scanFrame_; }
    QGroupBox *ScanListFrame() const { return scanListFrame_; }

    void Refresh();

private:
    struct TextBox {
        TextSetting setting;
        QComboBox *box;
        QLabel *label;
    };
    struct FlagBox {
        FlagSetting setting;
        QCheckBox *box;
        QLabel *label;
    };

    // A pick-only box with the setting's choices (the priority channel's
    // follow the scan list: Refresh fills them).
    QComboBox *AddTextBox(TextSetting setting, const QString &name, const QString &caption, QWidget *frame);
    QCheckBox *AddFlagBox(FlagSetting setting, const QString &name, const QString &caption, QWidget *frame);
    QLabel *LabelOf(TextSetting setting) const;
    QLabel *LabelOf(FlagSetting setting) const;
    QComboBox *BoxOf(TextSetting setting) const;
    QCheckBox *BoxOf(FlagSetting setting) const;

    ConfigurationSession &session_;
    QGroupBox *modelFrame_;
    QGroupBox *functionFrame_;
    QGroupBox *scanFrame_;
    QGroupBox *scanListFrame_;
    QComboBox *bandBox_ = nullptr;
    std::vector<TextBox> textBoxes_;
    std::vector<FlagBox> flagBoxes_;
    std::array<QCheckBox *, kScanListSize> scanList_{};
};
