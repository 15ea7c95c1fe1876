#include "shell/startup_switches.h"

#include <cstddef>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when text holds name at position, ignoring ASCII letter case.
bool NameAt(const std::string& text, size_t position, const std::string& name)
{
    if (position + name.size() > text.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        if (Lower(text[position + i]) != Lower(name[i]))
            return false;
    }
    return true;
}

// Position of the first "-name" or "/name" word outside quotes, or npos.
size_t FindSwitch(const std::string& line, const std::string& name)
{
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted || (c != '-' && c != '/'))
            continue;
        if (i != 0 && !IsBlank(line[i - 1]))
            continue;
        const size_t end = i + 1 + name.size();
        if (NameAt(line, i + 1, name) && (end == line.size() || IsBlank(line[end])))
            return i;
    }
    return std::string::npos;
}

// Cuts every occurrence of the switch; true when there was one.
bool CutSwitch(std::string& line, const std::string& name)
{
    bool found = false;
    for (size_t at = FindSwitch(line, name); at != std::string::npos; at = FindSwitch(line, name)) {
        line.erase(at, 1 + name.size());
        found = true;
    }
    return found;
}

}  // namespace

StartupSwitches CutStartupSwitches(std::string& commandLine)
{
    StartupSwitches switches;
    // NoSplashDelay goes before NoSplash so that it is never taken for it.
    switches.embedding = CutSwitch(commandLine, "Embedding");
    switches.automation = CutSwitch(commandLine, "Automation");
    switches.regServer = CutSwitch(commandLine, "RegServer");
    switches.noSplashDelay = CutSwitch(commandLine, "NoSplashDelay");
    switches.noSplash = CutSwitch(commandLine, "NoSplash");
    return switches;
}
