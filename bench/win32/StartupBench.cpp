// Start-up time to the first shown window, programs side by side:
//   ostrel_startup_bench RUNS PROGRAM...
// starts each program in turn, RUNS times, waits until one of its windows is visible, closes it
// and waits for it to end; prints every run, then each program's median and fastest run, each
// against the last program's (on a loaded machine the fastest run is the steadier figure). Under
// Wine give the programs as Windows paths (winepath -w).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "VisibleWindow.h"
#include "win32/Handles.h"
#include "win32/Win32Api.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(60);
constexpr DWORD kCloseMilliseconds = 30000;

// Milliseconds from the start of the process to its first visible window; none if it showed
// none in time.
std::optional<double> TimeToFirstWindow(const std::wstring& program) {
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const Clock::time_point start = Clock::now();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return std::nullopt;
    }
    const ostrel::win32::KernelObject processHandle(process.hProcess);
    const ostrel::win32::KernelObject thread(process.hThread);
    HWND found = nullptr;
    while (found == nullptr && Clock::now() - start < kPatience) {
        found = ostrel::VisibleWindowOf(process.dwProcessId);
        if (found == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    if (found != nullptr) PostMessageW(found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, kCloseMilliseconds) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
    }
    if (found == nullptr) return std::nullopt;
    return elapsed.count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fputs("usage: ostrel_startup_bench RUNS PROGRAM...\n", stderr);
        return 2;
    }
    const int runs = std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10)));
    const std::vector<std::wstring> programs(argv + 2, argv + argc);
    std::vector<std::vector<double>> times(programs.size());
    for (int run = 0; run < runs; ++run) {
        std::printf("run %2d", run + 1);
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const std::optional<double> ms = TimeToFirstWindow(programs[p]);
            if (!ms) {
                std::fprintf(stderr, "\n%ls showed no window\n", programs[p].c_str());
                return 1;
            }
            times[p].push_back(*ms);
            std::printf("  %9.1f ms", *ms);
        }
        std::printf("\n");
    }
    const double referenceMedian = Median(times.back());
    const double referenceFastest = *std::min_element(times.back().begin(), times.back().end());
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const double median = Median(times[p]);
        const double fastest = *std::min_element(times[p].begin(), times[p].end());
        std::printf("median %7.1f ms (ratio %.2f)  fastest %7.1f ms (ratio %.2f)  %ls\n", median,
                    median / referenceMedian, fastest, fastest / referenceFastest,
                    programs[p].c_str());
    }
    return 0;
}
