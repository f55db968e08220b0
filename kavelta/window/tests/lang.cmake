# Tests of the window's lang concern: interface language, settings menu, help and About.
kv_add_test(test_lang_language SOURCES test_lang_language.cpp LIBS kavelta_window)
kv_add_test(test_lang_settings SOURCES test_lang_settings.cpp LIBS kavelta_window)
kv_add_test(test_lang_help SOURCES test_lang_help.cpp LIBS kavelta_window)
