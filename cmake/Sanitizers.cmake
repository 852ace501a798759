# zelta_sanitizers: what a sanitizer or fuzz build adds to every object and program of the project. zelta_core
# carries it to whatever links the core; the few targets that do not link the core link it themselves.
#   ZELTA_SANITIZE=ON    AddressSanitizer and UndefinedBehaviorSanitizer; any report ends the process with an error.
#   ZELTA_BUILD_FUZZ=ON  the same, and libFuzzer's coverage, so the fuzz targets (tests/fuzz/) see inside the code
#                        they drive (clang only).
add_library(zelta_sanitizers INTERFACE)
if(ZELTA_SANITIZE OR ZELTA_BUILD_FUZZ)
  target_compile_options(zelta_sanitizers INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=all $<$<BOOL:${ZELTA_BUILD_FUZZ}>:-fsanitize=fuzzer-no-link>)
  target_link_options(zelta_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
