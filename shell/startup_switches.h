#pragma once
#include <string>

// The switches the program understands on its command line.
struct StartupSwitches {
    bool embedding = false;      // started by OLE to serve an object
    bool automation = false;     // started by OLE for automation
    bool regServer = false;      // register and exit
    bool noSplashDelay = false;  // splash only as long as start-up takes
    bool noSplash = false;       // no splash at all
};

// Finds the switches in commandLine and cuts each one out (its "-" or "/"
// and its name, nothing more), so that only the file arguments remain.
//
// A switch is "-" or "/" followed by its name in any letter case. It counts
// only as a word of its own: the marker starts the line or follows a space or
// tab, the name ends the line or is followed by a space or tab, and it is not
// inside double quotes. A path such as "C:\build-automation\a.txt" therefore
// keeps its text.
//
// Names are looked for in the order Embedding, Automation, RegServer,
// NoSplashDelay, NoSplash. Every occurrence of a name is cut, so a repeated
// switch leaves nothing behind.
StartupSwitches CutStartupSwitches(std::string& commandLine);
