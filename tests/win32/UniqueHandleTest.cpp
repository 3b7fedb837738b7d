/*
 * Checks that a UniqueHandle releases what it holds exactly once, and nothing when it is empty.
 * The first tests use plain numbers as handles and a shared list that records each release in
 * order. The last one gives real Windows handles to their owner types and asks the system whether
 * they are still valid.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "win32/Handles.h"
#include "win32/UniqueHandle.h"

namespace ostrel::win32 {
namespace {

// Handles are numbers; -1 is the empty one, as INVALID_HANDLE_VALUE is for a file search, so
// that 0 counts as a handle held.
struct CountedTraits {
    using Handle = int;
    // Static, because the owner calls Release on the traits type and has no object to record into.
    static inline std::vector<int> released;
    static Handle Empty() { return -1; }
    static void Release(Handle handle) { released.push_back(handle); }
};
using Counted = UniqueHandle<CountedTraits>;

class UniqueHandleTest : public ::testing::Test {
protected:
    // The list outlives each test, so releases recorded by an earlier one must be cleared.
    void SetUp() override { CountedTraits::released.clear(); }
    const std::vector<int>& Released() const { return CountedTraits::released; }
};

TEST_F(UniqueHandleTest, ReleasesOnceWhenItGoes) {
    {
        // Zero is a held handle here, so an owner that tested the number itself for truth would
        // fail.
        const Counted owner(0);
        EXPECT_TRUE(owner);
        EXPECT_EQ(owner.Get(), 0);
        EXPECT_TRUE(Released().empty());
    }
    EXPECT_EQ(Released(), std::vector<int>{0});
}

TEST_F(UniqueHandleTest, EmptyOwnersReleaseNothing) {
    {
        const Counted none;
        // An owner built on the empty value, as a failed call would return it, must behave like
        // one built on nothing.
        const Counted refused(CountedTraits::Empty());
        EXPECT_FALSE(none);
        EXPECT_FALSE(refused);
    }
    EXPECT_TRUE(Released().empty());
}

TEST_F(UniqueHandleTest, MovingHandsOverTheHandle) {
    {
        Counted first(7);
        Counted second(std::move(first));
        EXPECT_FALSE(first);
        EXPECT_EQ(second.Get(), 7);

        Counted third(8);
        third = std::move(second);  // 8 goes now; 7 moves on
        EXPECT_EQ(Released(), std::vector<int>{8});
        EXPECT_FALSE(second);
        EXPECT_EQ(third.Get(), 7);

        Counted& self = third;
        // A move onto itself must neither release 7 nor lose it. Going through a reference keeps
        // compilers from warning about a plain self-move.
        third = std::move(self);
        EXPECT_EQ(third.Get(), 7);
        EXPECT_EQ(Released(), std::vector<int>{8});
    }
    // Only third still held a handle at the end of the block; first and second were emptied by the
    // moves and add nothing.
    EXPECT_EQ(Released(), (std::vector<int>{8, 7}));
}

TEST_F(UniqueHandleTest, ResetReleasesNowAndOnlyOnce) {
    Counted owner(3);
    owner.Reset();
    EXPECT_FALSE(owner);
    owner.Reset();
    EXPECT_EQ(Released(), std::vector<int>{3});
}

// The handle is valid while its owner lives and no longer once the owner is gone.
template <typename Owner, typename IsValid>
void ExpectClosedByOwner(typename Owner::Handle handle, IsValid isValid) {
    // Shows that the handle was created and that isValid recognises it; otherwise the final check
    // would pass for a handle that was never valid.
    ASSERT_TRUE(isValid(handle));
    {
        const Owner owner(handle);
        EXPECT_TRUE(isValid(owner.Get()));
    }
    EXPECT_FALSE(isValid(handle));
}

TEST(OwnedHandlesTest, EachKindIsClosedByItsOwner) {
    ExpectClosedByOwner<KernelObject>(CreateEventW(nullptr, TRUE, FALSE, nullptr), [](HANDLE h) {
        DWORD flags = 0;
        return GetHandleInformation(h, &flags) != FALSE;
    });
    ExpectClosedByOwner<GdiObject>(CreateSolidBrush(RGB(1, 2, 3)),
                                   [](HGDIOBJ h) { return GetObjectType(h) == OBJ_BRUSH; });
    ExpectClosedByOwner<MemoryDc>(CreateCompatibleDC(nullptr),
                                  [](HDC h) { return GetObjectType(h) == OBJ_MEMDC; });
    HKEY software = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, &software), ERROR_SUCCESS);
    ExpectClosedByOwner<RegistryKey>(software, [](HKEY h) {
        DWORD subkeys = 0;
        // A closed key makes the query return an error code. The subkey count is asked for only to
        // give the call something to do.
        return RegQueryInfoKeyW(h, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    });
}

}  // namespace
}  // namespace ostrel::win32
