#pragma once

class DispatchObject;

// A new "Lumaro.Options" object (IOptions: every option of the settings store
// as a property), with one reference for the caller.
DispatchObject* NewAutomateOptions();
