#pragma once

// Exceptions of the utility layer. They carry no data: the type alone says what
// went wrong, so they are thrown by value and caught by type. The classes that
// only group others (KxEx, KxExMisc, KxExContainer) are never thrown themselves.
class KxEx {};

// Failures of operating-system resources and actions.
class KxExMisc : public KxEx {};
// Creating a synchronisation object or duplicating a handle failed.
class KxExResourceAllocationFailed : public KxExMisc {};
// Waiting for a mutex failed.
class KxExResourceAcquisitionFailed : public KxExMisc {};
// An OS action failed, e.g. setting an event or waiting for a worker to start.
class KxExActionFailed : public KxExMisc {};

// Misuse of a container.
class KxExContainer : public KxEx {};
// A position lies outside the string.
class KxExRange : public KxExContainer {};
