kv_add_test(test_rows_notes SOURCES test_rows_notes.cpp LIBS kavelta_window)
kv_add_test(test_files_window SOURCES test_files_window.cpp LIBS kavelta_window)
