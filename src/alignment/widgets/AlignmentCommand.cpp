#include "alignment/widgets/AlignmentCommand.h"

#include "alignment/AlignmentFlags.h"
#include "alignment/widgets/AlignmentWindow.h"
#include "alignment/widgets/LoginWindow.h"

void RunAlignmentCommand(const AlignmentContext &context, QWidget *parent)
{
    const auto openAlignment = [&context, parent] {
        AlignmentWindow window(context.link, context.clock, context.protocol, context.dialogs, context.flags, parent);
        window.Run();
    };
    if (context.flags.AlignmentUnlocked) {
        openAlignment();
        return;
    }
    LoginWindow login(openAlignment, context.clock, context.dialogs, context.flags, context.loginPath, parent);
    login.exec();
}
