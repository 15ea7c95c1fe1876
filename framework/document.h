#pragma once
#include <string>
#include <vector>

#include "framework/command_target.h"

class DocumentDispatch;
class DocumentTemplate;
class View;

// The data behind one or more views. Documents are created by their template
// and delete themselves in OnCloseDocument, which also closes their frames;
// closing the last view of a document closes the document.
class Document : public CommandTarget {
public:
    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    virtual ~Document();

    DocumentTemplate* Template() const { return template_; }
    void SetTemplate(DocumentTemplate* owner) { template_ = owner; }

    const std::string& Title() const { return title_; }
    // Sets the title and refreshes the title of every frame showing it.
    virtual void SetTitle(const std::string& title);

    const std::vector<View*>& Views() const { return views_; }
    View* FirstView() const { return views_.empty() ? nullptr : views_.front(); }
    void AddView(View* view);
    void RemoveView(View* view);
    // Calls OnUpdate on every view but the sender.
    void UpdateAllViews(View* sender, long hint);

    virtual bool OnNewDocument() { return true; }
    // Whether the document may close (a chance to ask about unsaved work).
    virtual bool SaveModified() { return true; }
    // Destroys the frames of every view, then the document itself.
    virtual void OnCloseDocument();
    bool IsClosing() const { return closing_; }

    // The object other programs hold for this document, if one was made.
    DocumentDispatch* AutomationObject() const { return automationObject_; }
    void SetAutomationObject(DocumentDispatch* object) { automationObject_ = object; }

private:
    DocumentTemplate* template_ = nullptr;
    std::string title_;
    std::vector<View*> views_;
    bool closing_ = false;
    DocumentDispatch* automationObject_ = nullptr;
};
