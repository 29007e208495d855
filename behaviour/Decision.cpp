#include "behaviour/Decision.h"

namespace zel {

bool CarryOut(const Decision& decision, DecisionHost& host)
{
    for (const Message& message : decision.messages)
        host.ShowMessage(message);
    // The field to correct keeps its text as it is.
    if (decision.question && !host.Ask(decision.question->message)) {
        host.Focus(decision.question->focusOnNo, false);
        return false;
    }
    if (decision.focus)
        host.Focus(*decision.focus, false);
    return true;
}

} // namespace zel
