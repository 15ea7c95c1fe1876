/*
 * Tests when a document and its automation object are deleted and when the application hears that
 * the last automation object is gone. WatchedDocument and WatchedDispatch set a bool owned by the
 * test in their constructors and clear it in their destructors, so a test can see a deletion
 * without touching freed memory. The fixture starts COM and turns off automation_lock's
 * user-in-control flag before each test, then restores both in reverse order. Members are reached
 * through IDispatch by name, the way an outside client reaches them, so the dispatch lookup,
 * argument checks and result conversion are all exercised.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include "framework/app_base.h"
#include "framework/automation_lock.h"
#include "framework/document.h"
#include "framework/document_dispatch.h"

namespace {

// Interface id given to every WatchedDispatch these tests build; the tests only need it to stay
// the same from run to run.
const IID kTestInterface{0x6E1C2D3A, 0x1111, 0x4222, {0x83, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};

// Counts each report that the last automation object was released, so a test can check that the
// program would end exactly once, or not at all.
class LockWatchingApp : public AppBase {
public:
    void OnLastAutomationObjectReleased() override { ++programEnds; }
    int programEnds = 0;

protected:
    bool InitInstance() override { return true; }
};

// The flag belongs to the test and outlives the document, so it can still be read after
// OnCloseDocument or a Release has deleted the document.
class WatchedDocument : public Document {
public:
    explicit WatchedDocument(bool& alive) : alive_(alive) { alive_ = true; }
    ~WatchedDocument() override { alive_ = false; }
    int answer = 42;

private:
    bool& alive_;
};

// A document's automation object with one method answering from the
// document, -1 once it has gone, and a read-only property.
class WatchedDispatch : public DocumentDispatch {
public:
    WatchedDispatch(WatchedDocument* document, bool& alive) : DocumentDispatch(kTestInterface, document), alive_(alive)
    {
        alive_ = true;
        // Member 1 takes one VT_I4 and returns the document's answer plus that argument, e.g. 42 +
        // 8 = 50; once GetDocument gives null because the document has closed, it returns -1
        // instead.
        AddMember({L"Answer", 1, DispatchMember::Kind::Method, VT_I4, {VT_I4}, [this](DispatchCall& call) {
                       auto* doc = static_cast<WatchedDocument*>(GetDocument());
                       call.ReturnLong(doc ? doc->answer + call.Long(0) : -1);
                   }});
        // Member 2 is given a getter only, so a write to it is quietly ignored, as
        // CallersErrorsGetTheStandardAnswers checks.
        AddMember({L"Fixed", 2, DispatchMember::Kind::Property, VT_BOOL, {}, [](DispatchCall& call) {
                       call.ReturnBool(true);
                   }});
        // Member 3 is marked by the trailing true as refusing writes, so a put raises
        // DISP_E_EXCEPTION with kSetNotSupported instead of being ignored.
        AddMember({L"Refused",
                   3,
                   DispatchMember::Kind::Property,
                   VT_I2,
                   {},
                   [](DispatchCall& call) { call.ReturnShort(10); },
                   nullptr,
                   true});
    }
    ~WatchedDispatch() override { alive_ = false; }

private:
    bool& alive_;
};

class DispatchLifetime : public ::testing::Test {
protected:
    void SetUp() override
    {
        CoInitialize(nullptr);
        // With the user not in control, releasing the last automation object reports the end of
        // the program, which is what most tests count.
        automation_lock::SetUserInControl(false);
    }
    void TearDown() override
    {
        automation_lock::SetUserInControl(true);
        CoUninitialize();
    }

    // Invokes a member by name with the arguments given last to first, as
    // clients pass them.
    static HRESULT Call(IDispatch* object, const wchar_t* name, WORD flags, std::vector<VARIANT> arguments,
                        VARIANT* result, EXCEPINFO* exception = nullptr)
    {
        DISPID id = 0;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        HRESULT found = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
        if (FAILED(found))
            return found;
        // A property put must name its one argument DISPID_PROPERTYPUT for IDispatch to accept it,
        // so the named argument is added only for puts.
        DISPID put = DISPID_PROPERTYPUT;
        DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
        if (flags & DISPATCH_PROPERTYPUT) {
            parameters.rgdispidNamedArgs = &put;
            parameters.cNamedArgs = 1;
        }
        UINT argumentError = 0;
        // Invoke always gets an EXCEPINFO, so an object that raises an exception has somewhere to
        // write it even when the test does not look.
        EXCEPINFO ignored{};
        return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, result,
                              exception ? exception : &ignored, &argumentError);
    }

    // Holds only an integer, so the variant owns nothing and needs no VariantClear.
    static VARIANT Long(long value)
    {
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = VT_I4;
        V_I4(&v) = value;
        return v;
    }

    LockWatchingApp app;
};

TEST_F(DispatchLifetime, ReleasingAHandedOverObjectClosesItsDocumentAndEndsTheProgram)
{
    bool documentAlive = false, objectAlive = false;
    auto* document = new WatchedDocument(documentAlive);
    IDispatch* object = (new WatchedDispatch(document, objectAlive))->HandOverToCaller();
    // HandOverToCaller gives the caller the one reference; the document points to the same object,
    // and the automation lock count rises to 1.
    EXPECT_EQ(document->AutomationObject(), object);
    EXPECT_EQ(automation_lock::Count(), 1);

    VARIANT result;
    VariantInit(&result);
    // The lowercase name still resolves, and METHOD together with PROPERTYGET is accepted for a
    // method.
    ASSERT_EQ(Call(object, L"answer", DISPATCH_METHOD | DISPATCH_PROPERTYGET, {Long(8)}, &result), S_OK);
    EXPECT_EQ(V_VT(&result), VT_I4);
    EXPECT_EQ(V_I4(&result), 50);

    // Releasing that only reference deletes both the object and the document, drops the lock count
    // to 0 and reports the end exactly once.
    object->Release();
    EXPECT_FALSE(documentAlive);
    EXPECT_FALSE(objectAlive);
    EXPECT_EQ(automation_lock::Count(), 0);
    EXPECT_EQ(app.programEnds, 1);
}

TEST_F(DispatchLifetime, AKeptDocumentOutlivesItsClientsAndCutsThemOffWhenClosed)
{
    bool documentAlive = false, objectAlive = false;
    auto* document = new WatchedDocument(documentAlive);
    auto* object = new WatchedDispatch(document, objectAlive);
    IDispatch* client = object->HandOverToCaller();
    // KeepDocumentOpen keeps the document alive after the client references go, so the AddRef and
    // Release pair below leaves it alive.
    object->KeepDocumentOpen();
    client->AddRef();  // a second client reference
    client->Release();
    EXPECT_TRUE(documentAlive);

    // The user closes it while a client still holds the object.
    document->OnCloseDocument();
    // Closing deletes the document but not the object, which a client still holds; its methods
    // then see no document.
    EXPECT_FALSE(documentAlive);
    ASSERT_TRUE(objectAlive);
    VARIANT result;
    VariantInit(&result);
    ASSERT_EQ(Call(client, L"Answer", DISPATCH_METHOD, {Long(1)}, &result), S_OK);
    EXPECT_EQ(V_I4(&result), -1);
    // The last client reference deletes the object, and with it the last lock, so the end is
    // reported.
    client->Release();
    EXPECT_FALSE(objectAlive);
    EXPECT_EQ(app.programEnds, 1);
}

TEST_F(DispatchLifetime, AnObjectTheDocumentStillOwnsGoesWithTheDocument)
{
    bool documentAlive = false, objectAlive = false;
    auto* document = new WatchedDocument(documentAlive);
    // Never handed over, so the document's own reference is the only one and closing the document
    // deletes the object too.
    new WatchedDispatch(document, objectAlive);  // the document's own reference
    document->OnCloseDocument();
    EXPECT_FALSE(documentAlive);
    EXPECT_FALSE(objectAlive);
}

TEST_F(DispatchLifetime, AUserInControlKeepsTheProgramWhenTheLastObjectGoes)
{
    // Set after SetUp cleared it, so the last release here must not report an end.
    automation_lock::SetUserInControl(true);
    bool documentAlive = false, objectAlive = false;
    auto* document = new WatchedDocument(documentAlive);
    (new WatchedDispatch(document, objectAlive))->HandOverToCaller()->Release();
    EXPECT_EQ(app.programEnds, 0);
}

TEST_F(DispatchLifetime, CallersErrorsGetTheStandardAnswers)
{
    bool documentAlive = false, objectAlive = false;
    auto* document = new WatchedDocument(documentAlive);
    IDispatch* object = (new WatchedDispatch(document, objectAlive))->HandOverToCaller();
    VARIANT result;
    VariantInit(&result);
    VARIANT text;
    VariantInit(&text);
    V_VT(&text) = VT_BSTR;
    V_BSTR(&text) = SysAllocString(L"seven");
    EXPECT_EQ(Call(object, L"NoSuchMember", DISPATCH_METHOD, {}, &result), DISP_E_UNKNOWNNAME);
    // Answer needs one argument, so none gives DISP_E_BADPARAMCOUNT; a string it cannot take as a
    // long gives DISP_E_TYPEMISMATCH.
    EXPECT_EQ(Call(object, L"Answer", DISPATCH_METHOD, {}, &result), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(Call(object, L"Answer", DISPATCH_METHOD, {text}, &result), DISP_E_TYPEMISMATCH);
    // Answer is a method with no setter, so a put finds no member to write.
    EXPECT_EQ(Call(object, L"Answer", DISPATCH_PROPERTYPUT, {Long(1), Long(2)}, &result), DISP_E_MEMBERNOTFOUND);
    // Writing a read-only property changes nothing and is no error; writing
    // one that refuses it raises the dispatch exception.
    EXPECT_EQ(Call(object, L"Fixed", DISPATCH_PROPERTYPUT, {Long(0)}, nullptr), S_OK);
    EXCEPINFO exception{};
    EXPECT_EQ(Call(object, L"Refused", DISPATCH_PROPERTYPUT, {Long(3)}, nullptr, &exception), DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, DispatchObject::kSetNotSupported);
    // The exception strings belong to the caller, who must free them.
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    // The copy of text passed through Call's vector shares this BSTR, so it is freed once, here.
    VariantClear(&text);
    object->Release();
}

}  // namespace
