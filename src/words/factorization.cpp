// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/factorization.h"

#include "measures/measures.h"

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <vector>

namespace tallyra {

namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

// The primes below 1000, by which every number is divided first: what is
// left has no factor below 1000, and is prime when it is below 1000².
constexpr u64 kTrialLimit = 1000;
constexpr auto kSmallPrimes = [] {
    std::array<std::uint16_t, 168> primes{};
    std::array<bool, kTrialLimit> composite{};
    std::size_t count = 0;
    for (u64 p = 2; p < kTrialLimit; ++p) {
        if (composite[p])
            continue;
        primes[count++] = std::uint16_t(p);
        for (u64 m = p * p; m < kTrialLimit; m += p)
            composite[m] = true;
    }
    return primes;
}();
static_assert(kSmallPrimes.back() == 997);

// Arithmetic modulo an odd n above 1 in Montgomery form: a residue x is held
// as x·2^64 mod n, so that a product needs no division, only the high half
// of 128-bit products.
class Montgomery {
public:
    explicit Montgomery(u64 n)
        : n_(n), inverse_(inverse_of(n)), one_((u64(0) - n) % n),
          square_(u64(u128(one_) * one_ % n)) {}

    // 1 and n - 1 in the form.
    u64 one() const { return one_; }
    u64 minusOne() const { return n_ - one_; }
    // x (any 64-bit number) in the form.
    u64 from(u64 x) const { return multiply(x % n_, square_); }

    u64 multiply(u64 a, u64 b) const { return reduce(u128(a) * b); }
    u64 add(u64 a, u64 b) const {
        const u64 sum = a + b;
        return sum < a || sum >= n_ ? sum - n_ : sum;
    }
    u64 power(u64 base, u64 exponent) const {
        u64 result = one_;
        for (; exponent != 0; exponent >>= 1) {
            if (exponent & 1)
                result = multiply(result, base);
            base = multiply(base, base);
        }
        return result;
    }

private:
    // n^-1 modulo 2^64 by Newton's steps, each of which doubles the bits that
    // are right (three of them are for any odd n).
    static u64 inverse_of(u64 n) {
        u64 x = n;
        for (int i = 0; i < 5; ++i)
            x *= 2 - n * x;
        return x;
    }
    // t·2^-64 mod n for t below n·2^64. m·n has the low half of t, so the
    // difference of the high halves is exact, and lies between -n and n.
    u64 reduce(u128 t) const {
        const u64 m = u64(t) * inverse_;
        const u64 high = u64(t >> 64);
        const u64 mn = u64((u128(m) * n_) >> 64);
        return high >= mn ? high - mn : high - mn + n_;
    }

    u64 n_;
    u64 inverse_;
    u64 one_;    // 2^64 mod n
    u64 square_; // 2^128 mod n
};

// The factors of one number, found in any order, with the asking of
// `cancelled` between steps.
class Factorizer {
public:
    explicit Factorizer(const std::function<bool()>& cancelled) : cancelled_(cancelled) {}

    // Divides by the small primes, then splits what is left; false once
    // cancelled.
    bool factor(u64 n) {
        for (const u64 p : kSmallPrimes) {
            if (p * p > n)
                break;
            while (n % p == 0) {
                factors_.push_back(p);
                n /= p;
            }
        }
        if (n > 1)
            split(n);
        return !stopped_;
    }
    std::vector<u64>& factors() { return factors_; }

private:
    bool stop() {
        if (!stopped_ && cancelled_ && cancelled_())
            stopped_ = true;
        return stopped_;
    }

    // n has no factor below kTrialLimit.
    void split(u64 n) {
        const bool prime = n < kTrialLimit * kTrialLimit || is_prime(n);
        if (stopped_)
            return;
        if (prime) {
            factors_.push_back(n);
            return;
        }
        const u64 d = rho(n);
        if (stopped_)
            return;
        split(d);
        split(n / d);
    }

