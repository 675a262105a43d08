# SPDX-FileCopyrightText: 2026 Kestrova developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` adds beside the program, and the Debian package
# `cpack -G DEB` builds from it.
include(GNUInstallDirs)

# Debian wants the man page and the changelog compressed, reproducibly.
find_program(GZIP gzip REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/assets/debian/changelog.in
    ${PROJECT_BINARY_DIR}/changelog @ONLY)
add_custom_command(OUTPUT kestrova.1.gz changelog.gz
    COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/assets/kestrova.1 > kestrova.1.gz
    COMMAND ${GZIP} -9nc ${PROJECT_BINARY_DIR}/changelog > changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/assets/kestrova.1 ${PROJECT_BINARY_DIR}/changelog
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
add_custom_target(compressed_docs ALL DEPENDS kestrova.1.gz changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/kestrova.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/assets/debian/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestrova)
install(FILES ${PROJECT_SOURCE_DIR}/assets/io.github.kestrova.kestrova.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/completions/kestrova.bash
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME kestrova)
install(FILES ${PROJECT_SOURCE_DIR}/assets/completions/_kestrova
    DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES ${PROJECT_SOURCE_DIR}/assets/completions/kestrova.fish
    DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VENDOR Kestrova)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "clipboard history at the top of the screen")
# Lines of the long description stay within 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps every text, image and list of files copied to the clipboard and\nshows the history in a panel at the top centre of the screen; a command\nline drives it from scripts and desktop shortcuts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/kestrova/kestrova)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kestrova developers <kestrova@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not say: dictionaries, recognition data, fonts, the
# recognition and hashing libraries (loaded when first needed) and the Qt
# plug-ins loaded at run time (X11 and Wayland platforms, SVG icons, TIFF
# images).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libtesseract5, libssl3, hunspell-en-us, hunspell-ru, tesseract-ocr-eng, tesseract-ocr-rus, tesseract-ocr-ukr, fonts-inter, fonts-jetbrains-mono, qt6-qpa-plugins, qt6-wayland, libqt6svg6, qt6-image-formats-plugins")
include(CPack)
