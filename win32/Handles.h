#pragma once

#include "UniqueHandle.h"
#include "Win32Api.h"

// The kinds of handle the front end, its tests and its benchmarks own, each with the call that
// releases it.
namespace ostrel::win32 {

struct RegistryKeyTraits {
    using Handle = HKEY;
    static Handle Empty() { return nullptr; }
    static void Release(Handle key) { RegCloseKey(key); }
};
using RegistryKey = UniqueHandle<RegistryKeyTraits>;

// A module from LoadLibrary or LoadLibraryEx.
struct LoadedModuleTraits {
    using Handle = HMODULE;
    static Handle Empty() { return nullptr; }
    static void Release(Handle module) { FreeLibrary(module); }
};
using LoadedModule = UniqueHandle<LoadedModuleTraits>;

// A directory search from FindFirstFile, which fails with INVALID_HANDLE_VALUE, not null.
struct FileSearchTraits {
    using Handle = HANDLE;
    static Handle Empty() { return INVALID_HANDLE_VALUE; }
    static void Release(Handle search) { FindClose(search); }
};
using FileSearch = UniqueHandle<FileSearchTraits>;

// A process, thread or other kernel object closed with CloseHandle.
struct KernelObjectTraits {
    using Handle = HANDLE;
    static Handle Empty() { return nullptr; }
    static void Release(Handle object) { CloseHandle(object); }
};
using KernelObject = UniqueHandle<KernelObjectTraits>;

// A bitmap, pen, brush or font. Delete it only once no device context has it selected.
struct GdiObjectTraits {
    using Handle = HGDIOBJ;
    static Handle Empty() { return nullptr; }
    static void Release(Handle object) { DeleteObject(object); }
};
using GdiObject = UniqueHandle<GdiObjectTraits>;

// A device context from CreateCompatibleDC or CreateDC; a window's own goes back by WindowDc.
struct MemoryDcTraits {
    using Handle = HDC;
    static Handle Empty() { return nullptr; }
    static void Release(Handle device) { DeleteDC(device); }
};
using MemoryDc = UniqueHandle<MemoryDcTraits>;

// Memory a shell or COM call allocated for its caller.
struct TaskMemoryTraits {
    using Handle = void*;
    static Handle Empty() { return nullptr; }
    static void Release(Handle memory) { CoTaskMemFree(memory); }
};
using TaskMemory = UniqueHandle<TaskMemoryTraits>;

}  // namespace ostrel::win32
