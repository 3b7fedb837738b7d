// One keystroke in the oven program window against one SetWindowTextW, each with the painting
// it causes:
//   ostrel_keystroke_bench [RUNS]
// The keystroke types over the initial hold's last digit (2.01 and 2.00 min in turn): both
// program tables, the plot and the translation are recomputed, and what changed is painted.
// Selecting the digit is not timed. The two are timed in turn, one of each a pair, so that both
// halves of a ratio see the same speed of a machine whose speed swings within a run. Prints the
// median and fastest of each, their ratios, the median of the pairs' own ratios, and the
// keystroke's share of a 60 Hz frame; then the keystroke in its two parts, the window's answer
// to the key (the model's recompute and the controls' new texts) and the painting after it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <vector>

#include "flow/CarrierGasTable.h"
#include "flow/PressureUnit.h"
#include "ids/MethodWindowIds.h"
#include "win32/CMethodWindow.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameUs = 1e6 / 60;
constexpr int kDefaultRuns = 200;

// A 30 m x 0.25 mm x 0.25 um helium column at 100 kPa, the program starting at 50 C.
ostrel::MethodWindowStart ExampleStart() {
    ostrel::MethodWindowStart start;
    start.setup.gas = ostrel::CarrierGasTable::Entry(0);
    start.setup.lengthM = 30;
    start.setup.innerDiameterMm = 0.25;
    start.setup.filmUm = 0.25;
    start.setup.outletAbsDyn = ostrel::kStandardAtmosphereDyn;
    start.setup.inletTempC = 250;
    start.inletGaugeDyn = 100 * ostrel::PressureUnitFactor(ostrel::PressureUnit::Kpa);
    start.unit = ostrel::PressureUnit::Kpa;
    start.ovenTempC = 50;
    return start;
}

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// What the change left to paint, painted now.
void PaintAll(HWND window) {
    Pump();
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

struct Summary {
    double medianUs;
    double fastestUs;
};

Summary Summarise(std::vector<double> timesUs) {
    std::sort(timesUs.begin(), timesUs.end());
    return {timesUs[timesUs.size() / 2], timesUs.front()};
}

double Quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// A plain edit of the same font in its own window, beside the method window so that neither
// covers the other's painting. Shown without taking the activation: the method window keeps the
// focus it has while typed into.
HWND CreatePlainEdit(HWND method, HFONT font) {
    constexpr int kFrameWidthPx = 300;
    constexpr int kFrameHeightPx = 100;
    RECT beside;
    GetWindowRect(method, &beside);
    POINT place{beside.right, 0};
    if (place.x + kFrameWidthPx > GetSystemMetrics(SM_CXSCREEN)) place = {0, beside.bottom};
    if (place.y + kFrameHeightPx > GetSystemMetrics(SM_CYSCREEN)) place.y = 0;
    const HWND frame =
        CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, place.x, place.y, kFrameWidthPx,
                        kFrameHeightPx, nullptr, nullptr, nullptr, nullptr);
    const HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"2.00", WS_CHILD | WS_VISIBLE, 10,
                                      10, 120, 24, frame, nullptr, nullptr, nullptr);
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    ShowWindow(frame, SW_SHOWNOACTIVATE);
    PaintAll(frame);
    return edit;
}

// One run's keystroke, split where the key's handling ends, and the SetWindowTextW after it.
struct Pair {
    double keystrokeUs;
    double handledUs;
    double setTextUs;
};

Pair TimePair(int run, HWND window, HWND hold, HWND edit) {
    const auto length = static_cast<LPARAM>(GetWindowTextLengthW(hold));
    SendMessageW(hold, EM_SETSEL, static_cast<WPARAM>(length - 1), length);
    Pair pair{};
    const Clock::time_point keyStart = Clock::now();
    SendMessageW(hold, WM_CHAR, run % 2 ? L'0' : L'1', 1);
    pair.handledUs = MicrosecondsSince(keyStart);
    PaintAll(window);
    pair.keystrokeUs = MicrosecondsSince(keyStart);

    const HWND frame = GetParent(edit);
    const Clock::time_point textStart = Clock::now();
    SetWindowTextW(edit, run % 2 ? L"2.00" : L"2.01");
    PaintAll(frame);
    pair.setTextUs = MicrosecondsSince(textStart);
    return pair;
}

void PrintLine(const char* name, const Summary& summary) {
    std::printf("%-19s median %9.1f us  fastest %9.1f us\n", name, summary.medianUs,
                summary.fastestUs);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int runs =
        argc > 1 ? std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10))) : kDefaultRuns;
    INITCOMMONCONTROLSEX common{sizeof common, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&common);

    ostrel::win32::CMethodWindow method(GetModuleHandleW(nullptr), ExampleStart());
    if (!method.Create(nullptr)) {
        std::fputs("no method window\n", stderr);
        return 1;
    }
    const HWND window = method.Window();
    ShowWindow(window, SW_SHOW);
    PaintAll(window);
    const HWND hold = method.Controls().Control(ostrel::method_ids::kInitialHoldBox);
    const HWND edit =
        CreatePlainEdit(window, reinterpret_cast<HFONT>(SendMessageW(hold, WM_GETFONT, 0, 0)));

    std::vector<double> keystrokes;
    std::vector<double> handled;
    std::vector<double> painted;
    std::vector<double> setTexts;
    std::vector<double> pairRatios;
    for (int run = 0; run < runs; ++run) {
        const Pair pair = TimePair(run, window, hold, edit);
        keystrokes.push_back(pair.keystrokeUs);
        handled.push_back(pair.handledUs);
        painted.push_back(pair.keystrokeUs - pair.handledUs);
        setTexts.push_back(pair.setTextUs);
        pairRatios.push_back(pair.keystrokeUs / pair.setTextUs);
    }
    DestroyWindow(GetParent(edit));

    const Summary setText = Summarise(setTexts);
    const Summary keystroke = Summarise(keystrokes);
    PrintLine("SetWindowTextW", setText);
    PrintLine("method keystroke", keystroke);
    std::printf("ratio               median %9.1f     fastest %9.1f\n",
                keystroke.medianUs / setText.medianUs, keystroke.fastestUs / setText.fastestUs);
    std::printf("pair ratio          median %9.1f     quartiles %.1f-%.1f\n",
                Quantile(pairRatios, 0.5), Quantile(pairRatios, 0.25), Quantile(pairRatios, 0.75));
    std::printf("60 Hz frame share   median %8.1f %%   fastest %8.1f %%\n",
                100 * keystroke.medianUs / kFrameUs, 100 * keystroke.fastestUs / kFrameUs);
    PrintLine("  key handled", Summarise(handled));
    PrintLine("  painted after", Summarise(painted));
    return 0;
}
