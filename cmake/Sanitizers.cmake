# SPDX-License-Identifier: MIT
# Address and undefined-behaviour sanitizers for the whole build.
if(SAMPLESIZE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
