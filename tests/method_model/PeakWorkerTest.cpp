// The chromatogram's peaks simulated off the window's thread: only the newest inputs' peaks are
// ever shown, and a saved plot is of the inputs now.
#include "method_model/PeakWorker.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "OpenMethodWindow.h"
#include "method_model/ChromatogramContent.h"

namespace ostrel::testing {
namespace {

using namespace method_ids;

constexpr int kChromatogramQuantity = 4;

// The window's event loop in a test: what the worker posts waits here until the test runs it.
class PostedTasks {
public:
    WindowPost Post() {
        return [this](std::function<void()> task) {
            const std::lock_guard lock(mutex);
            tasks.push_back(std::move(task));
            arrived.notify_all();
        };
    }
    // False when fewer than count have come within a minute.
    bool WaitFor(std::size_t count) {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, std::chrono::minutes(1),
                                [&] { return tasks.size() >= count; });
    }
    std::function<void()> Take(std::size_t index) {
        const std::lock_guard lock(mutex);
        return std::move(tasks.at(index));
    }

private:
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::function<void()>> tasks;
};

PeakRequest AlkanesOn(double lengthM) {
    MethodWindowStart start = ExampleStart();
    start.setup.lengthM = lengthM;
    return {start.setup,
            {ControlMode::ConstantPressure, start.inletGaugeDyn},
            {50, 2, {{10, 200, 1}}},
            ChooseCompounds("Leppert2020b")};
}

std::vector<double> TimesOf(const PeakWorker::Peaks& peaks) {
    std::vector<double> times;
    for (const Peak& peak : peaks.value_or(std::vector<Peak>{})) times.push_back(peak.retentionMin);
    return times;
}

// Each request answered in turn, the answers run on the window's thread in either order: only
// the newest request's reaches the window, and it is that request's.
TEST(PeakWorkerTest, OnlyTheNewestRequestIsDelivered) {
    for (const bool newestFirst : {false, true}) {
        SCOPED_TRACE(newestFirst);
        PostedTasks posted;
        std::vector<std::pair<std::uint64_t, PeakWorker::Peaks>> delivered;
        PeakWorker worker(posted.Post(), [&](std::uint64_t number, PeakWorker::Peaks peaks) {
            delivered.emplace_back(number, std::move(peaks));
        });
        std::uint64_t newest = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            newest = worker.Request(AlkanesOn(10 + 10 * static_cast<double>(i)));
            ASSERT_TRUE(posted.WaitFor(i + 1));
        }
        for (std::size_t i = 0; i < 3; ++i) posted.Take(newestFirst ? 2 - i : i)();
        ASSERT_EQ(delivered.size(), 1u);
        EXPECT_EQ(delivered[0].first, newest);
        const PeakRequest last = AlkanesOn(30);
        EXPECT_EQ(
            TimesOf(delivered[0].second),
            TimesOf(SimulateMethodPeaks(last.setup, last.control, last.program, last.compounds)));
    }
}

TEST(PeakWorkerTest, AGoneWorkerDeliversNothing) {
    PostedTasks posted;
    int delivered = 0;
    auto worker = std::make_unique<PeakWorker>(
        posted.Post(), [&](std::uint64_t, PeakWorker::Peaks) { ++delivered; });
    worker->Request(AlkanesOn(30));
    ASSERT_TRUE(posted.WaitFor(1));
    worker.reset();
    posted.Take(0)();
    EXPECT_EQ(delivered, 0);
}

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class PeakWorkerWindowTest : public OpenMethodWindow {
protected:
    ~PeakWorkerWindowTest() override { model.reset(); }  // its worker posts into posted

    void OpenWithWorker() {
        Open();
        model->SimulatePeaksOffThread(posted.Post());
        Choose(kQuantityCombo, kChromatogramQuantity);
    }
    // The chromatogram and peak table of a window that simulates on its own thread, the column
    // lengthM long.
    static std::pair<PlotContent, std::vector<std::vector<std::string>>> ShownAlone(
        double lengthM) {
        InMemoryMethodControls alone;
        MethodWindowModel window(alone, ExampleStart());
        window.SetUpControls();
        window.StartUp();
        alone.Choose(kQuantityCombo, kChromatogramQuantity);
        window.OnChoiceChanged(kQuantityCombo);
        alone.EnterNumber(kProgramColumn.lengthBox, lengthM);
        window.OnNumberChanged(kProgramColumn.lengthBox);
        return {alone.ShownPlot(), alone.TableRows(kPeakTable)};
    }
    void ExpectShownAsAlone(double lengthM) {
        const auto [plot, rows] = ShownAlone(lengthM);
        EXPECT_EQ(controls.ShownPlot().series.at(0).points, plot.series.at(0).points);
        EXPECT_EQ(controls.TableRows(kPeakTable), rows);
    }

    PostedTasks posted;
};

