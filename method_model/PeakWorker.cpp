/*
 * Passes requests from the window's thread to one worker thread through a single pending slot, and
 * peaks back through post. Request numbers each request and overwrites the slot; Run empties it,
 * simulates without holding the lock and posts a task that delivers if its number is still the
 * newest.
 */
#include "PeakWorker.h"

#include <utility>

#include "ChromatogramContent.h"

namespace ostrel {

PeakWorker::PeakWorker(WindowPost post, Delivery deliver)
    : post(std::move(post)),
      inbox(std::make_shared<Inbox>(Inbox{std::move(deliver), 0})),
      thread([this] { Run(); }) {}

PeakWorker::~PeakWorker() {
    {
        const std::lock_guard lock(mutex);
        // Set under the mutex, so Run cannot test the flag, miss this change and then sleep
        // through the notification.
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

std::uint64_t PeakWorker::Request(PeakRequest request) {
    const std::uint64_t number = ++inbox->newest;
    {
        const std::lock_guard lock(mutex);
        pending = Pending{number, std::move(request)};
    }
    wake.notify_one();
    return number;
}

void PeakWorker::Run() {
    while (true) {
        Pending next;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || pending.has_value(); });
            if (stopping) return;
            next = std::move(*pending);
            pending.reset();
        }
        Peaks peaks = SimulateMethodPeaks(next.request.setup, next.request.control,
                                          next.request.program, next.request.compounds);
        {
            const std::lock_guard lock(mutex);
            if (stopping) return;
        }
        // The window's thread alone reads newest and drops what is not the newest.
        post([weak = std::weak_ptr<Inbox>(inbox), number = next.number,
              peaks = std::move(peaks)]() mutable {
            // Empty once the worker has released its inbox, so a task still queued by then does
            // nothing.
            const std::shared_ptr<Inbox> open = weak.lock();
            if (open && number == open->newest) open->deliver(number, std::move(peaks));
        });
    }
}

}  // namespace ostrel
