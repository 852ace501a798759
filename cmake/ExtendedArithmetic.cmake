# Chooses the arithmetic of the check's extended type (platform/rtl/extended.h).
#   ZELTA_HAVE_X87       long double is the x87 80-bit format here (x86 with GCC or Clang): the x87 path is built.
#   ZELTA_SOFT_EXTENDED  the software path is the one the program uses; on by default wherever there is no x87 path
#                        (64-bit ARM, WebAssembly), and may be switched on anywhere.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([=[
#include <limits>
#if !(defined(__i386__) || defined(__x86_64__))
#error "no x87 unit"
#endif
static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384);
int main() { return 0; }
]=] ZELTA_HAVE_X87)

if(ZELTA_HAVE_X87)
  set(zelta_soft_default OFF)
else()
  set(zelta_soft_default ON)
endif()
option(ZELTA_SOFT_EXTENDED "Software extended arithmetic instead of the x87 unit" ${zelta_soft_default})
if(NOT ZELTA_SOFT_EXTENDED AND NOT ZELTA_HAVE_X87)
  message(FATAL_ERROR "long double is not the x87 80-bit format on this target: ZELTA_SOFT_EXTENDED must be ON")
endif()
if(ZELTA_SOFT_EXTENDED)
  message(STATUS "Extended arithmetic: software")
else()
  message(STATUS "Extended arithmetic: x87 unit")
endif()
