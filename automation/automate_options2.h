#pragma once

class DispatchObject;

// A new "Lumaro.Options2" object (IAutomateOptions2: the options added after
// IOptions), with one reference for the caller.
DispatchObject* NewAutomateOptions2();
