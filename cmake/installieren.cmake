# Install rules and the Debian package. Only what a user runs is installed: the program,
# the batch picture command when it is built with its English module, the icon in every size,
# the desktop entry, the AppStream entry, the manual pages and the file type of scenarios with
# its icon.
# The static libraries are build artefacts and stay in the build tree.
include(GNUInstallDirs)

if(TARGET dachvis)
  install(TARGETS dachvis RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET dachvis-bild)
  install(TARGETS dachvis-bild RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS dachvis-englisch LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/dachvis)
endif()

# The desktop looks icons up by name in the hicolor theme; every size is installed as
# "dachvis" so that the entry's Icon=dachvis finds the sharpest one for each use.
set(DACHVIS_ICON_GROESSEN 16 32 48 64 128 256)
foreach(groesse IN LISTS DACHVIS_ICON_GROESSEN)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/programm_icon_${groesse}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps
    RENAME dachvis.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/programm_icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME dachvis.svg)
install(FILES ${PROJECT_SOURCE_DIR}/resources/dachvis.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# AppStream entry for software centres. The screenshot must be a web address; a packager who
# publishes the program elsewhere sets these two.
set(DACHVIS_HOMEPAGE "https://example.org/dachvis" CACHE STRING "Homepage named in the AppStream entry")
set(DACHVIS_SCREENSHOT_URL "${DACHVIS_HOMEPAGE}/screenshot.png" CACHE STRING
  "Web address of docs/screenshot.png, for the AppStream entry")
configure_file(${PROJECT_SOURCE_DIR}/resources/dachvis.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/org.example.dachvis.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/org.example.dachvis.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages: English in man1, where man finds them in any locale, and German in
# de/man1, which man prefers when the locale is German.
foreach(programm dachvis dachvis-bild)
  if(TARGET ${programm})
    install(FILES ${PROJECT_SOURCE_DIR}/resources/man/${programm}.1
      DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/man/de/${programm}.1
      DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
  endif()
endforeach()

# Scenario files (*.dach) as a type of their own, so that a file manager shows them with their
# icon and opens them with the program. The icon goes by the name the type derives from itself.
install(FILES ${PROJECT_SOURCE_DIR}/resources/dachvis-mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME dachvis.xml)
foreach(groesse IN LISTS DACHVIS_ICON_GROESSEN)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/szenario_icon_${groesse}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/mimetypes
    RENAME application-x-dachvis-szenario.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/szenario_icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
  RENAME application-x-dachvis-szenario.svg)

# Debian package. The library dependencies come from dpkg-shlibdeps, so they always match
# the Qt and libjpeg the program was really linked against.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "dachvis")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Dachvis-Entwicklung <dachvis@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Widerstandsverlauf auf Flachdächern / resistance across flat roofs")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Dachvis-Entwicklung <dachvis@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system plugin is loaded at run time, so dpkg-shlibdeps cannot see it; without
# it the program cannot open its window at all. cairo, too, is opened only when a report is
# made.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libcairo2")
# The German buttons of the file dialogs and message boxes; without them they speak English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The long description; CPack puts the summary above it and indents every line, and a
# line of "." is Debian's empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Dachvis zeigt, wie sich der elektrische Widerstand durch die Dachabdichtung
eines Flachdachs relativ zu einer Leckstelle über die Fläche verteilt. Das Dach
ist ein Raster von Widerstandswerten mit vier festen Rändern, einem Abflusspunkt
(dem Leck) und gezeichneten Störungen wie Oberlichtern oder Pflaster; das Raster
wird schrittweise relaxiert und als Falschfarbenbild gezeigt, zwei simulierte
Sonden vergleichen ihre Messwerte.
.
Dachvis shows how the electrical resistance through the waterproofing of a flat
roof varies over the roof relative to a leak, as used when searching flat roofs
for leaks with electric current. The user interface speaks English or German.")

include(CPack)
