// A fuzz target's entry point run once, as the fuzzer runs it, on one seed, built by any
// compiler without the fuzzer: "<target>Reach SEED NOTE" passes when the target notes
// exactly NOTE, the proof that the seed reached the code the target fuzzes.

#include "FuzzFiles.h"

#include "platform/Files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Only the targets that set up the process before their inputs have it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SEED NOTE\n", argv[0]);
        return 2;
    }
    const std::string seedPath = argv[1];
    const std::string expected = argv[2];
    std::string seed;
    if (!ReadFileBytes(seedPath, seed)) {
        std::fprintf(stderr, "%s: cannot read the seed %s\n", argv[0], seedPath.c_str());
        return 2;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    TakeReachedNote();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
    const std::string note = TakeReachedNote();
    if (note != expected) {
        std::fprintf(stderr, "%s: the seed %s reached \"%s\" instead of \"%s\"\n", argv[0],
                     seedPath.c_str(), note.c_str(), expected.c_str());
        return 1;
    }
    return 0;
}
