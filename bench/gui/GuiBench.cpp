// Run with QT_QPA_PLATFORM=offscreen (set by default). Compare the cases side by side:
//   StartUp/Calculator against StartUp/BareDialog (time and the peak_rss_kb counter),
//   Keystroke and SliderStep against SetText (each iteration also paints what changed);
//   MethodWindowKeystroke and MethodWindowKeystrokeSameAxes against 2 % of a 60 Hz frame
//   (333 us), and against Keystroke; MethodWindowKeystrokeChromatogram against 25 SetText, and
//   MethodWindowChromatogramFollows for the time until the chromatogram on screen is the new one.
// Every case reports the same counters, which CSV output needs: painted_px and painted_widgets
// per iteration, and peak_rss_kb and heap_kb, the memory its window's opening (start-up) or its
// steps (the others) added.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "dialog/COstrelDlg.h"
#include "dialog/DialogUnits.h"
#include "dialog/LanguageChooser.h"
#include "ids/MethodWindowIds.h"
#include "method_window/CMethodWindow.h"
#include "method_window/ColumnEditor.h"
#include "resources/BuiltInDocument.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ostrel {
namespace {

class SilentLanguageChooser : public LanguageChooser {
public:
    std::uint16_t CurrentLanguage() const override { return 1049; }
    void OnLanguageButton(QWidget* /*parent*/) override {}
};

// Shows the window and returns once its first frame has been painted.
void ShowFirstFrame(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return;
    QApplication::processEvents();
}

QWidget* PlainWidgetOf(const QString& kind, const QString& text, QWidget* parent) {
    if (kind == "trackbar") return new QSlider(Qt::Horizontal, parent);
    if (kind == "edit") return new QLineEdit(text, parent);
    if (kind == "static") return new QLabel(text, parent);
    if (kind == "groupbox") return new QGroupBox(text, parent);
    if (kind == "radio") return new QRadioButton(text, parent);
    if (kind == "combobox") return new QComboBox(parent);
    if (kind == "button") return new QPushButton(text, parent);
    return new QWidget(parent);
}

// A plain QDialog with one stock widget per control of template 102, at the same places.
std::unique_ptr<QDialog> BareDialog() {
    auto dialog = std::make_unique<QDialog>();
    const std::optional<DialogTemplate> main = BuiltInDocument().Dialog(102);
    if (!main) return dialog;
    const DialogUnits units = DialogUnits::Of(DialogFont(*main));
    dialog->setFixedSize(units.ToPixelsX(main->width), units.ToPixelsY(main->height));
    for (const ControlTemplate& control : main->controls) {
        PlainWidgetOf(control.kind, control.text, dialog.get())
            ->setGeometry(units.ToPixels(control.x, control.y, control.w, control.h));
    }
    return dialog;
}

std::unique_ptr<QDialog> Calculator() {
    static SilentLanguageChooser languages;
    const ResourceDocument& resources = BuiltInDocument();
    return std::make_unique<COstrelDlg>(resources, resources.Version(), languages);
}

#if defined(__linux__) && defined(__GLIBC__)
long StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

// Memory added between its making and Report: the peak resident size (Linux: clear_refs 5
// resets the peak) and the heap still in use, which may also shrink. Freed heap is handed back
// first, so that earlier runs do not hide the growth.
class MemoryProbe {
public:
    MemoryProbe() {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        residentBefore = StatusKilobytes("VmRSS");
        heapBefore = static_cast<long long>(mallinfo2().uordblks);
    }

