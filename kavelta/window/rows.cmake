# Sources and links of the window's rows concern: target_sources(kavelta_window PRIVATE ...)
