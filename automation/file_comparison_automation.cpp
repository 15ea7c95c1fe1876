/*
 * Builds the IFileComparison automation object over a CFileComparisonDoc. Every member is a lambda
 * that reaches the document through Doc() at the moment it is called. When the document is gone,
 * each member returns a fixed default or does nothing instead of using it. Window members go
 * through the document_frames helpers on the frames of the document's views. Queries pass the
 * call's long arguments to the matching document method. NewWindowlessDocument makes a document
 * and its object without opening a window and hands the object straight to the client.
 */
#include "automation/file_comparison_automation.h"

#include "automation/automate_application.h"
#include "automation/automation_ids.h"
#include "automation/document_frames.h"
#include "engine/jobs/file_comparison_doc.h"
#include "framework/automation_lock.h"

namespace {

using Kind = DispatchMember::Kind;

// Wraps the std::string's bytes and length into a KxString, with no character conversion in this
// code.
KxString Text(const std::string& text)
{
    return KxString(text.data(), text.size());
}

}  // namespace

IDispatch* CFileComparisonAutomation::NewWindowlessDocument()
{
    auto* document = new CFileComparisonDoc;
    // Configured before the automation object exists, so no client call can reach the document
    // earlier.
    document->AnswerFailuresToCaller();
    auto* object = new CFileComparisonAutomation(document);
    // The client receives the reference the object hands over; no frame is opened.
    return object->HandOverToCaller();
}

CFileComparisonDoc* CFileComparisonAutomation::Doc() const
{
    // May be null once the document is gone, which is why every member tests Doc() before using
    // it.
    return static_cast<CFileComparisonDoc*>(GetDocument());
}

