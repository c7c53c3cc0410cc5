# SPDX-License-Identifier: MIT
# The project's warnings, as an interface target that each of our own targets links;
# errors when SAMPLESIZE_WERROR is on (CI). Code of others built here (libcsv for the
# web edition, say) does not link it.
add_library(samplesize_warnings INTERFACE)
target_compile_options(samplesize_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough
  $<$<BOOL:${SAMPLESIZE_WERROR}>:-Werror>)
