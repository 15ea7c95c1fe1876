/*
 * Asks a route's targets in order for a command's state, and runs a command on its first handler
 * only when it is enabled.
 */
#include "framework/command_target.h"

CommandState QueryCommandState(const CommandRoute& route, UINT id)
{
    for (CommandTarget* target : route) {
        // Made fresh for each target, so a target that declines leaves no changes behind.
        CommandState state(id);
        if (target && target->OnUpdateCommand(state))
            return state;
    }
    CommandState unclaimed(id);
    unclaimed.Enable(false);
    return unclaimed;
}

bool RouteCommand(const CommandRoute& route, UINT id)
{
    // A disabled command does nothing, even when an accelerator sends it.
    if (!QueryCommandState(route, id).IsEnabled())
        return false;
    for (CommandTarget* target : route) {
        if (target && target->OnCommand(id))
            return true;
    }
    return false;
}
