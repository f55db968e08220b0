# Names a screen reader speaks for the window's controls, and their test.
target_sources(kavelta_window PRIVATE access_names.cpp access_names.h)
if(KV_TESTS)
  kv_add_test(test_access_names SOURCES tests/test_access_names.cpp LIBS kavelta_window)
endif()
