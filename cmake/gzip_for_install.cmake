# Debian installs manual pages and change logs compressed.
include_guard(GLOBAL)
find_program(GZIP_EXECUTABLE gzip REQUIRED)

# Compresses FILE at build time and installs FILE.gz into DESTINATION.
function(vorlenta_install_gzipped file destination)
  get_filename_component(name ${file} NAME)
  set(gz ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  # -n: no name or time stamp in the archive, so the same sources give the same package.
  add_custom_command(
    OUTPUT ${gz}
    COMMAND ${GZIP_EXECUTABLE} -9nc ${file} > ${gz}
    DEPENDS ${file})
  string(MAKE_C_IDENTIFIER "gzip_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${gz})
  install(FILES ${gz} DESTINATION ${destination})
endfunction()
