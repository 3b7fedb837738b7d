// One keystroke in the oven program window against one SetWindowTextW, each with the painting
// it causes:
//   ostrel_keystroke_bench [RUNS]
// The keystroke types over the initial hold's last digit (2.01 and 2.00 min in turn): both
// program tables, the plot and the translation are recomputed, and what changed is painted.
// Selecting the digit is not timed. Prints the median and fastest of each, their ratio, and the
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

struct Timing {
    double medianUs;
    double fastestUs;
};

// prepare runs untimed before each timed action.
Timing Time(int runs, const std::function<void(int)>& prepare,
            const std::function<void(int)>& action) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        prepare(run);
        const Clock::time_point start = Clock::now();
        action(run);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front()};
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
    const Timing keystroke = Time(
        runs,
        [&](int) {
            const auto length = static_cast<LPARAM>(GetWindowTextLengthW(hold));
            SendMessageW(hold, EM_SETSEL, static_cast<WPARAM>(length - 1), length);
        },
        [&](int run) {
            SendMessageW(hold, WM_CHAR, run % 2 ? L'0' : L'1', 1);
            PaintAll(window);
        });

    // The same keystroke in its parts: the key's handling, then the painting it left.
    std::vector<double> handled;
    const Timing painted = Time(
        runs,
        [&](int run) {
            const auto length = static_cast<LPARAM>(GetWindowTextLengthW(hold));
            SendMessageW(hold, EM_SETSEL, static_cast<WPARAM>(length - 1), length);
            const Clock::time_point start = Clock::now();
            SendMessageW(hold, WM_CHAR, run % 2 ? L'0' : L'1', 1);
            handled.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        },
        [&](int) { PaintAll(window); });
    std::sort(handled.begin(), handled.end());

    // A plain edit of the same font in its own window.
    const HWND frame = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                       300, 100, nullptr, nullptr, nullptr, nullptr);
    const HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"2.00", WS_CHILD | WS_VISIBLE, 10,
                                      10, 120, 24, frame, nullptr, nullptr, nullptr);
    SendMessageW(edit, WM_SETFONT, SendMessageW(hold, WM_GETFONT, 0, 0), TRUE);
    PaintAll(frame);
    const Timing setText = Time(
        runs, [](int) {},
        [&](int run) {
            SetWindowTextW(edit, run % 2 ? L"2.00" : L"2.01");
            PaintAll(frame);
        });
    DestroyWindow(frame);

    std::printf("SetWindowTextW      median %9.1f us  fastest %9.1f us\n", setText.medianUs,
                setText.fastestUs);
    std::printf("method keystroke    median %9.1f us  fastest %9.1f us\n", keystroke.medianUs,
                keystroke.fastestUs);
    std::printf("ratio               median %9.1f     fastest %9.1f\n",
                keystroke.medianUs / setText.medianUs, keystroke.fastestUs / setText.fastestUs);
    std::printf("60 Hz frame share   median %8.1f %%   fastest %8.1f %%\n",
                100 * keystroke.medianUs / kFrameUs, 100 * keystroke.fastestUs / kFrameUs);
    std::printf("  key handled       median %9.1f us  fastest %9.1f us\n",
                handled[handled.size() / 2], handled.front());
    std::printf("  painted after     median %9.1f us  fastest %9.1f us\n", painted.medianUs,
                painted.fastestUs);
    return 0;
}
