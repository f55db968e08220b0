# Sources and links of the window's lang concern: target_sources(kavelta_window PRIVATE ...)
