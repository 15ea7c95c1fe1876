#pragma once
#include "framework/dispatch_object.h"

class Document;

// The object other programs hold for a document: acts on the document while
// it lives. The document keeps one reference of its own until it hands that
// to a client that created it; when the last reference goes, the document
// closes with its windows. A document the user closes first cuts its
// clients off; their later calls fail instead of reaching a deleted window.
class DocumentDispatch : public DispatchObject {
public:
    // The document, or null once it has gone.
    Document* GetDocument() const { return document_; }

    // The document's own reference passes to the caller: releasing it
    // closes the document. Returns this, for the caller.
    IDispatch* HandOverToCaller();
    // Keeps the document open after its clients let go: the user closes it.
    void KeepDocumentOpen();
    // Called as the document is destroyed.
    void DocumentGone();

protected:
    // Attaches to document, which must not have an automation object yet.
    DocumentDispatch(const IID& interfaceId, Document* document);
    ~DocumentDispatch() override;
    void OnFinalRelease() override;

private:
    Document* document_;
    // References the document holds (its own one, and one per
    // KeepDocumentOpen), given back when it goes.
    int documentReferences_ = 1;
};
