// The leak checker's defaults for the test binary.
//
// The GCC 12 leak checker misreads the dynamic thread-local blocks that the software GL driver's
// libraries leave behind, and crashes in its final scan (whether it does depends on where the binary
// lives, so a render test could pass in one checkout and fail in another). Not scanning thread-local
// storage avoids the crash; the per-thread caches that system libraries keep there then look leaked,
// so those libraries are left out of the report. Our own code keeps nothing on the heap that only a
// thread-local pointer reaches, so every leak of ours is still reported.

extern "C" const char* __lsan_default_options()
{
    return "use_tls=0:print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libglib-2.0.so\n"
           "leak:libSDL2-2.0.so\n"
           "leak:add_to_global_resize\n"
           "leak:_dl_map_object_deps\n";
}
