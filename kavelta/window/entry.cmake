# Sources and links of the window's entry concern: target_sources(kavelta_window PRIVATE ...)
target_sources(kavelta_window PRIVATE entry_evaluate.cpp)
