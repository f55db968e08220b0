# Random typing into the main window, 20 seeds.
kv_add_test(test_monkey SOURCES test_monkey.cpp LIBS kavelta_window)
