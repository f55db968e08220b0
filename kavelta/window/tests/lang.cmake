# Tests of the window's lang concern: kv_add_test(...)
