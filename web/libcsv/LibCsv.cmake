# SPDX-License-Identifier: MIT
# libcsv for WebAssembly, from Debian's source package (no WebAssembly build is
# packaged): fetched into the build folder at configure time, compiled here as a
# static library. Its licence (LGPL 2.1 or later) and a pointer to the source go with
# the site.
set(libcsv_dir ${CMAKE_BINARY_DIR}/libcsv)
execute_process(
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/fetch-source.sh ${libcsv_dir}
  RESULT_VARIABLE libcsv_fetched)
if(NOT libcsv_fetched EQUAL 0)
  message(FATAL_ERROR "Could not fetch Debian's source package of libcsv into ${libcsv_dir}")
endif()
file(READ ${libcsv_dir}/version libcsv_version)
string(STRIP "${libcsv_version}" libcsv_version)

add_library(csv_wasm STATIC ${libcsv_dir}/source/libcsv.c)
target_include_directories(csv_wasm SYSTEM PUBLIC ${libcsv_dir}/source)
# Its own code, compiled as its authors wrote it: our warning set is not applied to it.
