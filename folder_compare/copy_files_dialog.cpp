/*
 * Runs the Copy Files dialog. OnInitDialog puts destinationPath in the field and lays the
 * owner-drawn browse button over the field's right end. It then fills the list with one row per
 * relative path, and the destination column from the field's text; every edit of the field refills
 * that column. OnOK reads the check box and the field back. CopyFiles then plans with PlanCopy and
 * CheckFreeSpace, reports any problems, and otherwise passes the plan to RunSafeCopy with
 * callbacks that ask about replacing and, when the box is clear, about creating folders. The
 * dialog owns its two image lists and destroys them in the destructor.
 */
#include "folder_compare/copy_files_dialog.h"

#include "folder_compare/copy_file_list.h"
#include "folder_compare/copy_plan.h"
#include "folder_compare/folder_item.h"
#include "folder_compare/safe_copy.h"
#include "foundation/folder_browser.h"
#include "foundation/ui_text.h"
#include "framework/app_base.h"
#include "framework/data_exchange.h"
#include "framework/resource_text.h"
#include "resources/resource_ids.h"
#include "shell/common/help_tables.h"

namespace {

constexpr char kBrowseTitle[] = "Select Base Path";
constexpr wchar_t kProgressTitle[] = L"Copying files";
constexpr wchar_t kSourceColumn[] = L"Source";
constexpr wchar_t kDestinationColumn[] = L"Destination";
// Both columns start at this width; FillDestinationColumn then resizes the destination column to
// fit its texts.
constexpr int kColumnWidth = 128;
constexpr int kBrowseButtonWidth = 18;
constexpr int kFieldLeftMargin = 1;
// The right margin is the button's width plus one, so the field's text stops before the button
// laid over it.
constexpr int kFieldRightMargin = kBrowseButtonWidth + 1;
// The folder list's state images: closed folder, unchanged file.
constexpr int kFolderImage = 0;
constexpr int kFileImage = 2;
// Pure green pixels of the strip become transparent when it is added to the list.
constexpr COLORREF kStateImageMask = RGB(0, 255, 0);
constexpr int kStateImageSize = 16;
// The browse image of the small button strip, resting on the bottom.
constexpr int kBrowseImage = 4;
constexpr int kButtonImageWidth = 10;
constexpr int kButtonImageHeight = 7;
constexpr COLORREF kButtonImageMask = RGB(0xC0, 0xC0, 0xC0);

void InsertColumn(HWND list, int index, const wchar_t* title)
{
    LVCOLUMNW column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = LVCFMT_LEFT;
    column.cx = kColumnWidth;
    column.pszText = const_cast<wchar_t*>(title);
    column.iSubItem = index;
    SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

std::string FoldersQuestion(const std::vector<std::wstring>& folders)
{
    // Needs at least one folder, since the first is named. Example: three folders give "3 folders
    // do not exist, the first being ...", then "Do you want to create them?".
    std::string text = folders.size() == 1
                           ? "The folder " + NarrowPath(folders.front()) + " does not exist."
                           : std::to_string(folders.size()) + " folders do not exist, the first being " +
                                 NarrowPath(folders.front()) + ".";
    return text + "\nDo you want to create " + (folders.size() == 1 ? "it?" : "them?");
}

// The strip has 16 colours in a table of its own: copied into a true-colour
// list, so that no palette stands between the strip and the screen.
HIMAGELIST LoadStateImages()
{
    // The image count starts at the strip's width over 16, so a 64-pixel strip gives room for 4
    // images.
    auto* strip = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_FOLDER_LIST_IMAGES),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!strip)
        return nullptr;
    BITMAP size{};
    GetObjectW(strip, sizeof size, &size);
    HIMAGELIST images =
        ImageList_Create(kStateImageSize, kStateImageSize, ILC_COLOR24 | ILC_MASK, size.bmWidth / kStateImageSize, 0);
    // If adding fails, the list is destroyed and null is returned, so the rows go without
    // pictures. The strip is deleted either way, because ImageList_AddMasked copies it.
    if (images && ImageList_AddMasked(images, strip, kStateImageMask) < 0) {
        ImageList_Destroy(images);
        images = nullptr;
    }
    DeleteObject(strip);
    return images;
}

// Lists at most this many names in a question.
constexpr size_t kNamesShown = 10;

std::string ReplaceQuestion(const std::vector<std::wstring>& targets)
{
    std::string text = targets.size() == 1
                           ? "This file already exists in the destination:\n"
                           : std::to_string(targets.size()) + " files already exist in the destination:\n";
    // Example: 12 targets list the first 10 names and then "...".
    for (size_t i = 0; i < targets.size() && i < kNamesShown; ++i)
        text += NarrowPath(targets[i]) + "\n";
    if (targets.size() > kNamesShown)
        text += "...\n";
    return text + (targets.size() == 1 ? "\nDo you want to replace it?" : "\nDo you want to replace them?") +
           "\n\nYes replaces, No copies only the other files, Cancel copies nothing.";
}

