# Every test runs headless and in UTF-8, and the sanitizers stop it at the first fault.
set(KV_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# kv_add_test(NAME SOURCES... LIBS ...): a Qt Test executable run by ctest, headless,
# with its own temporary settings and runtime folders (see common/testing/kvtest.h).
function(kv_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} kv_testing Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${KV_TEST_ENVIRONMENT}" TIMEOUT 300)
endfunction()

# kv_offscreen_screen(VAR WIDTH HEIGHT DPI): writes the configuration of an offscreen screen of
# the given size in pixels and resolution and puts its path in VAR. A resolution above 96 dpi
# is the desktop's own (large fonts), not scaling.
function(kv_offscreen_screen var width height dpi)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/screen-${width}x${height}-${dpi}dpi.json)
  file(WRITE ${file} "{ \"screens\": [ { \"name\": \"screen\", \"x\": 0, \"y\": 0, "
                     "\"width\": ${width}, \"height\": ${height}, \"logicalDpi\": ${dpi}, "
                     "\"logicalBaseDpi\": ${dpi}, \"dpr\": 1 } ] }\n")
  set(${var} ${file} PARENT_SCOPE)
endfunction()

# kv_run_on_screens(TEST SIZE...): the kv_add_test program TEST runs on an offscreen screen of
# each SIZE ("1024x600") at 96 dpi, the first under the plain name TEST, the others as
# TEST_<SIZE>.
function(kv_run_on_screens test)
  get_test_property(${test} ENVIRONMENT env)
  list(FILTER env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
  set(name ${test})
  foreach(size IN LISTS ARGN)
    string(REPLACE "x" ";" wh ${size})
    list(GET wh 0 width)
    list(GET wh 1 height)
    kv_offscreen_screen(screen ${width} ${height} 96)
    if(NOT name STREQUAL test)
      set(name ${test}_${size})
      add_test(NAME ${name} COMMAND ${test})
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
      "${env};QT_QPA_PLATFORM=offscreen:configfile=${screen}")
    set(name "") # the sizes after the first run under names of their own
  endforeach()
endfunction()

# kv_add_core_test(NAME SOURCES... LIBS ...): a Qt Test of code without widgets. It links
# only the given libraries, Qt6::Core and Qt6::Test (which needs QtCore alone), and makes no
# application object (QTEST_APPLESS_MAIN). test_core_links checks that it stays so.
function(kv_add_core_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Core Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${KV_TEST_ENVIRONMENT}" TIMEOUT 300)
  set_property(GLOBAL APPEND PROPERTY KV_CORE_TESTS ${name})
  set_property(GLOBAL APPEND PROPERTY KV_CORE_LIBRARIES ${T_LIBS})
endfunction()

# kv_add_core_program(TARGET): a program without widgets (kavelta-cli); test_core_links checks
# what it links and the shared libraries it asks for, as it does for the core tests.
function(kv_add_core_program target)
  set_property(GLOBAL APPEND PROPERTY KV_CORE_TESTS ${target})
endfunction()

# Everything a target links, directly or through the libraries it links. Generator
# expressions other than $<LINK_ONLY:...> are kept as written, so a widget module hidden in
# one is still seen by name.
function(kv_link_closure out target)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue item)
    if(item MATCHES "^\\$<LINK_ONLY:([^>]+)>$")
      set(item "${CMAKE_MATCH_1}")
    endif()
    # "::@(...)" marks where a link came from another directory; it names nothing.
    if(item MATCHES "^::@" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${item}")
    if(NOT TARGET "${item}")
      continue()
    endif()
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      list(APPEND queue ${aliased})
      continue()
    endif()
    get_target_property(imported ${item} IMPORTED)
    get_target_property(type ${item} TYPE)
    set(properties INTERFACE_LINK_LIBRARIES)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND properties LINK_LIBRARIES)
    endif()
    foreach(property IN LISTS properties)
      get_target_property(links ${item} ${property})
      if(links)
        list(APPEND queue ${links})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# test_core_links: the libraries without widgets and their kv_add_core_test programs reach
# neither QtGui nor QtWidgets, in what CMake links them with (written at configure time) and
# in the shared libraries the built programs ask for (readelf -d). Run after a build.
function(kv_add_core_link_check)
  get_property(tests GLOBAL PROPERTY KV_CORE_TESTS)
  get_property(libraries GLOBAL PROPERTY KV_CORE_LIBRARIES)
  list(REMOVE_DUPLICATES libraries)
  set(content "set(KV_CORE_TARGETS \"${tests};${libraries}\")\n")
  string(APPEND content "set(KV_CORE_TESTS \"${tests}\")\n")
  foreach(target IN LISTS tests libraries)
    kv_link_closure(links ${target})
    string(REPLACE "$" "\\$" links "${links}")
    string(APPEND content "set(KV_LINKS_${target} \"${links}\")\n")
  endforeach()
  # The programs' paths are known only when the build is generated.
  string(APPEND content "include(\${CMAKE_CURRENT_LIST_DIR}/core_files.cmake)\n")
  file(WRITE ${PROJECT_BINARY_DIR}/core_links.cmake "${content}")
  set(files "")
  foreach(test IN LISTS tests)
    string(APPEND files "set(KV_FILE_${test} \"$<TARGET_FILE:${test}>\")\n")
  endforeach()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/core_files.cmake CONTENT "${files}")
  add_test(NAME test_core_links
           COMMAND ${CMAKE_COMMAND} -DLINKS=${PROJECT_BINARY_DIR}/core_links.cmake
                   -DREADELF=${CMAKE_READELF} -P ${PROJECT_SOURCE_DIR}/cmake/CheckCoreLinks.cmake)
  set_tests_properties(test_core_links PROPERTIES ENVIRONMENT "LC_ALL=C" TIMEOUT 60)
endfunction()
