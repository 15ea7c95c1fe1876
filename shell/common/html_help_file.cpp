/*
 * Wraps one compiled help file by its path. The first call to Topics or Popups reads the context
 * map and the pop-up files through ChmStorage, parses them with help_sources, and keeps the maps
 * for later calls. The Open methods and ShowEnginePopup hand the help engine either the bare path
 * or a "path::/file" address inside the file.
 */
#include "shell/common/html_help_file.h"

#include <htmlhelp.h>

#include "shell/common/chm_storage.h"
#include "shell/common/help_sources.h"

HtmlHelpFile::HtmlHelpFile(std::string path) : path_(std::move(path)) {}

bool HtmlHelpFile::Exists() const
{
    DWORD attributes = GetFileAttributesA(path_.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void HtmlHelpFile::Load()
{
    if (loaded_)
        return;
    // Set before reading, so a file that fails to read is not tried again and its maps stay empty.
    loaded_ = true;
    ChmStorage storage(path_);
    std::string ivb, strings, popupText, popupNumbers;
    // The topic map is filled only when both streams read.
    if (storage.Read("#IVB", ivb) && storage.Read("#STRINGS", strings))
        topics_ = help_sources::ParseContextMap(ivb, strings);
    if (storage.Read(kPopupTextFile, popupText)) {
        // The number header is optional: if it is missing, the names map is empty and only .topic
        // lines with numeric keys count.
        storage.Read(kPopupNumberFile, popupNumbers);
        popups_ = help_sources::ParsePopupTexts(popupText, help_sources::ParseDefines(popupNumbers));
    }
}

const std::map<std::uint32_t, std::string>& HtmlHelpFile::Topics()
{
    Load();
    return topics_;
}

const std::map<std::uint32_t, std::string>& HtmlHelpFile::Popups()
{
    Load();
    return popups_;
}

std::string HtmlHelpFile::TopicFile(std::uint32_t helpId)
{
    auto topic = Topics().find(helpId);
    // Compared with topics_, the map Topics() just returned after loading.
    return topic == topics_.end() ? std::string() : help_sources::TopicFileName(topic->second);
}

std::string HtmlHelpFile::PopupText(std::uint32_t helpId)
{
    auto popup = Popups().find(helpId);
    return popup == popups_.end() ? std::string() : popup->second;
}

HWND HtmlHelpFile::OpenTopic(HWND caller, std::uint32_t helpId)
{
    // The engine's own lookup of numbered topics is not used: the map holds
    // the path the compiler stored, which may name the folder it ran in.
    std::string file = TopicFile(helpId);
    // An unknown number opens the contents instead of failing.
    if (file.empty())
        return OpenContents(caller);
    // A path of "help.chm" and a file of "intro.htm" give "help.chm::/intro.htm".
    std::string address = path_ + "::/" + file;
    return HtmlHelpA(caller, address.c_str(), HH_DISPLAY_TOPIC, 0);
}

HWND HtmlHelpFile::OpenContents(HWND caller)
{
    return HtmlHelpA(caller, path_.c_str(), HH_DISPLAY_TOC, 0);
}

HWND HtmlHelpFile::OpenIndex(HWND caller)
{
    return HtmlHelpA(caller, path_.c_str(), HH_DISPLAY_INDEX, 0);
}

HWND HtmlHelpFile::ShowEnginePopup(HWND caller, std::uint32_t helpId, POINT screenPoint)
{
    HH_POPUP popup{};
    popup.cbStruct = sizeof popup;
    popup.idString = helpId;
    popup.pt = screenPoint;
    // A value of -1 in the colours and margins asks the engine for its defaults.
    popup.clrForeground = static_cast<COLORREF>(-1);
    popup.clrBackground = static_cast<COLORREF>(-1);
    popup.rcMargins = RECT{-1, -1, -1, -1};
    // The engine looks idString up in the pop-up text file inside the help file.
    std::string source = path_ + "::/" + kPopupTextFile;
    return HtmlHelpA(caller, source.c_str(), HH_DISPLAY_TEXT_POPUP, reinterpret_cast<DWORD_PTR>(&popup));
}
