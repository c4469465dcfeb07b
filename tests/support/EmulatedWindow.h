#pragma once

#include "RadioEmulator.h"
#include "shell/widgets/MainWindow.h"
#include "support/FindWidget.h"
#include "support/ScriptedDialogs.h"
#include "support/VirtualRadio.h"

// The real main window with an emulated radio on its line and a virtual
// clock, so that commands run at once with their exact bytes and waits on
// the timeline. `DialogsType` lets a test look at the window while a message
// box is up. `askBeforeDiscard`: whether the window asks before dropping
// unsaved changes (AskBeforeDiscard=true).
template <typename DialogsType = ScriptedDialogs> struct EmulatedWindow {
    explicit EmulatedWindow(RadioEmulator::Options radioOptions = {}, bool askBeforeDiscard = false)
        : radio(radioOptions), asks(askBeforeDiscard)
    {
    }

    template <typename T> T *Find(const QString &name) { return FindWidget<T>(&form, name); }

    DialogsType dialogs;
    Timeline timeline;
    VirtualClock clock{timeline};
    RadioEmulator radio;
    EmulatedLink link{clock, timeline, radio};
    bool asks = false;
    MainWindow form{dialogs, [this] {
                        MainWindowOptions lent;
                        lent.link = &link;
                        lent.clock = &clock;
                        lent.askBeforeDiscard = asks;
                        return lent;
                    }()};
};
