kv_add_test(test_rows_notes SOURCES test_rows_notes.cpp LIBS kavelta_window)
