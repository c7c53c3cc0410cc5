# SPDX-License-Identifier: MIT
# Warnings for every target of the project; errors when SAMPLESIZE_WERROR is on (CI).
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
                    -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
if(SAMPLESIZE_WERROR)
  add_compile_options(-Werror)
endif()
