#include "alignment/widgets/AlignmentCommand.h"

#include "alignment/AlignmentFlags.h"
#include "alignment/widgets/AlignmentWindow.h"
#include "alignment/widgets/LoginWindow.h"

#include <optional>
#include <utility>

namespace {

// Keeps the main window disabled for as long as it lives.
class MainWindowHold {
public:
    explicit MainWindowHold(std::function<void(bool)> enable) : enable_(std::move(enable))
    {
        if (enable_)
            enable_(false);
    }
    ~MainWindowHold()
    {
        if (enable_)
            enable_(true);
    }
    MainWindowHold(const MainWindowHold &) = delete;
    MainWindowHold &operator=(const MainWindowHold &) = delete;

private:
    std::function<void(bool)> enable_;
};

}  // namespace

void RunAlignmentCommand(const AlignmentContext &context, QWidget *parent)
{
    // The alignment window's opening (handshake, block reads, the frequency
    // step) waits before the window shows, and after a login the login window
    // has already hidden itself; an exchange that a close of the window cuts
    // short still runs to its end after the window has gone, and the login
    // waits before it closes. Every one of these waits runs window events, so
    // the main window stays disabled from the start of the alignment until
    // the command ends: a read, a write or another alignment started there
    // would talk to the radio in the middle of an exchange.
    std::optional<MainWindowHold> hold;
    const auto openAlignment = [&] {
        if (!hold)
            hold.emplace(context.enableMainWindow);
        AlignmentWindow window(context.link, context.clock, context.protocol, context.dialogs, context.flags, parent);
        // A window of its own: it takes input while the main window behind
        // it is disabled.
        window.setEnabled(true);
        window.Run();
    };
    if (context.flags.AlignmentUnlocked) {
        openAlignment();
        return;
    }
    LoginWindow login(openAlignment, context.clock, context.dialogs, context.flags, context.loginPath, parent);
    login.exec();
}
