# The page's folder, the programs' build output folder: each program's page and worker, the page's
# shared files and the sample photograph, ready to be served as they are.
set(vorlenta_web_page_files
  ${CMAKE_CURRENT_LIST_DIR}/page.css
  ${CMAKE_CURRENT_LIST_DIR}/page.js
  ${CMAKE_CURRENT_LIST_DIR}/form_window.js
  ${CMAKE_CURRENT_LIST_DIR}/error_box.js
  ${CMAKE_CURRENT_LIST_DIR}/pointer.js
  ${CMAKE_CURRENT_LIST_DIR}/messages.js
  ${CMAKE_CURRENT_LIST_DIR}/start_failure.js
  ${CMAKE_CURRENT_LIST_DIR}/opened_from_disk.js
  ${CMAKE_CURRENT_LIST_DIR}/texts.js
)

include(${PROJECT_SOURCE_DIR}/cmake/host_tool.cmake)

function(vorlenta_web_site programs)
  set(site ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  set(outputs)
  # What the service worker keeps, by name in the folder.
  set(kept index.html)
  set(program_files)
  foreach(program IN LISTS programs)
    vorlenta_facts_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program.html.in ${site}/${program}.html
      PROGRAM ${program})
    list(APPEND outputs ${site}/${program}.html)
    list(APPEND kept ${program}.html ${program}.js ${program}.wasm ${program}.webmanifest)
    list(APPEND program_files ${site}/${program}.js ${site}/${program}.wasm)
  endforeach()

  # The manifests and the icon sizes they name, from the program table and the programs' icon.
  vorlenta_host_tool(vorlenta_web_app_tool web_app
    SOURCES
      shell/resources/web_app_main.cpp
      shell/resources/main_icon.cpp
      shell/resources/xpm_pixels.cpp
      toolkit/png/png_writer.cpp
    PACKAGES PNG
    LIBRARIES PNG::PNG)
  # The index, which links to every program, from what program.h says of them.
  vorlenta_facts_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/index.html.in ${site}/index.html EDITION
    PHRASES ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/index_phrases.cmake)
  list(APPEND outputs ${site}/index.html)

  set(app_files ${site}/icon-192.png ${site}/icon-512.png)
  foreach(program IN LISTS programs)
    list(APPEND app_files ${site}/${program}.webmanifest)
  endforeach()
  add_custom_command(
    OUTPUT ${app_files}
    COMMAND ${vorlenta_web_app_tool_PROGRAM} ${site} ${programs}
    DEPENDS ${vorlenta_web_app_tool_DEPENDS}
    COMMENT "The web app's manifests and icons"
    VERBATIM)
  list(APPEND outputs ${app_files})
  list(APPEND kept icon-192.png icon-512.png sserife.ttf)
  foreach(file IN LISTS vorlenta_web_page_files VORLENTA_SAMPLE_PHOTO)
    get_filename_component(file_name ${file} NAME)
    add_custom_command(
      OUTPUT ${site}/${file_name}
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${site}/${file_name}
      DEPENDS ${file}
      COMMENT "The page's ${file_name}")
    list(APPEND outputs ${site}/${file_name})
    list(APPEND kept ${file_name})
  endforeach()

  list(REMOVE_DUPLICATES kept)
  list(SORT kept)
  add_custom_command(
    OUTPUT ${site}/service_worker.js
    COMMAND ${CMAKE_COMMAND} -DSITE=${site} "-DFILES=${kept}"
      -DIN=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/service_worker.js.in -DOUT=${site}/service_worker.js
      -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/service_worker.cmake
    DEPENDS ${outputs} ${programs} ${program_files} vorlenta_form_strike ${site}/sserife.ttf
      ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/service_worker.js.in
      ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/service_worker.cmake
    COMMENT "The page's service worker, with the digest of what it keeps"
    VERBATIM)
  add_custom_target(vorlenta_web_page ALL DEPENDS ${outputs} ${site}/service_worker.js)
endfunction()
