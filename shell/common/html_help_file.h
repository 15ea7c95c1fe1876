#pragma once
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>

// Lumaro's compiled help file: its numbered topics and its text pop-ups, read
// once on first use, and the help engine's windows opened on it. Nothing
// here waits for the user: every window it opens is modeless.
class HtmlHelpFile {
public:
    explicit HtmlHelpFile(std::string path);

    const std::string& Path() const { return path_; }
    bool Exists() const;

    // The file inside the help file that a numbered topic opens; empty when
    // the map has no such number.
    std::string TopicFile(std::uint32_t helpId);
    // The text of a numbered pop-up; empty when there is none.
    std::string PopupText(std::uint32_t helpId);
    const std::map<std::uint32_t, std::string>& Topics();
    const std::map<std::uint32_t, std::string>& Popups();

    // The help window on a numbered topic, the contents or the index; the
    // window, or null when the engine opened none.
    HWND OpenTopic(HWND caller, std::uint32_t helpId);
    HWND OpenContents(HWND caller);
    HWND OpenIndex(HWND caller);
    // The engine's own text pop-up (not every engine has them); null when it
    // showed none.
    HWND ShowEnginePopup(HWND caller, std::uint32_t helpId, POINT screenPoint);

    // Names of the files that hold the pop-ups and their numbers.
    static constexpr const char* kPopupTextFile = "popups.txt";
    static constexpr const char* kPopupNumberFile = "popup_ids.h";

private:
    void Load();

    std::string path_;
    bool loaded_ = false;
    std::map<std::uint32_t, std::string> topics_;
    std::map<std::uint32_t, std::string> popups_;
};
