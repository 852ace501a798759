# ZELTA_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer;
# any report ends the process with an error.
if(ZELTA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
