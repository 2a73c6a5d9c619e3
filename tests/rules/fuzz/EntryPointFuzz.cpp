// Drives a match with causes chosen by the fuzzer: each must get its consequences or
// exactly one refusal that leaves the match as it was.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <random>

#include "CauseProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tav::Rules;
    using namespace Tav::Rules::Testing;
    if (size < 4) {
        return 0;
    }
    static const int spirits[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512};
    const int spirit = spirits[data[0] % 11];
    const int players = 2 + data[1] % 3;
    const int layout = data[2] % 15;
    const int dragon = data[3] % 11 == 0 ? 0 : 1 << (data[3] % 11 - 1);
    auto rules = Deal(Config(players, layout, spirit, dragon, data[0] * 256 + data[1], -1));
    for (std::size_t i = 4; i + 1 < size && !rules->GetReadonlySnapshot().IsOver(); i += 2) {
        std::mt19937 random(static_cast<unsigned>(data[i] << 8 | data[i + 1]));
        auto cause = ProbeCause(rules->GetReadonlySnapshot(), random);
        const auto verdict = ApplyAndCheck(*rules, cause);
        if (!verdict.empty()) {
            std::fprintf(stderr, "%s for %s\n", verdict.c_str(), cause.ToString().c_str());
            __builtin_trap();
        }
    }
    return 0;
}
