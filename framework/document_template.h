#pragma once
#include <functional>
#include <string>
#include <vector>

#include <windows.h>

class Document;
class FrameWindow;
class View;

// How to make the three parts of one kind of document window.
struct DocumentKind {
    std::function<Document*()> newDocument;
    std::function<FrameWindow*()> newFrame;
    std::function<View*()> newView;
    const char* frameClassName = nullptr;
};

// One kind of document, built from a resource number that names its menu,
// accelerators, icon and document string. Field 1 of the document string
// ("\nFile Comparison: \n...") is the kind's name.
class DocumentTemplate {
public:
    DocumentTemplate(UINT resourceId, DocumentKind kind);
    DocumentTemplate(const DocumentTemplate&) = delete;
    DocumentTemplate& operator=(const DocumentTemplate&) = delete;
    ~DocumentTemplate();

    UINT ResourceId() const { return resourceId_; }
    HMENU Menu() const { return menu_; }
    HACCEL Accelerators() const { return accelerators_; }
    std::string DocString(int field) const;
    std::string KindName() const { return DocString(1); }

    // A new, empty document with its frame and view; null on failure.
    Document* OpenNewDocument(bool visible);
    // Another frame and view on an existing document.
    FrameWindow* CreateNewFrame(Document* document, bool visible);

    const std::vector<Document*>& Documents() const { return documents_; }
    void AddDocument(Document* document);
    void RemoveDocument(Document* document);
    // Closes every document of this kind (each may refuse).
    void CloseAllDocuments();

private:
    UINT resourceId_;
    DocumentKind kind_;
    HMENU menu_ = nullptr;
    HACCEL accelerators_ = nullptr;
    std::string docString_;
    std::vector<Document*> documents_;
    int untitledCount_ = 0;  // numbers the titles of new, empty documents
};
