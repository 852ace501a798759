#pragma once

#include <string>

// The text of the error box for an error's message: the message with a full stop appended when it is not empty and
// its last character sorts after the full stop in the character code order (so "...AJUDA." stays as it is and
// "Floating point overflow" gets one). Characters beyond ASCII all sort after it.
std::string ErrorBoxText(const std::string& message);
