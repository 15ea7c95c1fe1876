# Win32 part of the shell: filled in as the application lands.