    void Report(benchmark::State& state) const {
        const auto heapAfter = static_cast<long long>(mallinfo2().uordblks);
        state.counters["peak_rss_kb"] =
            static_cast<double>(StatusKilobytes("VmHWM") - residentBefore);
        state.counters["heap_kb"] = static_cast<double>((heapAfter - heapBefore) / 1024);
    }

private:
    long residentBefore = 0;
    long long heapBefore = 0;
};
#else
// The peak resident size and the heap in use are read from Linux and the GNU C library only:
// elsewhere no case reports them.
class MemoryProbe {
public:
    void Report(benchmark::State&) const {}
};
#endif

// Memory added by opening a window to its first frame.
void RecordMemory(benchmark::State& state, const std::function<std::unique_ptr<QDialog>()>& open) {
    const MemoryProbe memory;
    auto window = open();
    ShowFirstFrame(*window);
    memory.Report(state);
}

// Counts the pixels that widgets are asked to paint, summed over every paint event, and the
// widgets painted; with OSTREL_PAINT_LOG set, names each painted widget on stderr.
class PaintCounter : public QObject {
public:
    PaintCounter() { QApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QApplication::instance()->removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    void Report(benchmark::State& state) const {
        const auto steps = static_cast<double>(state.iterations());
        state.counters["painted_px"] = static_cast<double>(pixels) / steps;
        state.counters["painted_widgets"] = static_cast<double>(widgets) / steps;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        long area = 0;
        for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
            area += static_cast<long>(rect.width()) * rect.height();
        }
        pixels += area;
        ++widgets;
        if (log) {
            fprintf(stderr, "paint %s %s %ld\n", watched->metaObject()->className(),
                    qPrintable(watched->objectName()), area);
        }
        return false;
    }

private:
    long pixels = 0;
    long widgets = 0;
    bool log = qEnvironmentVariableIsSet("OSTREL_PAINT_LOG");
};

// Out of line, as is StepSlider, so that a profiler can count their calls alone:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*OpenToFirstFrame*'
//            ostrel_gui_bench --benchmark_filter=StartUp_Calculator --benchmark_min_time=8
// Two such runs of different lengths give one call's instructions: the difference of the
// totals over the difference of the calls (callgrind_annotate --tree=caller counts them).
[[gnu::noinline]] std::unique_ptr<QDialog> OpenToFirstFrame(
    const std::function<std::unique_ptr<QDialog>()>& open) {
    auto window = open();
    ShowFirstFrame(*window);
    return window;
}

void StartUp(benchmark::State& state, const std::function<std::unique_ptr<QDialog>()>& open) {
    {
        const PaintCounter painted;
        for (auto _ : state) {
            auto window = OpenToFirstFrame(open);
            state.PauseTiming();
            window.reset();
            QApplication::processEvents();
            state.ResumeTiming();
        }
        painted.Report(state);
    }
    RecordMemory(state, open);
}

void BM_StartUp_BareDialog(benchmark::State& state) {
    StartUp(state, BareDialog);
}
void BM_StartUp_Calculator(benchmark::State& state) {
    StartUp(state, Calculator);
}

// The calculator open and painted, and one of its controls.
template <typename Widget>
struct OpenCalculator {
    explicit OpenCalculator(int id) : window(Calculator()) {
        ShowFirstFrame(*window);
        control = window->findChild<Widget*>(QString::number(id));
    }
    std::unique_ptr<QDialog> window;
    Widget* control = nullptr;
};

// Typing 2 after "0.1": computed with 0.12, shown as 0.1 with the caret kept, every time.
void BM_Keystroke(benchmark::State& state) {
    OpenCalculator<QLineEdit> open(1054);
    open.control->end(false);
    const MemoryProbe memory;
    const PaintCounter painted;
    for (auto _ : state) {
        QTest::keyClick(open.control, Qt::Key_2);
        QApplication::processEvents();
    }
    painted.Report(state);
    memory.Report(state);
}

// One key step of a slider and the repaint it causes.
[[gnu::noinline]] void StepSlider(QSlider* slider, bool right) {
    QTest::keyClick(slider, right ? Qt::Key_Right : Qt::Key_Left);
    QApplication::processEvents();
}

void BM_SliderStep(benchmark::State& state) {
    OpenCalculator<QSlider> open(1002);
    bool right = true;
    const MemoryProbe memory;
    const PaintCounter painted;
    for (auto _ : state) {
        StepSlider(open.control, right);
        right = !right;
    }
    painted.Report(state);
    memory.Report(state);
}

void BM_SetText(benchmark::State& state) {
    OpenCalculator<QLineEdit> open(1054);
    const QString texts[] = {QStringLiteral("0.12"), QStringLiteral("0.1")};
    int next = 0;
    const MemoryProbe memory;
    const PaintCounter painted;
    for (auto _ : state) {
        open.control->setText(texts[next]);
        next = 1 - next;
        QApplication::processEvents();
    }
    painted.Report(state);
    memory.Report(state);
}

// The method window opened from the calculator's first display and painted, with the caret at
// the end of one of its numbers (0: the column length, 6: the initial hold).
// A view lays out rows added or removed on a zero-time timer: a second pass of the event loop
// paints what that changes, and belongs to the keystroke.
void PaintAll() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// One key typed into the method window and what it repaints; out of line for a profiler, as
// StepSlider is.
[[gnu::noinline]] void TypeIntoMethodWindow(QDoubleSpinBox* number, Qt::Key key) {
    QTest::keyClick(number, key);
    PaintAll();
}

struct OpenMethodWindow {
    explicit OpenMethodWindow(int box) : calculator(1054) {
        QTest::keyClick(calculator.window.get(), Qt::Key_M, Qt::ControlModifier);
        method = calculator.window->findChild<CMethodWindow*>();
        if (!method) return;
        ShowFirstFrame(*method);
        number = method->Column()->findChildren<QDoubleSpinBox*>().at(box);
        number->setFocus();
        QTest::keyClick(number, Qt::Key_End);
        QApplication::processEvents();
    }
    OpenCalculator<QLineEdit> calculator;
    CMethodWindow* method = nullptr;
    QDoubleSpinBox* number = nullptr;
};

// A digit typed into the method window's column length and taken back (0.15 and 0.1 m in
// turn): each keystroke recomputes both program tables, the plot and the translation, and
// paints them; the plot's axes change with every step.
void BM_MethodWindowKeystroke(benchmark::State& state) {
    const OpenMethodWindow open(0);
    if (!open.number) {
        state.SkipWithError("no method window");
        return;
    }
    bool type = true;
    const MemoryProbe memory;
    const PaintCounter painted;
    for (auto _ : state) {
        TypeIntoMethodWindow(open.number, type ? Qt::Key_5 : Qt::Key_Backspace);
        type = !type;
    }
    painted.Report(state);
    memory.Report(state);
}

// The initial hold's last digit typed over (2.01 and 2.00 min in turn): every row after the
// hold moves, the axes stay. Selecting the digit is not timed.
void BM_MethodWindowKeystrokeSameAxes(benchmark::State& state) {
    const OpenMethodWindow open(6);
    if (!open.number) {
        state.SkipWithError("no method window");
        return;
    }
    bool one = true;
    const MemoryProbe memory;
    const PaintCounter painted;
    for (auto _ : state) {
        state.PauseTiming();
        QTest::keyClick(open.number, Qt::Key_End);
        QTest::keyClick(open.number, Qt::Key_Left, Qt::ShiftModifier);
        PaintAll();
        state.ResumeTiming();
        TypeIntoMethodWindow(open.number, one ? Qt::Key_1 : Qt::Key_0);
        one = !one;
    }
    painted.Report(state);
    memory.Report(state);
}

// The method window's number box of the id set to value, as if typed.
void SetMethodNumber(const CMethodWindow& method, int id, double value) {
    if (auto* box = method.findChild<QDoubleSpinBox*>(QString::number(id))) box->setValue(value);
}

// The method window opened on a 30 m x 0.25 mm x 0.25 um column at 100 kPa with the chromatogram
// of the 22 n-alkanes shown (the calculator's first column has no film, which would put every
// peak at the holdup time), its peaks in, and the caret at the end of the length.
void ShowChromatogram(const OpenMethodWindow& open) {
    SetMethodNumber(*open.method, method_ids::kProgramColumn.lengthBox, 30);
    SetMethodNumber(*open.method, method_ids::kProgramColumn.diameterBox, 0.25);
    SetMethodNumber(*open.method, method_ids::kProgramColumn.filmBox, 0.25);
    SetMethodNumber(*open.method, method_ids::kInletPressureBox, 100);
    open.method->Quantity()->setCurrentIndex(open.method->Quantity()->count() - 1);
    open.number->setFocus();
    QTest::keyClick(open.number, Qt::Key_End);
    PaintAll();
    while (!open.method->PeaksCurrent()) QApplication::processEvents();
    PaintAll();
}

// While a keystroke is timed, the worker's answer is handled off the clock: it comes back within
// the keystroke's event loop passes or after them as the threads happen to run, and would add
// the new chromatogram's making to some keystrokes and not to others. What it leaves to paint is
// mostly painted in the wait that follows; an answer in before the keystroke's first pass has
// its repaint timed with the keystroke's.
class UntimedAnswers : public QObject {
public:
    UntimedAnswers(QObject& window, benchmark::State& state) : window(window), state(state) {
        window.installEventFilter(this);
    }
    ~UntimedAnswers() override { window.removeEventFilter(this); }
    UntimedAnswers(const UntimedAnswers&) = delete;
    UntimedAnswers& operator=(const UntimedAnswers&) = delete;

