# The Debian package (cpack -G DEB) and the RPM (cpack -G RPM): one package with the three
# programs, made from the install rules in this folder.
set(CPACK_PACKAGE_NAME kavelta)
set(CPACK_PACKAGE_VENDOR "Kavelta team")
set(CPACK_PACKAGE_CONTACT "Kavelta team <kv@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Service length calculators for personnel clerks")
set(CPACK_PACKAGE_DESCRIPTION
    "Three small Russian-language desktop programs for personnel clerks:
kavelta works out an employee's length of service from up to 30 periods
on the 30-day-month convention, with notes, saved .kav files, a printed
report and a Russian or Ukrainian interface; sekundor shows the span
between two moments in seconds, minutes, hours and days; dorvika counts
work experience from hire and dismissal dates.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB RPM)
# Files and folders as a distribution ships them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The package's history: debian/changelog is the one written by hand; the RPM's is made
# from it. Both name the release as VERSION-RELEASE.
set(changelog ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} changelog_lines)
list(GET changelog_lines 0 newest)
if(NOT newest MATCHES "^kavelta \\(${PROJECT_VERSION}-([0-9]+)\\) ")
  message(FATAL_ERROR "packaging/debian/changelog: the newest entry is not for ${PROJECT_VERSION}: ${newest}")
endif()
set(KV_PACKAGE_RELEASE ${CMAKE_MATCH_1})
set(rpm_changelog "")
set(entry_text "")
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^kavelta \\(([^)]+)\\)")
    set(entry_version ${CMAKE_MATCH_1})
  elseif(line MATCHES "^  \\* (.*)$")
    string(APPEND entry_text "- ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^    (.*)$")
    string(APPEND entry_text "  ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^ -- (.+)  ([A-Z][a-z][a-z]), ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    set(day ${CMAKE_MATCH_3})
    if(day LESS 10)
      set(day "0${day}")
    endif()
    string(APPEND rpm_changelog "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${day} ${CMAKE_MATCH_5} "
                                "${CMAKE_MATCH_1} - ${entry_version}\n${entry_text}\n")
    set(entry_text "")
  endif()
endforeach()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/rpm-changelog "${rpm_changelog}")

# The Debian places for the history, the terms and lintian's overrides (see
# Packages.generator.cmake).
set(debian_doc ${CMAKE_CURRENT_BINARY_DIR}/debian-doc)
set(debian_overrides ${CMAKE_CURRENT_BINARY_DIR}/debian-overrides)
file(MAKE_DIRECTORY ${debian_doc} ${debian_overrides})
# Their mode is the package's, not the checkout's: a clone made under umask 002 holds 0664.
configure_file(debian/copyright ${debian_doc}/copyright COPYONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
configure_file(debian/lintian-overrides ${debian_overrides}/kavelta COPYONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
execute_process(COMMAND ${KV_GZIP} -9nc ${changelog} OUTPUT_FILE ${debian_doc}/changelog.Debian.gz
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(Packages.generator.cmake ${CMAKE_CURRENT_BINARY_DIR}/Packages.generator.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/Packages.generator.cmake)

# Debian: kavelta_VERSION-RELEASE_ARCH.deb.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KV_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries give most of the dependencies (dpkg-shlibdeps); what is loaded at run
# time by name is listed by hand: the fonts the windows are laid out for, Qt's Russian texts,
# and the platform plugins that put a window on an X11 or Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n, qt6-qpa-plugins")

# RPM: kavelta-VERSION-RELEASE.ARCH.rpm. Its requirements are the library sonames rpmbuild
# reads from the programs, which every RPM distribution's Qt 6 packages provide under their
# own package names.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE ${KV_PACKAGE_RELEASE})
set(CPACK_RPM_PACKAGE_LICENSE "LicenseRef-proprietary")
set(CPACK_RPM_PACKAGE_GROUP "Applications/Productivity")
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
set(CPACK_RPM_PACKAGE_AUTOPROV OFF)
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_CHANGELOG_FILE ${CMAKE_CURRENT_BINARY_DIR}/rpm-changelog)
# rpmbuild fills the Packager tag from this. The links from build ids to the programs are
# left out: no debugging package goes with this one, and not every distribution's rpm keeps
# them.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${CPACK_PACKAGE_CONTACT}\n%define _build_id_links none")
# Folders the filesystem and desktop packages own; the package owns only its own.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/icons /usr/share/icons/hicolor /usr/share/man
    /usr/share/man/man1 /usr/share/man/ru /usr/share/man/ru/man1 /usr/share/metainfo
    /usr/share/mime /usr/share/mime/packages /usr/share/icons/hicolor/scalable
    /usr/share/icons/hicolor/scalable/apps)
foreach(size IN LISTS KV_ICON_SIZES)
  list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
       /usr/share/icons/hicolor/${size}x${size} /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()
# The Russian pages are marked as such, so that a system installed without Russian may
# leave them out.
set(CPACK_RPM_USER_FILELIST "")
foreach(page IN LISTS KV_MANUAL_PAGES)
  list(APPEND CPACK_RPM_USER_FILELIST "%lang(ru) /usr/share/man/ru/man1/${page}.1.gz")
endforeach()

include(CPack)
