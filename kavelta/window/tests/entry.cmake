# Tests of the window's entry concern: kv_add_test(...)
kv_add_test(test_entry_evaluate SOURCES test_entry_evaluate.cpp test_entry_support.h
            LIBS kavelta_window)
kv_add_test(test_entry_typing SOURCES test_entry_typing.cpp test_entry_support.h
            LIBS kavelta_window)
kv_add_test(test_entry_modes SOURCES test_entry_modes.cpp test_entry_support.h LIBS kavelta_window)
# Speed of the full recalculation and of the slowest keystrokes (not run by ctest).
kv_add_benchmark(bench_entry SOURCES test_entry_benchmark.cpp LIBS kavelta_window kv_testing Qt6::Test)
