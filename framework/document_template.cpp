/*
 * Keeps one kind of document. It loads the menu, accelerators and document string of its resource
 * number once, shares the menu with each frame it creates, and tracks the documents made of that
 * kind. OpenNewDocument runs its steps in order: construct the document, register it, build its
 * frame and view, title it, initialise it, then show the frame.
 */
#include "framework/document_template.h"

#include <algorithm>

#include "framework/app_base.h"
#include "framework/document.h"
#include "framework/frame_window.h"
#include "framework/resource_text.h"
#include "framework/view.h"

DocumentTemplate::DocumentTemplate(UINT resourceId, DocumentKind kind) : resourceId_(resourceId), kind_(std::move(kind))
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    menu_ = LoadMenuA(instance, MAKEINTRESOURCEA(resourceId));
    accelerators_ = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(resourceId));
    docString_ = LoadResourceText(resourceId);
}

DocumentTemplate::~DocumentTemplate()
{
    // Only this object destroys the menu; frames given it through SetSharedMenu detach it before
    // their windows are destroyed.
    if (menu_)
        DestroyMenu(menu_);
}

std::string DocumentTemplate::DocString(int field) const
{
    return TextField(docString_, field);
}

void DocumentTemplate::AddDocument(Document* document)
{
    document->SetTemplate(this);
    documents_.push_back(document);
}

void DocumentTemplate::RemoveDocument(Document* document)
{
    // Removes every entry for document; a document never added leaves the list unchanged.
    documents_.erase(std::remove(documents_.begin(), documents_.end(), document), documents_.end());
}

FrameWindow* DocumentTemplate::CreateNewFrame(Document* document, bool visible)
{
    FrameWindow* frame = kind_.newFrame();
    frame->SetSharedMenu(menu_, accelerators_);
    FrameCreateContext context;
    context.document = document;
    context.newView = kind_.newView;
    FrameWindow* parent = AppBase::Current() ? AppBase::Current()->MainWindow() : nullptr;
    DWORD style = WS_OVERLAPPEDWINDOW;
    if (!frame->LoadFrame(resourceId_, style, parent, &context, kind_.frameClassName)) {
        delete frame;  // a frame whose window failed is still ours
        return nullptr;
    }
    (void)visible;
    return frame;
}

Document* DocumentTemplate::OpenNewDocument(bool visible)
{
    Document* document = kind_.newDocument();
    AddDocument(document);
    FrameWindow* frame = CreateNewFrame(document, visible);
    if (!frame) {
        // A view that came and went has closed the document already.
        if (std::find(documents_.begin(), documents_.end(), document) != documents_.end())
            delete document;
        return nullptr;
    }
    // A new document is named after its kind until it has a title of its own:
    // "File Comparison: 1", "File Comparison: 2" ...
    std::string name = KindName();
    // With the kind name "File Comparison: " and two earlier new documents, the title is "File
    // Comparison: 3"; the counter rises even if OnNewDocument then fails.
    document->SetTitle((name.empty() ? std::string("Untitled") : name) + std::to_string(++untitledCount_));
    if (!document->OnNewDocument()) {
        frame->Destroy();
        return nullptr;
    }
    frame->InitialUpdateFrame(document, visible);
    return document;
}

void DocumentTemplate::CloseAllDocuments()
{
    // Works on a copy because closing a document removes it from documents_ during the loop; the
    // find skips any document an earlier close already took away.
    std::vector<Document*> documents = documents_;
    for (Document* document : documents) {
        if (std::find(documents_.begin(), documents_.end(), document) == documents_.end())
            continue;
        if (document->SaveModified())
            document->OnCloseDocument();
    }
}
