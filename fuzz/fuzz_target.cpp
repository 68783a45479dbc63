// A libFuzzer target for one kind of input (KROMBAT_FUZZ_KIND). Each input
// is taken twice: the two outcomes must agree, or a pixel came from memory
// the decoder never wrote.
#include <cstdio>
#include <cstdlib>

#include "fuzz/outcome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto first = fuzzing::outcomeOf(KROMBAT_FUZZ_KIND, data, size);
    const auto second = fuzzing::outcomeOf(KROMBAT_FUZZ_KIND, data, size);
    if (!first || *first != *second) {
        std::fprintf(stderr, "two outcomes of one input: %s / %s\n", first ? first->c_str() : "?",
                     second ? second->c_str() : "?");
        std::abort();
    }
    return 0;
}
