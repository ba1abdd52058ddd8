// The one uniform random source: seeded from the system, or scripted by tests.
#include "framework/random.h"

#include <optional>
#include <random>
#include <vector>

#include "framework/testing.h"

namespace fw {
namespace {

// Shared state behind Rnd and every Random. While script holds values they are returned in order
// in place of generator output, and next indexes them. consumed counts every draw from either
// source, and ClearRndScript leaves it as it is.
struct Source {
    std::mt19937_64 generator{std::random_device{}()};
    std::optional<std::vector<double>> script;
    std::size_t next = 0;
    std::size_t consumed = 0;
};

Source& TheSource() {
    static Source source;
    return source;
}

}  // namespace

double Rnd() {
    Source& s = TheSource();
    if (s.script) {
        // Running past the script throws instead of wrapping or falling back, so a test that
        // scripted too few values fails visibly.
        if (s.next >= s.script->size()) throw RandomValuesExhausted();
        ++s.consumed;
        return (*s.script)[s.next++];
    }
    ++s.consumed;
    // The top 53 bits as a fraction: uniform in [0, 1), never 1.
    return static_cast<double>(s.generator() >> 11) * 0x1.0p-53;
}

std::int32_t Random::InRange(std::int32_t low, std::int32_t high) {
    // The span is worked out in 64 bits so that high - low + 1 cannot overflow 32 bits. For
    // example, with low 1, high 6 and Rnd 0.99, the span is 6 and 5.94 truncates to 5, giving 6.
    const auto span = static_cast<double>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<std::int32_t>(low + static_cast<std::int64_t>(Rnd() * span));
}

namespace testing {

void SeedRnd(std::uint64_t seed) {
    Source& s = TheSource();
    s.generator.seed(seed);
    s.script.reset();
    s.next = 0;
    s.consumed = 0;
}

void ScriptRnd(std::vector<double> values) {
    Source& s = TheSource();
    s.script = std::move(values);
    s.next = 0;
    s.consumed = 0;
}

void ClearRndScript() {
    Source& s = TheSource();
    s.script.reset();
    s.next = 0;
}

std::size_t RndConsumed() {
    return TheSource().consumed;
}

}  // namespace testing
}  // namespace fw