// Typing on while the worker simulates: the window shows the peaks it had until the newest
// inputs' come, and an answer to earlier inputs arriving after them replaces nothing.
TEST_F(PeakWorkerWindowTest, AStaleAnswerNeverReplacesANewerOne) {
    OpenWithWorker();
    ASSERT_TRUE(model->PeaksCurrent());  // a choice is a click: its peaks come at once
    const auto shownAt30 = controls.TableRows(kPeakTable);

    Type(kProgramColumn.lengthBox, 20);
    ASSERT_TRUE(posted.WaitFor(1));
    Type(kProgramColumn.lengthBox, 25);
    EXPECT_FALSE(model->PeaksCurrent());
    EXPECT_EQ(controls.TableRows(kPeakTable), shownAt30);  // no stall: the peaks it had
    ASSERT_TRUE(posted.WaitFor(2));
    posted.Take(1)();
    EXPECT_TRUE(model->PeaksCurrent());
    ExpectShownAsAlone(25);
    posted.Take(0)();
    EXPECT_TRUE(model->PeaksCurrent());
    ExpectShownAsAlone(25);
}

// While the peaks stand, a keystroke still shows what it changed besides them: the marker and
// the caption are of the inputs now, the trace and the table of the peaks shown; the answer then
// brings the trace and the table of the inputs now.
TEST_F(PeakWorkerWindowTest, StandingPeaksKeepTheirTraceAndTheCaptionFollows) {
    OpenWithWorker();
    const PlotContent at30 = controls.ShownPlot();
    const auto rowsAt30 = controls.TableRows(kPeakTable);

    Type(kProgramColumn.lengthBox, 20);
    Type(kMarkerBox, 7);
    ASSERT_FALSE(model->PeaksCurrent());
    const PlotContent& standing = controls.ShownPlot();
    EXPECT_EQ(standing.series.at(0).points, at30.series.at(0).points);
    EXPECT_EQ(controls.TableRows(kPeakTable), rowsAt30);
    EXPECT_EQ(standing.markerX, 7);
    EXPECT_NE(standing.caption, at30.caption);
    const auto [alone, aloneRows] = ShownAlone(20);
    EXPECT_EQ(standing.caption, alone.caption);

    ASSERT_TRUE(posted.WaitFor(1));
    posted.Take(0)();
    ASSERT_TRUE(model->PeaksCurrent());
    ExpectShownAsAlone(20);
    // A shorter column: every peak earlier, so neither can be the one that stood.
    EXPECT_NE(controls.ShownPlot().series.at(0).points, at30.series.at(0).points);
    EXPECT_NE(controls.TableRows(kPeakTable), rowsAt30);
    EXPECT_EQ(controls.ShownPlot().markerX, 7);
}

// A plot saved before the worker answers is of the inputs now; the answer, when it comes,
// changes nothing.
TEST_F(PeakWorkerWindowTest, ASavedPlotIsOfTheInputsNow) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / "PeakWorkerWindowTest";
    std::filesystem::create_directories(folder);
    OpenWithWorker();
    Type(kProgramColumn.lengthBox, 20);
    ASSERT_FALSE(model->PeaksCurrent());

    const std::filesystem::path svg = folder / "plot.svg";
    controls.SetChosenPath(svg.string());
    Click(kSaveSvgButton);
    EXPECT_TRUE(model->PeaksCurrent());
    ExpectShownAsAlone(20);
    EXPECT_EQ(Contents(svg), model->PlotSvgText());

    ASSERT_TRUE(posted.WaitFor(1));
    posted.Take(0)();
    ExpectShownAsAlone(20);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ostrel::testing
