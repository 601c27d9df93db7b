// SPDX-License-Identifier: GPL-3.0-or-later
// The query language over any text: a query is read or refused with a place
// inside it, and one that is read is evaluated on a few verses, where it
// agrees with the plain reference of the tests (the verses where it holds,
// their counts and their spans).
//
// The input: one byte of choices (bit 0 the merged-waw text, bit 1 the
// modern spelling, bits 2 and 3 the reading of the rest), four bytes that
// pick verses besides 1, 2 and 3189 (27:30), then the query: each byte one
// of the language's tokens (reading 1), UTF-16 code units, half surrogates
// included (2), or UTF-8 (0 and 3).
#include "search/query.h"

#include "fuzz_support.h"
#include "query_reference.h"

#include <algorithm>
#include <iterator>

using namespace tallyra;

namespace {

// Pieces that queries are made of: words of the text, signs, operators,
// field names and numbers.
constexpr const char16_t* kTokens[] = {
    u"الله",  u"عليم",  u"رب",      u"قل",      u"بسم",    u"الرحمن", u"الرحيم", u"و",
    u"الذين", u"من",    u"ا",       u"ل",       u"ه",      u"م",      u"ن",      u"ي",
    u" ",     u" ",     u" ",       u"\t",      u"?",      u"؟",      u"*",      u"[",
    u"]",     u"[^",    u"^",       u"$",       u"\"",     u"/",      u"(",      u")",
    u"|",     u"!",     u"~",       u"~2",      u"~99",    u":",      u"..",     u"1",
    u"30",    u"٣",     u"0",       u"سورة:",   u"جزء:",   u"آية:",   u"كلمات:", u"حروف:",
    u"page:", u"نزول:", u"مكية",    u"medinan", u"\\",     u".",      u"+",      u"{2}",
    u"\\b",   u"\\w",   u"إبراهيم", u"يا أيها", u"والذين", u"الصلاة", u"َ",       u"\u200c",
    u"abc",   u"5",     u"،",
};

QString query_from(QByteArrayView bytes, int reading) {
    if (reading == 2)
        return QString(reinterpret_cast<const QChar*>(bytes.data()), bytes.size() / 2);
    if (reading != 1)
        return QString::fromUtf8(bytes);
    QString q;
    for (const char b : bytes)
        q +=
            QString::fromUtf16(kTokens[size_t(static_cast<unsigned char>(b)) % std::size(kTokens)]);
    return q;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5)
        return 0;
    const Variant v = data[0] & 1 ? Variant::Merged : Variant::Separated;
    const bool modern = data[0] & 2;
    std::vector<int> verses = {1, 2, 3189};
    for (int k = 1; k <= 4; ++k)
        verses.push_back(data[k] * 25 - 2); // -2 to 6373: some outside the text
    const QString query =
        query_from(QByteArrayView(reinterpret_cast<const char*>(data) + 5, qsizetype(size - 5)),
                   (data[0] >> 2) & 3);

    const ParsedQuery parsed = parse_query(query);
    if (!parsed.ok()) {
        // The place is a character of the query (the first of an empty one).
        FUZZ_CHECK(parsed.error.position >= 1 &&
                       parsed.error.position <= std::max<qsizetype>(1, query.size()),
                   query + QStringLiteral(" → ") + parsed.error.message());
        FUZZ_CHECK(!parsed.error.what.isEmpty(), query);
        return 0;
    }

    const Corpus& corpus = Corpus::instance();
    const QueryResult result = evaluate_query(*parsed.root, corpus, v, verses, modern);
    size_t next = 0;
    for (const int i : verses) {
        if (i < 1 || i > corpus.verseCount()) {
            FUZZ_CHECK(next >= result.rows.size() || result.rows[next].verse != i, query);
            continue;
        }
        const std::optional<reference::Outcome> expected =
            reference::Verse(corpus, v, i, modern).evaluate(*parsed.root);
        FUZZ_CHECK(expected.has_value() == !result.error.has_value(), query);
        if (!expected)
            return 0;
        const bool listed = next < result.rows.size() && result.rows[next].verse == i;
        FUZZ_CHECK(listed == expected->holds, query + QStringLiteral(" in ") + QString::number(i));
        if (!listed)
            continue;
        const QueryRow& row = result.rows[next++];
        std::set<std::pair<int, int>> spans;
        const int length = int(corpus.verse(v, i).size());
        for (const QuerySpan& s : row.spans) {
            FUZZ_CHECK(s.start >= 0 && s.length > 0 && s.start + s.length <= length, query);
            spans.insert({s.start, s.length});
        }
        FUZZ_CHECK(spans.size() == row.spans.size() && row.count == int(row.spans.size()) &&
                       std::is_sorted(row.spans.begin(), row.spans.end(),
                                      [](const QuerySpan& a, const QuerySpan& b) {
                                          return a.start != b.start ? a.start < b.start
                                                                    : a.length < b.length;
                                      }),
                   query + QStringLiteral(" in ") + QString::number(i));
        FUZZ_CHECK(spans == expected->spans, query + QStringLiteral(" in ") + QString::number(i));
    }
    FUZZ_CHECK(next == result.rows.size(), query);
    return 0;
}
