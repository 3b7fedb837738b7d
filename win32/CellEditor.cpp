/*
 * Lays an edit control over one cell of a report list and reports the text if the user changed it.
 * OpenAt and OpenSelected choose a cell for Open, which records its row, column and starting text.
 * EditProc then turns Enter, Escape and loss of focus into Close, which compares the text and
 * calls the owner back. The edit handle doubles as the state: null means that no cell is being
 * edited.
 */
#include "CellEditor.h"

#include <utility>

#include "WideText.h"

namespace ostrel::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;

// Reads at most 255 characters, as the buffer's last place goes to the terminator.
std::wstring CellText(HWND list, int row, int column) {
    wchar_t buffer[256] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = static_cast<int>(std::size(buffer));
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return buffer;
}

}  // namespace

CellEditor::CellEditor(HWND list, Done done) : list(list), done(std::move(done)) {}

CellEditor::~CellEditor() {
    if (edit != nullptr) {
        // The subclass goes first, because destroying a focused edit sends WM_KILLFOCUS, which
        // would call Close on an editor that is itself being destroyed.
        RemoveWindowSubclass(edit, EditProc, kSubclassId);
        DestroyWindow(edit);
    }
}

void CellEditor::OpenAt(POINT point) {
    LVHITTESTINFO hit{};
    hit.pt = point;
    if (SendMessageW(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0) return;
    if (hit.iItem >= 0) Open(hit.iItem, hit.iSubItem);
}

void CellEditor::OpenSelected() {
    const auto selected = static_cast<int>(
        SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (selected >= 0) Open(selected, 0);
}

void CellEditor::Open(int cellRow, int cellColumn) {
    // An edit still open on another cell is kept first; its callback may change the list, so the
    // new cell is measured only afterwards.
    Close(true);
    RECT cell{};
    // The message reads its input from the rectangle it fills: the column in top, the wanted part
    // in left. LVIR_LABEL matters for column 0, where LVIR_BOUNDS would give the whole row.
    cell.top = cellColumn;
    cell.left = LVIR_LABEL;
    if (!SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(cellRow),
                      reinterpret_cast<LPARAM>(&cell))) {
        return;
    }
    row = cellRow;
    column = cellColumn;
    const std::wstring text = CellText(list, row, column);
    before = ToUtf8(text);
    edit = CreateWindowExW(0, L"EDIT", text.c_str(), WS_CHILD | WS_BORDER | ES_AUTOHSCROLL,
                           cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top,
                           list, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(editFont), FALSE);
    // The subclass carries a plain pointer to this editor, so both Close and the destructor remove
    // it.
    SetWindowSubclass(edit, EditProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    SendMessageW(edit, EM_SETSEL, 0, -1);
    ShowWindow(edit, SW_SHOW);
    SetFocus(edit);
}

// The edit goes before the owner hears of the text, so that the owner may change the list. It is
// hidden at once and destroyed once its own message is handled.
void CellEditor::Close(bool keep) {
    // Clearing the member first makes a nested call find null and return.
    const HWND closing = std::exchange(edit, nullptr);
    if (closing == nullptr) return;
    // One place more for the terminator: "abc" needs 4, and the resize then cuts the string back
    // to 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(closing)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(closing, text.data(), static_cast<int>(text.size()))));
    // Removed before the focus moves, or SetFocus would send WM_KILLFOCUS back through EditProc.
    RemoveWindowSubclass(closing, EditProc, kSubclassId);
    if (GetFocus() == closing) SetFocus(list);
    ShowWindow(closing, SW_HIDE);
    PostMessageW(closing, WM_CLOSE, 0, 0);
    const std::string typed = ToUtf8(text);
    if (keep && typed != before) done(row, column, typed);
}

LRESULT CALLBACK CellEditor::EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR self) {
    auto* editor = reinterpret_cast<CellEditor*>(self);
    switch (message) {
        case WM_GETDLGCODE:
            // Enter and Escape belong to the edit, not to the window's buttons.
            return DLGC_WANTALLKEYS | DefSubclassProc(edit, message, wParam, lParam);
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
                editor->Close(wParam == VK_RETURN);
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == L'\r' || wParam == L'\x1b') return 0;  // no beep
            break;
        case WM_KILLFOCUS:
            // Escape does not end up here and keep the text, since Close has dropped the subclass
            // before it moves the focus.
            editor->Close(true);
            return 0;
        default:
            break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace ostrel::win32
