#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "win32/Win32Api.h"

namespace ostrel::win32 {

// Answers the modal windows the calling thread opens, as a user would, from a thread of its own
// while the modal loop runs: a file chooser gets the path typed into its name field and OK, and
// its question whether to replace a file Yes; a message box is read and closed with its button
// messageButton (IDOK when it has none such).
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::string path, int messageButton = IDOK);
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    int ChoosersAnswered() const { return choosers; }
    // The texts of the message boxes closed, in order.
    std::vector<std::string> Messages() const;
    // The texts of the Yes, No and Cancel buttons of each message box that had them.
    std::vector<std::vector<std::string>> ButtonTexts() const;
    // The name each chooser offered before the path was typed over it, in order.
    std::vector<std::string> OfferedNames() const;

private:
    void Watch();
    void Answer(HWND dialog);

    const std::wstring path;
    const int messageButton;
    const DWORD ownerThread;
    std::atomic<bool> stopping{false};
    std::atomic<int> choosers{0};
    HWND answeredChooser = nullptr;  // the watcher's own
    mutable std::mutex messagesGuard;
    std::vector<std::string> messages;
    std::vector<std::vector<std::string>> buttonTexts;
    std::vector<std::string> offeredNames;
    std::thread watcher;
};

}  // namespace ostrel::win32
