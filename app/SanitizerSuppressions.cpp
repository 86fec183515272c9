// Linked into the sanitizer build of the game only. The system's display, graphics and message-bus
// libraries keep memory until the process ends, which the leak checker reports as leaks when the
// game ran in a real window; those are outside our code and not reported. Our own leaks still are.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libXi.so\n"
           "leak:libXcursor.so\n"
           "leak:libXrandr.so\n"
           "leak:libwayland-client.so\n"
           "leak:libdbus-1.so\n"
           "leak:libGLX\n"
           "leak:libGL.so\n"
           "leak:libEGL\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libdrm\n"
           "leak:dri.so\n"
           "leak:libfontconfig.so\n"
           "leak:libpulse\n"
           "leak:libasound.so\n";
}
