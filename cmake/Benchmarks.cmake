# kv_add_benchmark(NAME SOURCES... LIBS ...): a Google Benchmark executable (not run by ctest).
function(kv_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(KV_BENCHMARKS)
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  endif()
endfunction()
