# Tests of the window's entry concern: kv_add_test(...)
