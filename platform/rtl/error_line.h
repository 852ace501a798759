#pragma once

#include <initializer_list>
#include <string_view>

// Writes the parts, one after the other, as one line on the standard error stream ("ktr-zelta: " and the message,
// then the newline). For the last words of a program or a handler: it never throws, and writes the line at once.
void WriteErrorLine(std::initializer_list<std::string_view> parts) noexcept;
