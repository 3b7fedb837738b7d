#pragma once

#include <string>

// The calculator's texts are UTF-8; Windows speaks UTF-16.
namespace ostrel::win32 {

std::wstring ToWide(const std::string& utf8);
std::string ToUtf8(const std::wstring& wide);

}  // namespace ostrel::win32
