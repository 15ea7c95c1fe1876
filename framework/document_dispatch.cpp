/*
 * Ties an automation object's reference count to its document's life. The document holds counted
 * references: it hands one to the client that created it, or adds more to stay open. Whichever
 * side goes first detaches the other. The final release closes the document, and the document's
 * end disconnects remote clients.
 */
#include "framework/document_dispatch.h"

#include <objbase.h>

#include "framework/document.h"

DocumentDispatch::DocumentDispatch(const IID& interfaceId, Document* document)
    : DispatchObject(interfaceId), document_(document)
{
    if (document_)
        document_->SetAutomationObject(this);
}

DocumentDispatch::~DocumentDispatch()
{
    if (document_)
        document_->SetAutomationObject(nullptr);
}

IDispatch* DocumentDispatch::HandOverToCaller()
{
    // While the document still holds a reference of its own, that reference becomes the caller's
    // instead of a new one being added.
    if (documentReferences_ > 0)
        --documentReferences_;
    else
        AddRef();
    return this;
}

void DocumentDispatch::KeepDocumentOpen()
{
    if (!document_)
        return;
    AddRef();
    ++documentReferences_;
}

void DocumentDispatch::DocumentGone()
{
    document_ = nullptr;
    AddRef();  // this object outlives the calls below
    // Proxies in other programs let go; their next call fails cleanly.
    CoDisconnectObject(static_cast<IDispatch*>(this), 0);
    int held = documentReferences_;
    documentReferences_ = 0;
    while (held-- > 0)
        Release();
    Release();
}

void DocumentDispatch::OnFinalRelease()
{
    Document* document = document_;
    if (document) {
        document_ = nullptr;
        document->SetAutomationObject(nullptr);
        document->OnCloseDocument();
    }
    delete this;
}
