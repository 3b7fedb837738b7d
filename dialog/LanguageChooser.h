#pragma once

#include <cstdint>

class QWidget;

namespace ostrel {

// The window's view of the application's language manager, which it does not own.
class LanguageChooser {
public:
    virtual ~LanguageChooser() = default;
    virtual std::uint16_t CurrentLanguage() const = 0;
    // The language button: records the other language for the next start and says so.
    virtual void OnLanguageButton(QWidget* parent) = 0;
};

}  // namespace ostrel
