#pragma once

#include <cstring>
#include <type_traits>

// The same bits as another type of the same size (std::bit_cast, which the C++ library of Debian's emscripten does
// not have yet).
template<typename To, typename From> To BitImage(const From& from)
{
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}