CFileComparisonAutomation::CFileComparisonAutomation(CFileComparisonDoc* document)
    : DocumentDispatch(kInterface_IFileComparison, document)
{
    // A query of a document that is gone answers as one without results.
    auto queryLong = [this](long (*query)(const CFileComparisonDoc&, DispatchCall&)) {
        // Wraps a query so that its long result is returned as is; with no document the call
        // returns -1, as GetNumberOfChanges does then.
        return [this, query](DispatchCall& call) { call.ReturnLong(Doc() ? query(*Doc(), call) : -1); };
    };
    // Reading is true if any view frame is visible; writing shows or hides all of them.
    AddMember({L"Visible",
               1,
               Kind::Property,
               VT_BOOL,
               {},
               [this](DispatchCall& call) { call.ReturnBool(AnyViewFrameVisible(Doc())); },
               [this](DispatchCall& call) { ShowViewFrames(Doc(), call.Bool(0) ? SW_SHOW : SW_HIDE); }});
    AddMember(
        {L"CompareFiles", 2, Kind::Method, VT_I4, {VT_BSTR, VT_BSTR, VT_I4, VT_I4, VT_I4}, [this](DispatchCall& call) {
             // With no document, both compare methods return 12, unlike the -1 of the queries.
             if (!Doc()) {
                 call.ReturnLong(12);
                 return;
             }
             // The two strings become KxStrings, and the three longs pass through unchanged.
             call.ReturnLong(Doc()->CompareFiles(Text(call.String(0)), Text(call.String(1)), call.Long(2), call.Long(3),
                                                 call.Long(4)));
         }});
    AddMember({L"GetLineData", 3, Kind::Method, VT_BSTR, {VT_I4, VT_I4}, [this](DispatchCall& call) {
                   // With no document the result is an empty string, not an error.
                   call.ReturnWideString(Doc() ? Doc()->GetLineData(call.Long(0), call.Long(1)) : std::wstring());
               }});
    AddMember({L"GetChangeStartLine",
               4,
               Kind::Method,
               VT_I4,
               {VT_I4, VT_I4},
               queryLong([](const CFileComparisonDoc& doc, DispatchCall& call) {
                   return doc.GetChangeStartLine(call.Long(0), call.Long(1));
               })});
    AddMember({L"GetChangeLength",
               5,
               Kind::Method,
               VT_I4,
               {VT_I4, VT_I4},
               queryLong([](const CFileComparisonDoc& doc, DispatchCall& call) {
                   return doc.GetChangeLength(call.Long(0), call.Long(1));
               })});
    AddMember({L"GetLineState",
               6,
               Kind::Method,
               VT_I4,
               {VT_I4, VT_I4},
               queryLong([](const CFileComparisonDoc& doc, DispatchCall& call) {
                   return doc.GetLineState(call.Long(0), call.Long(1));
               })});
    AddMember({L"GetLineLength",
               7,
               Kind::Method,
               VT_I4,
               {VT_I4, VT_I4},
               queryLong([](const CFileComparisonDoc& doc, DispatchCall& call) {
                   return doc.GetLineLength(call.Long(0), call.Long(1));
               })});
    AddMember(
        {L"GetNumberOfChanges", 8, Kind::Method, VT_I4, {}, queryLong([](const CFileComparisonDoc& doc, DispatchCall&) {
             return doc.GetNumberOfChanges();
         })});
    AddMember({L"GetNumberOfLines",
               9,
               Kind::Method,
               VT_I4,
               {VT_I4},
               queryLong([](const CFileComparisonDoc& doc, DispatchCall& call) {
                   return doc.GetNumberOfLines(call.Long(0));
               })});
    AddMember({L"GetComparisonResult",
               10,
               Kind::Method,
               VT_I4,
               {},
               queryLong([](const CFileComparisonDoc& doc, DispatchCall&) { return doc.GetComparisonResult(); })});
    AddMember({L"GetComparisonError", 11, Kind::Method, VT_I4, {}, [this](DispatchCall& call) {
                   // With no document this reads 0, not -1.
                   call.ReturnLong(Doc() ? Doc()->GetComparisonError() : 0);
               }});
    AddMember({L"GetApplication", 12, Kind::Method, VT_DISPATCH, {}, [](DispatchCall& call) {
                   // A new Application object on each call; since it holds no state, any two of
                   // them behave alike.
                   call.ReturnDispatch(new CAutomateApplication);
               }});
    // WM_CLOSE is posted to each view frame, so closing happens later through the message loop and
    // nothing is reported back.
    AddMember({L"Close", 13, Kind::Method, VT_EMPTY, {}, [this](DispatchCall&) { PostCloseToViewFrames(Doc()); }});
    AddMember({L"GiveUserControl", 14, Kind::Method, VT_EMPTY, {}, [this](DispatchCall&) {
                   // Unlike GiveUserControl on Application, this also calls KeepDocumentOpen
                   // before setting the flag.
                   KeepDocumentOpen();
                   automation_lock::SetUserInControl(true);
               }});
    AddMember({L"SetPanelTitles", 15, Kind::Method, VT_EMPTY, {VT_BSTR, VT_BSTR}, [this](DispatchCall& call) {
                   // With no document the titles are silently dropped.
                   if (Doc())
                       Doc()->SetPanelTitles(Text(call.String(0)), Text(call.String(1)));
               }});
    AddMember({L"Minimize", 16, Kind::Method, VT_EMPTY, {}, [this](DispatchCall&) {
                   // Minimize calls ShowWindow on each frame, whereas Maximize and Restore ask
                   // each frame's MDI client.
                   ShowViewFrames(Doc(), SW_SHOWMINIMIZED);
               }});
    AddMember({L"Maximize", 17, Kind::Method, VT_EMPTY, {}, [this](DispatchCall&) {
                   SendMdiMessageForViewFrames(Doc(), WM_MDIMAXIMIZE);
               }});
    AddMember({L"CompareFiles2", 18, Kind::Method, VT_I4, {VT_BSTR, VT_BSTR}, [this](DispatchCall& call) {
                   if (!Doc()) {
                       call.ReturnLong(12);
                       return;
                   }
                   // Takes only the two strings and has the same no-document result as
                   // CompareFiles.
                   call.ReturnLong(Doc()->CompareFiles2(Text(call.String(0)), Text(call.String(1))));
               }});
    AddMember({L"Restore", 19, Kind::Method, VT_EMPTY, {}, [this](DispatchCall&) {
                   SendMdiMessageForViewFrames(Doc(), WM_MDIRESTORE);
               }});
}
