// A library the call-stack tests load while they run: its one function calls back, so that a
// trace taken in the callback passes through an object loaded after earlier traces were read.

extern "C" [[gnu::noinline]] void opsuiTracedLibraryCall(void (*callback)(void*), void* argument) {
    callback(argument);
    asm volatile("" ::: "memory");  // not a tail call: this frame stays on the stack
}
