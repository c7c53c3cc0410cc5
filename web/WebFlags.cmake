# SPDX-License-Identifier: MIT
# What every target of the web build is compiled and linked with: WebAssembly's own
# exceptions (the faults are C++ exceptions; these cost nothing until one is thrown) and
# link-time optimisation across the core's layers, which brings a calculation close to
# native speed.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "SAMPLESIZE_WEB needs the Emscripten toolchain: configure with emcmake cmake")
endif()
add_compile_options(-fwasm-exceptions -flto)
add_link_options(-fwasm-exceptions -flto)
