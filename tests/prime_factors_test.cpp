// SPDX-License-Identifier: GPL-3.0-or-later
// The factor lines of large numbers against a reference that shares nothing
// with the factorization: trial division, and for the few primes too large
// for it, a Lucas certificate built on the trial division of p - 1.
#include "words/factorization.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace tallyra;

namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

// Trial division runs at most to this divisor: a factor below its square is
// proven prime by it alone.
constexpr u64 kTrialLimit = u64(1) << 22;

// The prime factors of n (at least 2) by trial division up to kTrialLimit,
// in ascending order; the last one is left unproven when it is at least
// kTrialLimit squared.
std::vector<u64> trial_division(u64 n) {
    std::vector<u64> factors;
    for (u64 d = 2; d <= n / d && d < kTrialLimit; d += d == 2 ? 1 : 2) {
        while (n % d == 0) {
            factors.push_back(d);
            n /= d;
        }
    }
    if (n > 1)
        factors.push_back(n);
    return factors;
}

u64 power_mod(u64 base, u64 exponent, u64 n) {
    u128 result = 1, b = base % n;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            result = result * b % n;
        b = b * b % n;
    }
    return u64(result);
}

// True when p is proven prime: by trial division, or, above its reach, by
// Lucas' theorem (p is prime when for every prime q dividing p - 1 some a has
// a^(p-1) = 1 and a^((p-1)/q) != 1 modulo p), p - 1 factored by trial
// division and its largest factor proven in turn.
bool proven_prime(u64 p) {
    if (p < 2)
        return false;
    if (p < kTrialLimit * kTrialLimit)
        return trial_division(p) == std::vector<u64>{p};
    std::vector<u64> qs = trial_division(p - 1);
    if (!proven_prime(qs.back()))
        return false;
    qs.erase(std::unique(qs.begin(), qs.end()), qs.end());
    for (const u64 q : qs) {
        bool found = false;
        for (u64 a = 2; a < 200 && !found; ++a)
            found = power_mod(a, p - 1, p) == 1 && power_mod(a, (p - 1) / q, p) != 1;
        if (!found)
            return false;
    }
    return true;
}

// The line of the number whose prime factors are `factors`, each proven
// prime, and the number; the test fails on a factor that is not.
std::pair<u64, QString> expected_line(std::vector<u64> factors) {
    std::sort(factors.begin(), factors.end());
    u128 n = 1;
    QStringList parts;
    for (const u64 p : factors) {
        EXPECT_TRUE(proven_prime(p)) << p << " is not a proven prime";
        n *= p;
        EXPECT_LT(n, u128(1) << 64) << "the product passes 64 bits";
        parts << QString::number(p);
    }
    return {u64(n), parts.join(u'.')};
}

QString trial_division_line(u64 n) {
    QStringList parts;
    for (const u64 p : trial_division(n))
        parts << QString::number(p);
    return parts.join(u'.');
}

// A prime of about `bits` bits, drawn from `random`, found by trial division.
u64 random_prime(std::mt19937_64& random, int bits) {
    for (;;) {
        const u64 n = (random() >> (64 - bits)) | (u64(1) << (bits - 1)) | 1;
        if (proven_prime(n))
            return n;
    }
}

} // namespace

TEST(PrimeFactors, EveryLineOfATableMatchesItsProvenFactors) {
    const std::vector<std::vector<u64>> table = {
        // Primes, from the smallest past the trial divisors to the largest
        // below 2^63 and 2^64.
        {1009},
        {1000003},
        {2147483647},
        {4294967291},
        {4294967311},
        {999999999999989},
        {2305843009213693951}, // 2^61 - 1
        {9223372036854775783},
        {18446744073709551557u},
        // Squares and powers of primes.
        {1009, 1009},
        {1000003, 1000003, 1000003},
        {2147483647, 2147483647},
        {3037000493, 3037000493},
        {4294967291, 4294967291},
        {1093, 1093}, // a pseudoprime to base 2
        {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
         3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
        // Products of two 32-bit primes, and of primes of unlike sizes.
        {4294967279, 4294967291},
        {2147483647, 4294967291},
        {65537, 4294967291},
        {1009, 1013, 4294967291},
        {2, 9223372036854775783},
        // The smallest strong pseudoprimes, with no factor below 1000, to the
        // primes up to 5, 11, 13, 17 and 23 as bases.
        {2251, 11251},
        {6763, 10627, 29947},
        {1303, 16927, 157543},
        {10670053, 32010157},
        {149491, 747451, 34233211},
        // 2^63 - 1, the largest number the window takes; 9999999999999999999,
        // the largest of nineteen digits; 2^64 - 1.
        {7, 7, 73, 127, 337, 92737, 649657},
        {3, 3, 1111111111111111111},
        {3, 5, 17, 257, 641, 65537, 6700417},
    };
    for (const std::vector<u64>& factors : table) {
        const auto [n, line] = expected_line(factors);
        EXPECT_EQ(prime_factor_line(n), line) << n;
    }
}

TEST(PrimeFactors, RunsOfNumbersMatchTrialDivision) {
    const std::pair<u64, u64> runs[] = {
        {2, 30000},
        {(u64(1) << 32) - 500, (u64(1) << 32) + 500},
        {1000000000000 - 200, 1000000000000 + 200},
        {(u64(1) << 40) - 100, (u64(1) << 40) + 100},
    };
    for (const auto& [first, last] : runs)
        for (u64 n = first; n <= last; ++n)
            ASSERT_EQ(prime_factor_line(n), trial_division_line(n)) << n;
    // Numbers of up to 40 bits drawn at random: their factors are all within
    // trial division's reach.
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 300; ++i) {
        const u64 n = std::max<u64>(random() >> 24, 2);
        ASSERT_EQ(prime_factor_line(n), trial_division_line(n)) << n;
    }
}

TEST(PrimeFactors, ProductsOfPrimesDrawnAtRandom) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 60; ++i) {
        // Two 32-bit primes, the hardest case of the rho walk; then three of
        // mixed sizes.
        const auto [n, line] = expected_line({random_prime(random, 32), random_prime(random, 32)});
        ASSERT_EQ(prime_factor_line(n), line) << n;
        const auto [m, mixed] = expected_line(
            {random_prime(random, 12), random_prime(random, 20), random_prime(random, 30)});
        ASSERT_EQ(prime_factor_line(m), mixed) << m;
    }
}

TEST(PrimeFactors, TheRhoWalkStopsWhenCancelled) {
    // Two 32-bit primes: the walk takes thousands of steps, and is asked
    // every few hundred.
    int asked = 0;
    EXPECT_EQ(prime_factor_line(u64(4294967279) * 4294967291, [&] { return ++asked == 20; }),
              std::nullopt);
    EXPECT_EQ(asked, 20);
}