    // Miller-Rabin with the first twelve primes as bases, which decides every
    // number below 3·10^23, and so every 64-bit one. n is odd, above 37.
    bool is_prime(u64 n) {
        static constexpr u64 kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
        const Montgomery m(n);
        const int twos = std::countr_zero(n - 1);
        const u64 odd = (n - 1) >> twos;
        for (const u64 a : kBases) {
            if (stop())
                return false;
            u64 x = m.power(m.from(a), odd);
            if (x == m.one() || x == m.minusOne())
                continue;
            bool witness = true;
            for (int i = 1; i < twos && witness; ++i) {
                x = m.multiply(x, x);
                witness = x != m.minusOne();
            }
            if (witness)
                return false;
        }
        return true;
    }

    // A factor of the composite n (odd, no factor below kTrialLimit) by
    // Pollard's rho in Brent's form: the walk x -> x² + c, the differences
    // multiplied together and their gcd with n taken every kBatch steps. A
    // walk that closes on n itself is run again with the next c.
    u64 rho(u64 n) {
        constexpr u64 kBatch = 128;
        const Montgomery m(n);
        const auto step = [&m](u64 x, u64 c) { return m.add(m.multiply(x, x), c); };
        const auto distance = [](u64 a, u64 b) { return a > b ? a - b : b - a; };
        for (u64 c = 1;; ++c) {
            u64 y = m.from(c + 1), x = y, saved = y, product = m.one(), g = 1;
            for (u64 length = 1; g == 1; length <<= 1) {
                x = y;
                for (u64 i = 0; i < length; ++i)
                    y = step(y, c);
                for (u64 done = 0; done < length && g == 1; done += kBatch) {
                    saved = y;
                    for (u64 i = 0, k = std::min(kBatch, length - done); i < k; ++i) {
                        y = step(y, c);
                        product = m.multiply(product, distance(x, y));
                    }
                    g = std::gcd(product, n);
                    if (stop())
                        return 0;
                }
            }
            // The batch that met a factor may have met all of n: go over it
            // again one step at a time.
            if (g == n) {
                do {
                    saved = step(saved, c);
                    g = std::gcd(distance(x, saved), n);
                } while (g == 1);
            }
            if (g != n)
                return g;
        }
    }

    const std::function<bool()>& cancelled_;
    bool stopped_ = false;
    std::vector<u64> factors_;
};

const QString kWait = QStringLiteral("...إنتظر من فضلك");
const QString kTooManyDigits =
    QStringLiteral("هذا أقصى عدد من الأرقام يمكن معالجته في هذا البرنامج");
const QString kTooLarge = QStringLiteral("أكبر عدد ممكن معالجته هو 9223372036854775807");

void empty_all(FactorizationWindow& w) {
    w.digits.clear();
    w.result.clear();
    w.digitCount.clear();
    w.elapsed.clear();
}

// The number box changed: its digit count, then the factorization of the
// whole number, asked of the worker (0 and 1 have no factors to wait for).
QString number_changed(FactorizationWindow& w) {
    w.digitCount = zero_pad(w.digits.size(), 2) + QStringLiteral(" عدد الأرقام ");
    w.running = false;
    ++w.job;
    bool ok = false;
    const quint64 n = w.digits.toULongLong(&ok);
    if (!ok || n > kMaxFactorNumber) {
        w.result.clear();
        w.elapsed.clear();
        return kTooLarge;
    }
    if (n < 2) {
        w.result.clear();
        w.elapsed = elapsed_line(0);
        return {};
    }
    // Until the answer comes, the line says to wait, and no time is told.
    w.result = kWait;
    w.elapsed.clear();
    w.number = n;
    w.running = true;
    return {};
}

} // namespace

