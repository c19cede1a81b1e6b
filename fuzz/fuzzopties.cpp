// Default sanitizer options of every fuzzer. A freed block waits in
// AddressSanitizer's quarantine before its memory is used again, so that a
// use after free is caught; the default quarantine of 256 MB makes each of
// the thousands of inputs a second touch fresh pages, and the page faults
// cost more than the code under test. A small one still catches a use
// after free within the same input, which is where the readers could make
// one. Options given in ASAN_OPTIONS take precedence.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
