# SPDX-License-Identifier: MIT
# Gathers the static folder: the page, the module's wrapper, the web fonts from
# Debian's font packages, the licences of everything shipped, the icons of the web app
# manifest, and last the service worker with the list of every file.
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

# The manifest's icons: the 32-pixel program icon scaled by whole factors, nearest
# neighbour.
find_program(NODE node REQUIRED)
set(offline_dir ${CMAKE_CURRENT_SOURCE_DIR}/offline)
foreach(size 192 512)
  add_custom_command(OUTPUT ${web_site}/icon-${size}.png
    COMMAND ${NODE} ${offline_dir}/scale-icon.mjs ${PROJECT_SOURCE_DIR}/app/icon/samplesize-32.png ${size}
            ${web_site}/icon-${size}.png
    DEPENDS ${offline_dir}/scale-icon.mjs ${PROJECT_SOURCE_DIR}/app/icon/samplesize-32.png VERBATIM)
  list(APPEND site_outputs ${web_site}/icon-${size}.png)
endforeach()

# A file that an earlier build wrote and this one does not (a page file removed) is
# removed, so that the folder holds only what the page needs; nothing else in it is
# touched.
set(site_files ${web_site}/samplesize-core.mjs ${web_site}/samplesize-core.wasm ${web_site}/service-worker.js
               ${site_outputs})
set(site_list ${CMAKE_CURRENT_BINARY_DIR}/site-files.txt)
if(EXISTS ${site_list})
  file(STRINGS ${site_list} earlier_files)
  list(REMOVE_ITEM earlier_files ${site_files})
  if(earlier_files)
    file(REMOVE ${earlier_files})
  endif()
endif()
list(JOIN site_files "\n" site_files_text)
file(CONFIGURE OUTPUT ${site_list} CONTENT "${site_files_text}\n" @ONLY)

# The service worker, last: its list and content hash of every other file of the folder,
# written again whenever one of them changes or the set of them does.
add_custom_command(OUTPUT ${web_site}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -E copy ${offline_dir}/service-worker.js ${web_site}/service-worker.js
  COMMAND ${NODE} ${offline_dir}/write-offline-list.mjs ${web_site}
  DEPENDS ${offline_dir}/service-worker.js ${offline_dir}/write-offline-list.mjs ${site_outputs} ${site_list}
          samplesize_core
  VERBATIM)

add_custom_target(site ALL DEPENDS ${site_outputs} ${web_site}/service-worker.js samplesize_core)
