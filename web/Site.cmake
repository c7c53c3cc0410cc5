# SPDX-License-Identifier: MIT
# Gathers the static folder: the page, the module's wrapper, the web fonts from
# Debian's font packages, and the licences of everything shipped.
file(GLOB_RECURSE page_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/page
     ${CMAKE_CURRENT_SOURCE_DIR}/page/*)
file(GLOB module_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/module
     ${CMAKE_CURRENT_SOURCE_DIR}/module/*)

set(site_outputs)
function(site_copy source destination)
  add_custom_command(OUTPUT ${web_site}/${destination}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${web_site}/${destination}
    DEPENDS ${source} VERBATIM)
  set(site_outputs ${site_outputs} ${web_site}/${destination} PARENT_SCOPE)
endfunction()

foreach(file IN LISTS page_files)
  site_copy(${CMAKE_CURRENT_SOURCE_DIR}/page/${file} ${file})
endforeach()
foreach(file IN LISTS module_files)
  site_copy(${CMAKE_CURRENT_SOURCE_DIR}/module/${file} ${file})
endforeach()

# The dialog's fonts, the same files the desktop dialog uses.
set(liberation_dir /usr/share/fonts/truetype/liberation)
set(cantarell_dir /usr/share/fonts/opentype/cantarell)
foreach(font ${liberation_dir}/LiberationMono-Bold.ttf ${cantarell_dir}/Cantarell-Regular.otf
             ${cantarell_dir}/Cantarell-Bold.otf)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install fonts-liberation and fonts-cantarell")
  endif()
  get_filename_component(name ${font} NAME)
  site_copy(${font} fonts/${name})
endforeach()

# Licences: the project's, the fonts' (as their Debian packages state them) and libcsv's,
# with the source it was built from.
site_copy(${PROJECT_SOURCE_DIR}/app/icon/samplesize-32.png icon.png)
site_copy(${PROJECT_SOURCE_DIR}/LICENSE licences/samplesize.txt)
site_copy(/usr/share/doc/fonts-liberation/copyright licences/fonts-liberation.txt)
site_copy(/usr/share/common-licenses/GPL-2 licences/GPL-2.txt)
site_copy(/usr/share/doc/fonts-cantarell/copyright licences/fonts-cantarell.txt)
site_copy(${libcsv_dir}/source/COPYING.LESSER licences/libcsv-LGPL-2.1.txt)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/libcsv/libcsv-source.txt.in
               ${CMAKE_CURRENT_BINARY_DIR}/libcsv-source.txt @ONLY)
site_copy(${CMAKE_CURRENT_BINARY_DIR}/libcsv-source.txt licences/libcsv-source.txt)

# The plot's library, exactly as web/package-lock.json pins it (only the shipped
# dependencies, not the test tools), with its licence.
find_program(NPM npm REQUIRED)
set(npm_dir ${CMAKE_CURRENT_BINARY_DIR}/npm)
set(uplot_dist ${npm_dir}/node_modules/uplot/dist)
add_custom_command(OUTPUT ${uplot_dist}/uPlot.esm.js ${uplot_dist}/uPlot.min.css ${npm_dir}/node_modules/uplot/LICENSE
  COMMAND ${CMAKE_COMMAND} -E make_directory ${npm_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/package.json ${CMAKE_CURRENT_SOURCE_DIR}/package-lock.json ${npm_dir}
  COMMAND ${NPM} ci --omit=dev --ignore-scripts --no-audit --no-fund --loglevel=error
  WORKING_DIRECTORY ${npm_dir}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/package.json ${CMAKE_CURRENT_SOURCE_DIR}/package-lock.json VERBATIM)
site_copy(${uplot_dist}/uPlot.esm.js uplot/uPlot.esm.js)
site_copy(${uplot_dist}/uPlot.min.css uplot/uPlot.min.css)
site_copy(${npm_dir}/node_modules/uplot/LICENSE licences/uplot-MIT.txt)

add_custom_target(site ALL DEPENDS ${site_outputs} samplesize_core)
