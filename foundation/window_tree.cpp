/*
 * Walks up from window through GetParent until it meets ancestor or runs out.
 */
#include "foundation/window_tree.h"

bool IsDescendantWindow(HWND ancestor, HWND window)
{
    if (!ancestor)
        return false;
    for (; window; window = GetParent(window))
        if (window == ancestor)
            return true;
    return false;
}
