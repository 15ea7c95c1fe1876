#pragma once

// Something that wants to be called regularly while, for example, the mouse
// button is held outside its window.
class IdleHandler {
public:
    virtual ~IdleHandler();
    // Called every tick; returning true asks the ticker to drop this entry.
    virtual bool OnIdleTick() = 0;
};
