# Row editing and notes, files and printing.
target_sources(kavelta_window PRIVATE prim.cpp prim.h)
target_link_libraries(kavelta_window PUBLIC kavelta_print)
