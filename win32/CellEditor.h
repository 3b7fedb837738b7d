#pragma once

#include <functional>
#include <string>

#include "Win32Api.h"

namespace ostrel::win32 {

// In-place editing of a report list view's cells: an edit over the cell, opened by a double
// click or F2. Enter or leaving the edit keeps the text, Escape drops it; the edit then goes.
class CellEditor {
public:
    // done: a cell's text after the user kept an edit that changed it.
    using Done = std::function<void(int row, int column, const std::string& text)>;

    CellEditor(HWND list, Done done);
    ~CellEditor();
    CellEditor(const CellEditor&) = delete;
    CellEditor& operator=(const CellEditor&) = delete;

    // Opens the edit over the cell under a point of the list's client area, if any.
    void OpenAt(POINT point);
    // Opens the edit over the selected row's first cell, if a row is selected.
    void OpenSelected();
    void SetFont(HFONT font) { editFont = font; }

private:
    static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR self);
    void Open(int row, int column);
    void Close(bool keep);

    HWND list;
    Done done;
    HFONT editFont = nullptr;
    HWND edit = nullptr;
    int row = -1;
    int column = -1;
    std::string before;
};

}  // namespace ostrel::win32
