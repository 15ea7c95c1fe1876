#pragma once
#include <windows.h>

#include <string>

struct IStorage;

// Reads files stored inside a compiled help file (.chm) through the
// system's storage for them (itss.dll), the way the help engine reads them.
// COM must be initialised on the calling thread.
class ChmStorage {
public:
    explicit ChmStorage(const std::string& chmPath);
    ~ChmStorage();
    ChmStorage(const ChmStorage&) = delete;
    ChmStorage& operator=(const ChmStorage&) = delete;

    bool IsOpen() const { return storage_ != nullptr; }
    // The bytes of a file at the help file's root ("#IVB", "popups.txt");
    // false when it is not there.
    bool Read(const char* name, std::string& bytes) const;

private:
    IStorage* storage_ = nullptr;
};
