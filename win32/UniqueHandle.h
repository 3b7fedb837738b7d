#pragma once

#include <utility>

namespace ostrel::win32 {

// Sole owner of one handle: releases it when it goes, moves but never copies. Traits gives the
// handle type, its empty value and the one call that releases it:
//   struct Traits { using Handle = ...; static Handle Empty(); static void Release(Handle); };
// An empty owner releases nothing.
template <typename Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle(handle) {}
    ~UniqueHandle() { Reset(); }

    UniqueHandle(UniqueHandle&& other) noexcept
        : handle(std::exchange(other.handle, Traits::Empty())) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, Traits::Empty());
        }
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    // The handle, still owned: for passing to calls that use it.
    Handle Get() const { return handle; }
    explicit operator bool() const { return handle != Traits::Empty(); }

    // Releases the handle now; the owner is empty afterwards.
    void Reset() {
        const Handle released = std::exchange(handle, Traits::Empty());
        if (released != Traits::Empty()) Traits::Release(released);
    }

private:
    Handle handle = Traits::Empty();
};

}  // namespace ostrel::win32
