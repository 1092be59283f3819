/* Preloaded by `make sanitize`: libraries are never unloaded during a run.
 * Mesa's software driver (swrast_dri.so) is opened with the GL context and
 * closed again before the process ends; the memory it still holds then lies
 * in a module that is gone, and LeakSanitizer reports it (240 bytes after
 * every test with a window) from an "<unknown module>" that no suppression
 * can name. Kept loaded, the driver's own pointers still reach that memory,
 * and a leak of ours is found as before. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
