/*
 * Small wrappers: a handle duplication that throws instead of returning failure, and a GDI
 * deletion that tolerates null.
 */
#include "foundation/handle_helpers.h"

#include "foundation/kx_exceptions.h"

HANDLE DuplicateOwnHandle(HANDLE handle)
{
    HANDLE duplicate = nullptr;
    const HANDLE process = GetCurrentProcess();
    if (!DuplicateHandle(process, handle, process, &duplicate, 0, FALSE, DUPLICATE_SAME_ACCESS))
        throw KxExResourceAllocationFailed();
    return duplicate;
}

void DeleteGdiObject(HGDIOBJ object)
{
    if (object)
        DeleteObject(object);
}
