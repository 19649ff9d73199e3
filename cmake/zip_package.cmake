# The ZIP packages (Windows, web): one folder named for the package, holding the project's own
# installed files and nothing the build's test targets might install. Their times come from
# SOURCE_DATE_EPOCH, which scripts/package-windows and scripts/package-web set.
macro(vorlenta_zip_package edition)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME vorlenta)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_FILE_NAME vorlenta-${PROJECT_VERSION}-${edition})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/")
  include(CPack)
endmacro()
