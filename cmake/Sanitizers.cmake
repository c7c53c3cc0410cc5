# SPDX-License-Identifier: MIT
# Address and undefined-behaviour sanitizers, as an interface target: empty unless
# SAMPLESIZE_SANITIZE is on. Every target of the project links it through
# samplesize_build_flags, so that code and link agree.
add_library(samplesize_sanitizers INTERFACE)
if(SAMPLESIZE_SANITIZE)
  set(sanitizer_flags -fsanitize=address,undefined)
  target_compile_options(samplesize_sanitizers INTERFACE
    ${sanitizer_flags} -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(samplesize_sanitizers INTERFACE ${sanitizer_flags})
endif()
