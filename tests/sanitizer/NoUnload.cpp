// Linked into every program of a WG_SANITIZE build only.
//
// The OpenGL drivers (Mesa's DRI driver, loaded by libGL at run time) are
// unloaded with dlclose when the display is closed. Memory that such a driver
// still points to from its own globals would then look leaked to
// LeakSanitizer, which checks at exit, and its allocation stacks could not be
// told apart (the module is gone). Keeping every library loaded to the end of
// the process lets the leak check see what is really unreachable; it hides no
// allocation of ours.
extern "C" int dlclose(void*) { return 0; }
