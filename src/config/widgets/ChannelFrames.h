#pragma once

#include <QObject>

class ChannelEditor;
class ConfigurationSession;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

// The editor frame "信道编辑" and the channel frame "信道参数" with the list
// ListView1 and the two view buttons, mirroring the session.
class ChannelFrames : public QObject {
    Q_OBJECT
public:
    ChannelFrames(ConfigurationSession &session, ChannelEditor &editor, QWidget *parent);

    QGroupBox *EditorFrame() const { return editorFrame_; }
    QGroupBox *ChannelFrame() const { return channelFrame_; }

    // The selected list row, 1..16, or 0 when no row is selected.
    int SelectedRow() const;

    void Refresh();

private:
    void PushEditorBoxes();

    ConfigurationSession &session_;
    ChannelEditor &editor_;
    QGroupBox *editorFrame_;
    QGroupBox *channelFrame_;
    QLineEdit *rxFrequency_;   // Combo15
    QComboBox *rxTone_;        // Combo10
    QLineEdit *txFrequency_;   // Combo16
    QComboBox *txTone_;        // Combo11
    QCheckBox *busyLock_;      // Check6
    QCheckBox *shift_;         // Check7
    QPushButton *deleteButton_;  // Command1
    QPushButton *okButton_;      // Command2
    QPushButton *normalView_;    // Command3
    QPushButton *testView_;      // Command4
    QTreeWidget *list_;          // ListView1
};
