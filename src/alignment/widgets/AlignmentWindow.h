#pragma once

#include "alignment/AlignmentSession.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The alignment window Dialog ("测试模式"). It mirrors an AlignmentSession:
// its step boxes, labels, text boxes and bars show the session's state, and
// the clicks on the step boxes and the keys it previews go to the session.
class AlignmentWindow : public QDialog {
    Q_OBJECT
public:
    AlignmentWindow(RadioLink &link, Clock &clock, ProgrammingProtocol &protocol, Dialogs &dialogs,
                    AlignmentFlags &flags, QWidget *parent = nullptr);

    AlignmentSession &Session() { return session_; }

    // The opening exchange, then the window modally until it closes.
    int Run();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Build();
    void Refresh();
    void CloseIfAsked();

    AlignmentSession session_;
    bool shownOnce_ = false;
    QGroupBox *frame_ = nullptr;                  // Frame1
    std::array<QCheckBox *, 4> checks_{};         // Check1..Check4
    std::array<QLabel *, 4> stepLabels_{};        // Label4..Label7
    std::array<QLineEdit *, 4> texts_{};          // Text1..Text4
    std::array<QLabel *, 3> valueLabels_{};       // Label1..Label3
    QLabel *instruction_ = nullptr;               // Label8
};
