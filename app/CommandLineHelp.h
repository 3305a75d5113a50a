#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text that "--version" or "--help" prints instead of starting the program; nothing for any other
// argument, which the window then reads as usual.
std::optional<std::string> CommandLineHelpText(std::string_view argument);
