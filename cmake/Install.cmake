# The install rules and the Debian package (CPack, scripts/package): the program and its assets where a
# system keeps its games, the menu entry, the icons, the software centre's metadata, the man page and the
# copyright file. Every path is relative to the prefix (/usr for the package, /usr/local for a plain install).
include(GNUInstallDirs)

set(HUEWORKS_WEBSITE "https://hueworks.example" CACHE STRING
    "Where the project's pages are published, docs/screenshots/ under screenshots/ (the metainfo's links)")
set(HUEWORKS_PACKAGE_MAINTAINER "The Hueworks developers <developers@hueworks.example>" CACHE STRING
    "The Debian package's maintainer")
set(HUEWORKS_APPSTREAM_ID "example.hueworks.Hueworks")  # the software centre's id: the website's name reversed

# Files made for the install: the metainfo with its links and the compressed man page and changelog.
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
set(metainfo ${packaging_out}/${HUEWORKS_APPSTREAM_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/hueworks.metainfo.xml.in ${metainfo} @ONLY)
foreach(doc hueworks.6 changelog)
  add_custom_command(OUTPUT ${packaging_out}/${doc}.gz
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/${doc} > ${packaging_out}/${doc}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${doc} VERBATIM)
endforeach()
add_custom_target(hueworks_packaging ALL DEPENDS ${packaging_out}/hueworks.6.gz ${packaging_out}/changelog.gz)

set(file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(folder_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS hueworks RUNTIME DESTINATION ${HUEWORKS_INSTALL_BINDIR})
# The image decoder the game starts for every imported file: lib/hueworks/ beside the program's folder.
get_filename_component(helper_dir "${HUEWORKS_INSTALL_BINDIR}" DIRECTORY)
if(helper_dir)
  string(APPEND helper_dir "/")
endif()
install(TARGETS image-decoder RUNTIME DESTINATION ${helper_dir}lib/hueworks)
# A stripped program also loses the compiler's notes (the package strips it).
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                  \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${HUEWORKS_INSTALL_BINDIR}/hueworks COMMAND_ERROR_IS_FATAL ANY)
endif()")
# The licence texts are in the copyright file; the game reads none of them.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${HUEWORKS_INSTALL_DATADIR}
  FILE_PERMISSIONS ${file_mode} DIRECTORY_PERMISSIONS ${folder_mode}
  PATTERN README.md EXCLUDE PATTERN *-LICENSE.txt EXCLUDE PATTERN licenses EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/hueworks.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
# The application icon in every size drawn (assets/icons/hueworks-SIZE.png).
file(GLOB app_icons ${CMAKE_SOURCE_DIR}/assets/icons/hueworks-*.png)
foreach(icon ${app_icons})
  string(REGEX REPLACE ".*hueworks-([0-9]+)\\.png$" "\\1" size "${icon}")
  install(FILES ${icon} RENAME hueworks.png
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${packaging_out}/hueworks.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging_out}/changelog.gz ${CMAKE_SOURCE_DIR}/CREDITS.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The copyright file, with a paragraph for the outside art of the shipped pictures read from the content
# tool's lists, is written at install time: a source it knows no licence for stops the install, not the build.
set(copyright_dest "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR}/copyright")
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR}\")
execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/packaging/make-copyright
  ${CMAKE_SOURCE_DIR}/packaging/copyright.in ${CMAKE_SOURCE_DIR}/tools/picturemaker/pictures.list
  ${CMAKE_SOURCE_DIR}/tools/picturemaker/scenes.list \"${copyright_dest}\" COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD \"${copyright_dest}\" PERMISSIONS ${file_mode})
list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"${copyright_dest}\")")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides RENAME hueworks
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides)

# The package: hueworks_VERSION_ARCH.deb in the build folder; its dependencies are the program's libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hueworks)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Hueworks developers")
set(CPACK_PACKAGE_CONTACT ${HUEWORKS_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pixel-art colour-by-number game")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_SOURCE_DIR}/packaging/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)  # opens web links and the saved pictures' folder
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${HUEWORKS_WEBSITE})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