    [[gnu::noinline]] void Type(QDoubleSpinBox* number, Qt::Key key) {
        timed = true;
        TypeIntoMethodWindow(number, key);
        timed = false;
    }

protected:
    // The worker's answer is a queued call to the window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!timed || watched != &window || event->type() != QEvent::MetaCall) return false;
        state.PauseTiming();
        watched->event(event);
        state.ResumeTiming();
        return true;
    }

private:
    QObject& window;
    benchmark::State& state;
    bool timed = false;
};

// As MethodWindowKeystroke with the chromatogram shown: each keystroke also asks for the peaks of
// the new inputs, which a worker thread simulates. The digit goes into the length: 30 and 305 m
// in turn. The keystroke's own cost, over the standing peaks: the chromatogram comes later, and
// MethodWindowChromatogramFollows times it.
void BM_MethodWindowKeystrokeChromatogram(benchmark::State& state) {
    const OpenMethodWindow open(0);
    if (!open.number) {
        state.SkipWithError("no method window");
        return;
    }
    ShowChromatogram(open);
    bool type = true;
    UntimedAnswers answers(*open.method, state);
    const MemoryProbe memory;
    const PaintCounter painted;
    for (auto _ : state) {
        answers.Type(open.number, type ? Qt::Key_5 : Qt::Key_Backspace);
        type = !type;
        state.PauseTiming();
        while (!open.method->PeaksCurrent()) QApplication::processEvents();
        PaintAll();
        state.ResumeTiming();
    }
    painted.Report(state);
    memory.Report(state);
}

// The same keystroke until the chromatogram on screen is that of the new inputs: the worker's
// peaks handed back and painted.
void BM_MethodWindowChromatogramFollows(benchmark::State& state) {
    const OpenMethodWindow open(0);
    if (!open.number) {
        state.SkipWithError("no method window");
        return;
    }
    ShowChromatogram(open);
    bool type = true;
    const MemoryProbe memory;
    const PaintCounter painted;
    for (auto _ : state) {
        TypeIntoMethodWindow(open.number, type ? Qt::Key_5 : Qt::Key_Backspace);
        type = !type;
        while (!open.method->PeaksCurrent()) QApplication::processEvents();
        PaintAll();
    }
    painted.Report(state);
    memory.Report(state);
}

BENCHMARK(BM_StartUp_BareDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp_Calculator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SliderStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MethodWindowKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MethodWindowKeystrokeSameAxes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MethodWindowKeystrokeChromatogram)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MethodWindowChromatogramFollows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
