#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "method/ColumnSetup.h"
#include "method/TemperatureProgram.h"
#include "peaks/Compound.h"
#include "peaks/PeakSimulation.h"

namespace ostrel {

// Runs a task on the window's own thread, later. Called from the worker's thread: a front end
// queues the task to its event loop (a queued call, a posted message).
using WindowPost = std::function<void(std::function<void()>)>;

// Everything the peaks of a method depend on, as plain values: the worker owns its copy.
struct PeakRequest {
    ColumnSetup setup;
    CarrierControl control;
    TemperatureProgram program;
    std::vector<Compound> compounds;
};

// Simulates a method's peaks off the window's thread, one simulation at a time and the newest
// request winning: a request replaces one not yet started, and only the result of the newest
// request reaches the window. Results come back on the window's thread through post; none
// arrives once the worker is gone. Requests and deliveries belong to the window's thread.
class PeakWorker {
public:
    using Peaks = std::optional<std::vector<Peak>>;
    // deliver gets the number Request gave and the peaks of that request.
    using Delivery = std::function<void(std::uint64_t request, Peaks peaks)>;

    PeakWorker(WindowPost post, Delivery deliver);
    // Waits for the simulation under way, if any; its result is dropped.
    ~PeakWorker();
    PeakWorker(const PeakWorker&) = delete;
    PeakWorker& operator=(const PeakWorker&) = delete;

    std::uint64_t Request(PeakRequest request);

private:
    // The window's side: what a delivery posted earlier finds, if the worker still lives.
    struct Inbox {
        Delivery deliver;
        std::uint64_t newest = 0;
    };
    struct Pending {
        std::uint64_t number = 0;
        PeakRequest request;
    };

    void Run();

    const WindowPost post;
    const std::shared_ptr<Inbox> inbox;
    std::mutex mutex;
    // A plain condition variable and flag: waiting on a stop token missed its wake-up on some
    // threading libraries, and the window's closing hung.
    std::condition_variable wake;
    bool stopping = false;           // guarded by mutex
    std::optional<Pending> pending;  // guarded by mutex
    std::thread thread;              // last: started once the rest is ready
};

}  // namespace ostrel
