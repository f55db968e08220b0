# Random typing into the main window, 20 seeds.
kv_add_test(test_monkey SOURCES test_monkey.cpp LIBS kavelta_window)
# Saves killed half-way, once the file code is part of the tree.
if(EXISTS ${PROJECT_SOURCE_DIR}/kavelta/files/kavfile.h)
  kv_add_test(test_save_crash SOURCES test_save_crash.cpp LIBS kavelta_window)
endif()
