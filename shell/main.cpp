/*
 * Program entry: builds the application object and runs its Main.
 */
#include <windows.h>

#include "shell/lumaro_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand)
{
    CLumaroApp app;
    return app.Main(instance, commandLine, showCommand);
}
