// The replay's allocation cap: the loader refuses a picture that claims more
// than the cap before anything is allocated for it, so no single block it
// asks for may be larger than the largest file or picture it takes, with
// room to spare. A larger request ends the replay at once, as libFuzzer's
// malloc limit ends a fuzzing run: the test fails instead of the machine
// lending gigabytes to a few bytes of header (Qt's own limit is off).
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "forms/picture.h"

namespace {

constexpr std::size_t capBytes =
    2 * std::size_t(std::max(forms::Picture::maxFileBytes, forms::Picture::maxPixels * 4)); // 64 MiB

} // namespace

#if defined(__SANITIZE_ADDRESS__)
#define KROMBAT_REPLAY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KROMBAT_REPLAY_ASAN 1
#endif
#endif

#ifdef KROMBAT_REPLAY_ASAN

// AddressSanitizer keeps its own heap: it is told the cap, and ends the
// program on a larger request.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options()
{
    static_assert(capBytes == 64u << 20, "the option below names the cap");
    return "max_allocation_size_mb=64:allocator_may_return_null=0";
}

#else

// glibc's allocator, under the names it keeps for those who wrap it.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);

namespace {

void checked(std::size_t size)
{
    if (size <= capBytes)
        return;
    char line[160]; // no allocation on the way out
    const int length = std::snprintf(line, sizeof line,
                                     "fuzz-replay: %zu bytes asked for at once, over the cap of %zu\n", size, capBytes);
    if (length > 0)
        (void)!::write(STDERR_FILENO, line, std::size_t(length));
    std::abort();
}

} // namespace

extern "C" void* malloc(std::size_t size) noexcept
{
    checked(size);
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept
{
    std::size_t total = 0;
    checked(__builtin_mul_overflow(count, size, &total) ? std::size_t(-1) : total);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size) noexcept
{
    checked(size);
    return __libc_realloc(block, size);
}

#endif
