#pragma once

#include <functional>
#include <map>
#include <memory>

#include "CellEditor.h"
#include "GdiPlusApi.h"
#include "Handles.h"
#include "PlotView.h"
#include "Win32Api.h"
#include "Win32MethodControls.h"
#include "method_model/ImageFile.h"
#include "method_model/MethodWindowModel.h"

namespace ostrel::win32 {

// The oven program window on Windows: tabs for the program and the translation; on the program
// page the editor (number edits with up-downs, lists, the ramps in a list view edited in place),
// the plot drawn with GDI+ and the virtual figure table. The window model decides what each
// shows and does; the window lays the controls out for its monitor's DPI and forwards each user
// action to the model. Closing hides it with its program, for the next time it is opened.
class CMethodWindow {
public:
    // resources: the current resource module, which must outlive the window. calculator reads
    // the calculator's column when the user asks for it; none leaves that button disabled.
    // methodFiles keeps the last method file for the next run; none keeps none.
    CMethodWindow(HINSTANCE resources, const MethodWindowStart& start,
                  MethodWindowModel::CalculatorReader calculator = {},
                  MethodFileMemory* methodFiles = nullptr);
    ~CMethodWindow();
    CMethodWindow(const CMethodWindow&) = delete;
    CMethodWindow& operator=(const CMethodWindow&) = delete;

    // The window, not yet shown, centred over shownOver; false when it cannot be made. A window
    // of its own, owned by none, so that the one it opened over can come in front of it.
    bool Create(HWND shownOver);
    // Shows the window, restored if minimised, at the front.
    void Raise();
    HWND Window() const { return window; }
    // Shows the method of a file as Open does, or says in a message why it cannot.
    void OpenMethodFile(const std::string& path) {
        if (const auto refusal = model->OpenMethodFile(path)) controls->ShowWarning(*refusal);
    }
    // Before the program ends: the window raised with its unsaved edits, if it holds any, and
    // the user asked whether to save them; true when the program may end.
    bool SettleEditsBeforeQuitting() {
        if (!model->HasUnsavedEdits()) return true;
        Raise();
        return model->SettleEditsBeforeQuitting();
    }

    // Keyboard navigation: Tab between controls, Ctrl+Tab between pages, Alt and a label's
    // underlined letter to its field or button, Ctrl+Z outside an edit undoes what the window put
    // into the program; true when the message was the window's.
    bool PreTranslateMessage(MSG& message);

    // What the window shows and saves, for tests.
    const MethodWindowModel& Model() const { return *model; }
    Win32MethodControls& Controls() { return *controls; }
    const PlotContent& ShownPlot() const { return plot->Content(); }
    // The program page's peak names as drawn now.
    std::vector<PlacedLabel> ShownLabels() const { return plot->ShownLabels(); }
    // A plot by its id: the program's, or the translation's original or translated chromatogram.
    const PlotContent& ShownPlot(int plotId) const;
    UINT Dpi() const { return dpi; }
    bool SavePlotPng(const std::string& path) {
        model->SettlePeaks();
        return WriteImageFile(path, controls->RenderPlotPng()).Succeeded();
    }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WarningsProc(HWND warnings, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
    void OnWarningsText();
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Another thread's task, run on the window's thread when its message comes.
    void PostTask(std::function<void()> task);
    static void RunPostedTask(LPARAM task);
    // Tasks posted but not yet run are freed unrun.
    void DropPostedTasks();

    void CreateControls();
    HWND CreatePage(int id);
    void CreateProgramPage();
    void CreateTranslationPage();
    void CreateColumnEditor(HWND page, const method_ids::ColumnEditorIds& ids);
    HWND AddControl(HWND page, int id, const wchar_t* kind, DWORD style, DWORD extendedStyle = 0);
    void AddLabel(HWND page, int id);
    void AddText(HWND page, int id);
    void AddNumberBox(HWND page, int id);
    void AddCombo(HWND page, int id);
    void AddButton(HWND page, int id);
    HWND AddList(HWND page, int id, DWORD style);
    std::unique_ptr<PlotView> AddPlot(HWND page, int id);
    void ApplyFont();
    void LayOut();
    void RememberChoices();

    bool OnUndoKey();
    bool OnFileKey(WPARAM key);
    void OnNextControl(WPARAM target, LPARAM byHandle);
    void OnCommand(int id, UINT code);
    void OnChoiceClosed(int comboId);
    LRESULT OnNotify(const NMHDR& header, LPARAM lParam);
    void OnFigureText(NMLVDISPINFOW& request) const;
    void OnTableKey(int tableId, WORD key);
    void OnRampKey(WORD key);
    void OnRampCellEdited(int row, int column, const std::string& text);
    void ShowPage(int index);
    void OnDpiChanged(UINT newDpi, const RECT& suggested);
    LRESULT OnStaticColour(HDC device, HWND control) const;

    HINSTANCE resources;
    const MethodWindowStart start;
    const MethodWindowModel::CalculatorReader calculator;
    MethodFileMemory* methodFiles;
    GdiPlusSession gdiPlus;
    HWND window = nullptr;
    HWND tabs = nullptr;
    HWND programPage = nullptr;
    HWND translationPage = nullptr;
    UINT dpi = USER_DEFAULT_SCREEN_DPI;
    GdiObject font;
    GdiObject imageFont;  // of the saved image, the same at any DPI
    std::unique_ptr<Win32MethodControls> controls;
    std::unique_ptr<MethodWindowModel> model;
    std::unique_ptr<PlotView> plot;
    std::unique_ptr<PlotView> originalChromatogram;
    std::unique_ptr<PlotView> translatedChromatogram;
    std::unique_ptr<CellEditor> rampEditor;
    std::map<int, int> toldChoice;  // the selection the model last heard of, by combo
};

}  // namespace ostrel::win32
