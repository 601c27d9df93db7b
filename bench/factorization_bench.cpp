// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the prime factorization: a count of the display (a 32-bit
// prime), a fifteen-digit prime, the largest prime below 2^63, and the
// hardest numbers for the rho walk: the square of a prime just below 2^31.5
// and a product of two 32-bit primes.
#include "words/factorization.h"

#include <benchmark/benchmark.h>

using namespace tallyra;

static void Factorize(benchmark::State& state) {
    const auto n = std::uint64_t(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(prime_factor_line(n));
}
BENCHMARK(Factorize)->Arg(2147483647)->Unit(benchmark::kMicrosecond);
BENCHMARK(Factorize)->Arg(999999999999989)->Unit(benchmark::kMicrosecond);
BENCHMARK(Factorize)->Arg(std::int64_t(9223372036854775783))->Unit(benchmark::kMicrosecond);
BENCHMARK(Factorize)->Arg(std::int64_t(9223371994482243049))->Unit(benchmark::kMicrosecond);
BENCHMARK(Factorize)->Arg(std::int64_t(2147483647) * 4294967291)->Unit(benchmark::kMicrosecond);
