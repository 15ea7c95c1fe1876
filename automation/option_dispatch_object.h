#pragma once
#include <windows.h>

#include <vector>

#include "automation/option_property.h"
#include "framework/dispatch_object.h"

// A dispatch object whose members are option properties: each row of its
// table becomes a property that reads and writes the running program's
// settings store. With no application registered, every getter answers the
// neutral value (an empty string, -1 for a colour, false, 0) and every
// setter does nothing.
class COptionDispatchObject : public DispatchObject {
protected:
    COptionDispatchObject(const IID& interfaceId, const std::vector<OptionProperty>& table);

private:
    void AddOptionProperty(const OptionProperty& option);
};
