// Linked into zorvik-cal only in the sanitizer build.  fontconfig, which cairo asks for the sheet's
// font, keeps its configuration until the process ends, by design; LeakSanitizer would report it
// at every sheet and stop the run.  Every other leak still fails, and the tests that compare
// standard error see no list of what was suppressed.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}
