# Read by cpack as it packs (CPACK_PROJECT_CONFIG_FILE): the package's description, which the build
# configured from the programs' facts after CMake had written CPack's configuration.
file(READ ${CPACK_VORLENTA_DESCRIPTION_FILE} CPACK_PACKAGE_DESCRIPTION)
