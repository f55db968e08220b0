# Read by cpack for each kind of package it makes: what only one kind holds.
if(CPACK_GENERATOR STREQUAL "DEB")
  # Debian keeps a package's history and terms in /usr/share/doc/<package>/ (an RPM has its
  # history in its header instead), and lintian reads a package's overrides from its own
  # folder. The folders are named from the root of the package.
  string(REGEX REPLACE "^/" "" prefix "${CPACK_PACKAGING_INSTALL_PREFIX}")
  set(CPACK_INSTALLED_DIRECTORIES
      "@debian_doc@;${prefix}/share/doc/kavelta"
      "@debian_overrides@;${prefix}/share/lintian/overrides")
endif()
