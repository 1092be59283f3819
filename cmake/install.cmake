# Installing the game by the distribution's conventions: the program in bin/,
# its data in share/velkaro/ (found from the program's own place, so a moved
# tree still plays), the desktop entry, icons, metainfo, manual page and licences.
include(GNUInstallDirs)

set(VELKARO_VERSION 1.0.0)
set(VELKARO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/velkaro)

# The game data's place as seen from the installed program's folder.
file(RELATIVE_PATH velkaro_data_from_program ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/velkaro)
target_compile_definitions(velkaro_app PRIVATE
  VELKARO_VERSION="${VELKARO_VERSION}" VELKARO_DATA_FROM_PROGRAM="${velkaro_data_from_program}")

install(TARGETS velkaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${VELKARO_INSTALL_DATADIR}
  PATTERN README.md EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/io.velkaro.Velkaro.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/io.velkaro.Velkaro.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/desktop/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual pages are installed compressed, as the distribution keeps them.
set(velkaro_man ${CMAKE_BINARY_DIR}/velkaro.6.gz)
add_custom_command(OUTPUT ${velkaro_man}
  COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/desktop/velkaro.6 > ${velkaro_man}
  DEPENDS ${CMAKE_SOURCE_DIR}/desktop/velkaro.6 VERBATIM)
add_custom_target(velkaro_manual ALL DEPENDS ${velkaro_man})
install(FILES ${velkaro_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/docs/licences.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
