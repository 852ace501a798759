#include "platform/rtl/sysutils.h"

#include <utility>

Exception::Exception(std::string message)
    : message_(std::move(message))
{
}

const char* Exception::what() const noexcept
{
    return message_.c_str();
}

EOverflow::EOverflow()
    : Exception("Floating point overflow")
{
}