ReplaceChoice AskReplace(const std::vector<std::wstring>& targets)
{
    // Closing the box counts as Cancel, so anything but Yes or No stops the copy.
    switch (AppMessageBox(ReplaceQuestion(targets), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return ReplaceChoice::ReplaceAll;
    case IDNO: return ReplaceChoice::SkipExisting;
    default: return ReplaceChoice::Stop;
    }
}

}  // namespace

CCopyFiles::CCopyFiles(HWND parent) : CLumaroModalDialog(IDD_COPY_FILES, parent)
{
    // Registers the list-view class before the dialog template creates the list.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
}

CCopyFiles::~CCopyFiles()
{
    if (stateImages_)
        ImageList_Destroy(stateImages_);
    if (buttonImages_)
        ImageList_Destroy(buttonImages_);
}

bool CCopyFiles::OnInitDialog()
{
    CLumaroModalDialog::OnInitDialog();
    // The field is set before FillDestinationColumn, which reads the field's text rather than
    // destinationPath.
    SetWindowTextW(Item(IDC_COPY_DESTINATION), UiText(destinationPath).c_str());
    PlaceBrowseButton();
    AddBrowseToolTip();
    FillList();
    FillDestinationColumn();
    return true;
}

void CCopyFiles::DoDataExchange(DataExchange& dx)
{
    // The box goes through an int; only 1 reads back as checked.
    int checked = createFolders ? 1 : 0;
    ExchangeCheck(dx, IDC_COPY_CREATE_FOLDERS, checked);
    createFolders = checked == 1;
}

void CCopyFiles::PlaceBrowseButton()
{
    HWND field = Item(IDC_COPY_DESTINATION);
    // MAKELONG puts the left margin in the low word and the right margin in the high word.
    SendMessageW(field, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(kFieldLeftMargin, kFieldRightMargin));
    RECT client{};
    GetClientRect(field, &client);
    // The client rectangle's two corners are mapped as two POINTs into dialog coordinates, where
    // the button is placed.
    MapWindowPoints(field, Handle(), reinterpret_cast<POINT*>(&client), 2);
    // Above the field, which clips it out (WS_CLIPSIBLINGS).
    SetWindowPos(Item(IDC_COPY_BROWSE), HWND_TOP, client.right - kBrowseButtonWidth, client.top, kBrowseButtonWidth,
                 client.bottom - client.top, 0);
    buttonImages_ = ImageList_LoadBitmap(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_CHANGE_BUTTONS),
                                         kButtonImageWidth, 5, kButtonImageMask);
    browseButton_.SetImage(buttonImages_, kButtonImageWidth, kButtonImageHeight, kBrowseImage, false);
}

void CCopyFiles::AddBrowseToolTip()
{
    // The dialog is the tooltip's owner; TTS_ALWAYSTIP shows the tip even when the dialog is not
    // active.
    HWND tip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!tip)
        return;
    std::wstring text = UiText(LoadResourceText(IDS_BROWSE_FOR_FOLDER));
    TOOLINFOW info{};
    info.cbSize = sizeof info;
    // TTF_IDISHWND makes uId the button's handle, and TTF_SUBCLASS lets the tooltip watch the
    // button's mouse messages itself.
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = Handle();
    info.uId = reinterpret_cast<UINT_PTR>(Item(IDC_COPY_BROWSE));
    info.lpszText = text.empty() ? nullptr : &text[0];
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void CCopyFiles::FillList()
{
    HWND list = Item(IDC_COPY_LIST);
    // The folder list's pictures; without them the rows simply have none.
    stateImages_ = LoadStateImages();
    if (stateImages_)
        SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(stateImages_));
    InsertColumn(list, 0, kSourceColumn);
    InsertColumn(list, 1, kDestinationColumn);
    // Row i is inserted at index i, so it stays paired with paths[i]; FillDestinationColumn relies
    // on this when it addresses rows by index.
    for (size_t i = 0; i < paths.size(); ++i) {
        std::wstring text = UiText(paths[i]);
        LVITEMW item{};
        item.mask = LVIF_TEXT | (stateImages_ ? LVIF_IMAGE : 0);
        item.iItem = static_cast<int>(i);
        item.pszText = text.empty() ? const_cast<wchar_t*>(L"") : &text[0];
        // Folder paths get the closed-folder picture and all others the unchanged-file picture.
        item.iImage = IsFolderPath(paths[i]) ? kFolderImage : kFileImage;
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
}

