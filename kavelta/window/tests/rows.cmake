# Tests of the window's rows concern: kv_add_test(...)
