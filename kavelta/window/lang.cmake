# The interface language, help and About of the main window live in servicefrm_lang.cpp,
# which is listed with the window's own sources; the caption tables and the help windows
# come from kavelta_lang and kavelta_help, already linked.