void CCopyFiles::FillDestinationColumn()
{
    HWND list = Item(IDC_COPY_LIST);
    int widest = 0;
    // Takes the field's current text, not destinationPath, so the column follows each edit before
    // OK.
    const std::vector<std::string> texts = DestinationTexts(DestinationText(), paths);
    for (size_t i = 0; i < texts.size(); ++i) {
        std::wstring text = UiText(texts[i]);
        LVITEMW item{};
        item.iSubItem = 1;
        item.pszText = text.empty() ? const_cast<wchar_t*>(L"") : &text[0];
        // For LVM_SETITEMTEXTW the row is the wParam, and only iSubItem and pszText are read from
        // the item.
        SendMessageW(list, LVM_SETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
        const int width =
            static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(item.pszText)));
        widest = width > widest ? width : widest;
    }
    // With no rows the widest stays 0, so the column is 80 pixels.
    SendMessageW(list, LVM_SETCOLUMNWIDTH, 1, DestinationColumnWidth(widest));
}

std::string CCopyFiles::DestinationText() const
{
    HWND field = Item(IDC_COPY_DESTINATION);
    const int length = GetWindowTextLengthW(field);
    if (length <= 0)
        return std::string();
    // One extra character makes room for the terminating zero GetWindowTextW writes. The string is
    // then cut to the count actually copied, or emptied when nothing was copied.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(field, &text[0], length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return NarrowPath(text);
}

void CCopyFiles::Browse()
{
    // The chooser starts at the field's current text. An empty result leaves the field as it was;
    // setting new text raises EN_CHANGE, which refills the destination column.
    const std::string chosen = BrowseForFolder(Handle(), DestinationText(), kBrowseTitle);
    if (!chosen.empty())
        SetWindowTextW(Item(IDC_COPY_DESTINATION), UiText(chosen).c_str());
}

void CCopyFiles::OnOK()
{
    // If the check box cannot be read back, the dialog stays open.
    if (!UpdateData(true))
        return;
    destinationPath = DestinationText();
    // With nothing to copy, OK closes at once, before the destination is checked.
    if (paths.empty()) {
        EndDialog(IDOK);
        return;
    }
    // A field holding only spaces and tabs counts as empty.
    if (destinationPath.find_first_not_of(" \t") == std::string::npos) {
        AppMessageBox("Please enter the folder to copy the files to.", MB_OK | MB_ICONEXCLAMATION);
        SetFocus(Item(IDC_COPY_DESTINATION));
        return;
    }
    // A copy that fails or stops keeps the dialog open, so the user can change the destination and
    // try again.
    if (CopyFiles())
        EndDialog(IDOK);
}

bool CCopyFiles::CopyFiles()
{
    // The wait cursor covers planning and copying and is restored on each return path.
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    CopyPlan plan = PlanCopy(sourceRoot, destinationPath, paths);
    // Runs after planning because it sums plan.files; its problems join the planning problems in
    // one message.
    CheckFreeSpace(plan);
    // Any problem stops the copy before anything is written.
    if (!plan.problems.empty()) {
        SetCursor(previous);
        std::string text = "The files were not copied:";
        for (const std::string& problem : plan.problems)
            text += "\n" + problem;
        AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }

    SafeCopyOptions options;
    options.owner = Handle();
    options.progressTitle = kProgressTitle;
    options.confirmReplacements = AskReplace;
    // The question callback is set only when the box is clear; it names the missing folders.
    if (!createFolders)
        options.allowFolderCreation = [](const std::vector<std::wstring>& folders) {
            return AppMessageBox(FoldersQuestion(folders), MB_YESNO | MB_ICONQUESTION) == IDYES;
        };
    // OK and Cancel are disabled while RunSafeCopy runs, so the dialog cannot be closed during a
    // copy; both are enabled again whatever the outcome.
    EnableWindow(Item(IDOK), FALSE);
    EnableWindow(Item(IDCANCEL), FALSE);
    const SafeCopyOutcome outcome = RunSafeCopy(plan, options);
    EnableWindow(Item(IDOK), TRUE);
    EnableWindow(Item(IDCANCEL), TRUE);
    SetCursor(previous);
    // An incomplete copy with an empty message shows no box, but it still keeps the dialog open.
    if (!outcome.complete && !outcome.message.empty())
        AppMessageBox(outcome.message, MB_OK | MB_ICONEXCLAMATION);
    return outcome.complete;
}

const ContextHelpTable* CCopyFiles::HelpTable() const
{
    return &help_tables::kCopyFilesDialog;
}

bool CCopyFiles::OnCommand(WORD id, WORD code, HWND control)
{
    // Each change to the field refills the destination column.
    if (id == IDC_COPY_DESTINATION && code == EN_CHANGE) {
        FillDestinationColumn();
        return true;
    }
    if (id == IDC_COPY_BROWSE && code == BN_CLICKED) {
        Browse();
        return true;
    }
    return CLumaroModalDialog::OnCommand(id, code, control);
}

INT_PTR CCopyFiles::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    // The browse button is owner-drawn; for WM_DRAWITEM the wParam is the control's id.
    if (message == WM_DRAWITEM && wParam == IDC_COPY_BROWSE) {
        browseButton_.DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        handled = true;
        return TRUE;
    }
    return CLumaroModalDialog::OnMessage(message, wParam, lParam, handled);
}
