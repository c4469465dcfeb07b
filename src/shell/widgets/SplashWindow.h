#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

// The splash window Form2: shown at start; 3000 ms after it first becomes the
// active window (with the hourglass pointer until then) it runs the given
// start of the main window and closes itself.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(std::function<void()> showMainWindow, int milliseconds = 3000);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void StartTimer();
    void TimerFired();

    std::function<void()> showMainWindow_;
    QTimer Timer1;
    int milliseconds_;
    bool started_ = false;
};