std::optional<QString> prime_factor_line(std::uint64_t n, const std::function<bool()>& cancelled) {
    QString line;
    if (n < 2)
        return line;
    Factorizer f(cancelled);
    if (!f.factor(n))
        return std::nullopt;
    std::vector<u64>& factors = f.factors();
    std::sort(factors.begin(), factors.end());
    for (const u64 p : factors) {
        line += QString::number(p);
        line += u'.';
    }
    line.chop(1);
    return line;
}

QString factorization_title() {
    return QStringLiteral("تحليل عدد طبيعي إلى جداء عوامل أولية");
}

QString factorization_warning() {
    return QStringLiteral(
        "إذا تجاوز العدد أربعة عشر رقما فممكن أن يطول الوقت اللازم لمعالجة العدد");
}

Result factorization_key(FactorizationWindow& w, QChar key) {
    if (key >= u'0' && key <= u'9') {
        if (w.digits.size() >= kMaxFactorDigits)
            return said(kTooManyDigits);
        w.digits += key;
        return said(number_changed(w));
    }
    if (key == kBackspaceKey) {
        if (w.digits.size() > 1) {
            w.digits.chop(1);
            return said(number_changed(w));
        }
        factorization_cancel(w);
        return {};
    }
    if (key == u'+') {
        factorization_cancel(w);
        return {};
    }
    if (key == kEscapeKey) {
        factorization_cancel(w);
        return factorization_close(w);
    }
    return {};
}

void factorization_cancel(FactorizationWindow& w) {
    w.running = false;
    ++w.job;
    empty_all(w);
}

Result factorization_close(FactorizationWindow& w) {
    if (w.running)
        factorization_cancel(w);
    Result r;
    r.close = WindowId::Factorization;
    return r;
}

bool factorization_answered(FactorizationWindow& w, quint64 job, const QString& line,
                            qint64 elapsedMs) {
    if (!w.running || job != w.job)
        return false;
    w.running = false;
    w.result = line;
    w.elapsed = elapsed_line(elapsedMs);
    return true;
}

void finish_factorization(FactorizationWindow& w) {
    if (!w.running)
        return;
    QElapsedTimer clock;
    clock.start();
    const QString line = *prime_factor_line(w.number);
    factorization_answered(w, w.job, line, clock.elapsed());
}

QString factorization_output(FactorizationWindow& w) {
    finish_factorization(w);
    return w.result + u'\n' + w.digitCount + u'\n';
}

QString elapsed_line(qint64 ms) {
    const qint64 seconds = ms / 1000;
    return zero_pad(seconds / 3600, 2) + u':' + zero_pad(seconds / 60 % 60, 2) + u':' +
           zero_pad(seconds % 60, 2) + u'.' + zero_pad(ms % 1000, 3) +
           QStringLiteral(" الوقت المستغرق ");
}

FactorizationWorker::FactorizationWorker(Done done, Factorize factorize)
    : done_(std::move(done)),
      factorize_(factorize ? std::move(factorize) : Factorize(&prime_factor_line)),
      thread_([this] { loop(); }) {}

FactorizationWorker::~FactorizationWorker() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        wanted_ = 0;
    }
    wake_.notify_one();
    thread_.join();
}

void FactorizationWorker::start(quint64 job, quint64 number) {
    {
        const std::lock_guard lock(mutex_);
        number_ = number;
        wanted_ = job;
    }
    wake_.notify_one();
}

void FactorizationWorker::stop() {
    const std::lock_guard lock(mutex_);
    wanted_ = 0;
}

void FactorizationWorker::loop() {
    quint64 ran = 0; // the job this thread ran last
    for (;;) {
        quint64 job = 0, number = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return quit_ || (wanted_ != 0 && wanted_ != ran); });
            if (quit_)
                return;
            job = ran = wanted_;
            number = number_;
        }
        QElapsedTimer clock;
        clock.start();
        const std::optional<QString> line = factorize_(
            number, [this, job] { return wanted_.load(std::memory_order_relaxed) != job; });
        if (line)
            done_(job, *line, clock.elapsed());
    }
}

} // namespace tallyra
