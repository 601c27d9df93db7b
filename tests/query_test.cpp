// SPDX-License-Identifier: GPL-3.0-or-later
// The query language: how queries are read (the tree, the errors and their
// places), the figures of a table of queries on the whole text, the spans a
// verse marks, and the evaluator against a plain reference on random
// queries.
#include "corpus/corpus.h"
#include "corpus/surahs.h"
#include "search/query.h"

#include "query_reference.h"
#include "query_table.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <random>

using namespace tallyra;

namespace {

QString tree_of(const QString& query) {
    const ParsedQuery p = parse_query(query);
    return p.ok() ? reference::tree(*p.root) : QStringLiteral("error: ") + p.error.message();
}

// The engine's rows against the reference's on `verses`: the same verses
// hold, with the same spans. The first difference, or nothing.
QString disagreement(const QueryNode& root, const Corpus& corpus, Variant v,
                     const std::vector<int>& verses, bool modern) {
    const QueryResult result = evaluate_query(root, corpus, v, verses, modern);
    size_t next = 0;
    for (const int i : verses) {
        reference::Verse verse(corpus, v, i, modern);
        const std::optional<reference::Outcome> expected = verse.evaluate(root);
        if (!expected)
            return result.error ? QString() : QStringLiteral("the reference refuses it");
        if (result.error)
            return QStringLiteral("refused: ") + result.error->message();
        if (!expected->holds) {
            if (next < result.rows.size() && result.rows[next].verse == i)
                return QStringLiteral("holds wrongly in ") + QString::number(i);
            continue;
        }
        if (next >= result.rows.size() || result.rows[next].verse != i)
            return QStringLiteral("does not hold in ") + QString::number(i);
        const QueryRow& row = result.rows[next++];
        std::set<std::pair<int, int>> spans;
        for (const QuerySpan& s : row.spans)
            spans.insert({s.start, s.length});
        if (spans != expected->spans || row.count != int(expected->spans.size()) ||
            row.spans.size() != spans.size())
            return QStringLiteral("spans differ in ") + QString::number(i) +
                   QStringLiteral(": count ") + QString::number(row.count) +
                   QStringLiteral(", expected ") + QString::number(expected->spans.size());
    }
    if (next != result.rows.size())
        return QStringLiteral("rows left over");
    return {};
}

} // namespace

TEST(QueryParse, TheTreeShowsHowAQueryIsRead) {
    const struct {
        const char16_t* query;
        const char16_t* tree;
    } cases[] = {
        // ! binds tightest, then ~, then juxtaposition, then |.
        {u"الله رب | عليم", u"(or (and الله رب) عليم)"},
        {u"الله | رب | عليم", u"(or الله رب عليم)"},
        {u"!الله رب", u"(and (not الله) رب)"},
        {u"الله ~2 عليم رب", u"(and (~2 الله عليم) رب)"},
        {u"رب | الله ~2 عليم", u"(or رب (~2 الله عليم))"},
        {u"!(الله | رب) عليم", u"(and (not (or الله رب)) عليم)"},
        {u"!!الله", u"(not (not الله))"},
        {u"((الله))", u"الله"},
        // Terms of every kind, with their anchors.
        {u"^\"بسم الله\"$ ^قل عليم$ ^*$", u"(and ^\"بسم الله\"$ ^قل عليم$ ^*$)"},
        {u"كتب* ?ا?ل ي؟[^و]* [فل]قد", u"(and كتب* ?ا?ل ي؟[^و]* [فل]قد)"},
        {u"/ا\\/ب/ /(ق|ل)$/", u"(and /ا\\/ب/ /(ق|ل)$/)"},
        {u"\"الله عليم\" ~99 \"غفور رحيم\"", u"(~99 \"الله عليم\" \"غفور رحيم\")"},
        // Fields: Arabic names as written or folded, English in any case,
        // digits of either script; open ranges.
        {u"سورة:2..5 surah:..7 Juz:3.. آية:٣ اية:1 صفحه:۱۲",
         u"(and surah:2..5 surah:0..7 juz:3..2147483647 verse:3..3 verse:1..1 page:12..12)"},
        {u"حزب:1 ربع:2 منزل:3 ركوع:4 كلمات:5 حروف:6 نزول:7 HIZB:8 quarter:9 manzil:10 "
         u"ruku:11 words:12 letters:13 revelation:14",
         u"(and hizb:1..1 quarter:2..2 manzil:3..3 ruku:4..4 words:5..5 letters:6..6 "
         u"revelation:7..7 hizb:8..8 quarter:9..9 manzil:10..10 ruku:11..11 words:12..12 "
         u"letters:13..13 revelation:14..14)"},
        {u"مكية !مدنية Meccan medinan \"مكية\"",
         u"(and meccan (not medinan) meccan medinan \"مكية\")"},
        {u"سورة:99999999999", u"surah:2147483647..2147483647"},
        // White space: any run of it separates, none is needed beside
        // quotes, slashes, parentheses and operators, and phrases keep one
        // space between words.
        {u"  الله\t\n|\u00a0رب  ", u"(or الله رب)"},
        {u"\"  بسم   الله \"", u"\"بسم الله\""},
        {u"(الله)(رب)\"قل\"/ا/!عليم", u"(and الله رب \"قل\" /ا/ (not عليم))"},
        {u"الله~2عليم|رب~٣قل", u"(or (~2 الله عليم) (~3 رب قل))"},
        // Marks and invisible format characters stay in a word.
        {u"اللَّهِ بسم\u200cالله", u"(and اللَّهِ بسم\u200cالله)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tree_of(q(c.query)), q(c.tree)) << QString::fromUtf16(c.query).toStdString();

    // The parts of a pattern, a run of * taken as one.
    const ParsedQuery p = parse_query(q(u"ك[فل]**?[^ا]"));
    ASSERT_TRUE(p.ok());
    const std::vector<PatternPart>& parts = p.root->words.at(0).parts;
    using K = PatternPart::Kind;
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(parts[0].kind, K::Character);
    EXPECT_EQ(parts[0].character, QChar(u'ك'));
    EXPECT_EQ(parts[1].kind, K::OneOf);
    EXPECT_EQ(parts[1].letters, q(u"فل"));
    EXPECT_EQ(parts[2].kind, K::AnyLetters);
    EXPECT_EQ(parts[3].kind, K::OneLetter);
    EXPECT_EQ(parts[4].kind, K::NoneOf);
    EXPECT_EQ(parts[4].letters, q(u"ا"));
    EXPECT_FALSE(p.root->words[0].plain());
    EXPECT_TRUE(parse_query(q(u"اللَّهِ")).root->words[0].plain());
}

TEST(QueryParse, ErrorsNameWhatIsWrongAndWhere) {
    const QString deepParentheses = QString(101, u'(') + QStringLiteral("ا") + QString(101, u')');
    const QString deepNots = QString(101, u'!') + QStringLiteral("ا");
    const struct {
        QString query;
        int position;
        const char16_t* what;
    } cases[] = {
        {q(u""), 1, u"الاستعلام فارغ"},
        {q(u" \t "), 1, u"الاستعلام فارغ"},
        // What is opened and not closed, at its opening.
        {q(u"الله \"بسم الله"), 6, u"علامة تنصيص غير مغلقة"},
        {q(u"/الله"), 1, u"تعبير نمطي غير مغلق"},
        {q(u"/ا\\/"), 1, u"تعبير نمطي غير مغلق"},
        {q(u"[فل]قد [ب"), 8, u"قوس معقوف غير مغلق"},
        {q(u"(الله | رب"), 1, u"قوس غير مغلق"},
        {q(u"رب (الله (عليم)"), 4, u"قوس غير مغلق"},
        {q(u"الله)"), 5, u"قوس إغلاق بلا قوس فتح"},
        {q(u")الله"), 1, u"قوس إغلاق بلا قوس فتح"},
        // Empty patterns.
        {q(u"()"), 1, u"قوسان فارغان"},
        {q(u"ك[]ب"), 2, u"قوسان معقوفان فارغان"},
        {q(u"ك[^]ب"), 2, u"قوسان معقوفان فارغان"},
        {q(u"\" \""), 1, u"عبارة فارغة"},
        {q(u"//"), 1, u"تعبير نمطي فارغ"},
        {q(u"^"), 1, u"علامة ^ بلا كلمة بعدها"},
        {q(u"^(الله)"), 1, u"علامة ^ بلا كلمة بعدها"},
        {q(u"الله $"), 6, u"علامة $ بلا كلمة قبلها"},
        // Invalid regular expressions, at the character the library names.
        {q(u"/ا(/"), 3, u"تعبير نمطي غير صالح"},
        {q(u"رب /*ا/"), 5, u"تعبير نمطي غير صالح"},
        // Fields.
        {q(u"سور:1"), 1, u"حقل غير معروف «سور»"},
        {q(u"الله page2:1"), 6, u"حقل غير معروف «page2»"},
        {q(u"مكية:1"), 1, u"الحقل «مكية» لا يأخذ مدى"},
        {q(u"سورة:"), 5, u"مدى غير صالح"},
        {q(u"سورة:.."), 6, u"مدى غير صالح"},
        {q(u"سورة:1.5"), 7, u"مدى غير صالح"},
        {q(u"جزء:3ب"), 6, u"مدى غير صالح"},
        {q(u"جزء:1..2..3"), 9, u"مدى غير صالح"},
        {q(u"سورة:5..3"), 6, u"بداية المدى أكبر من نهايته"},
        // Nearness.
        {q(u"الله ~ عليم"), 6, u"علامة ~ بلا عدد"},
        {q(u"الله ~0 عليم"), 7, u"العدد بعد ~ من 1 إلى 99"},
        {q(u"الله ~100 عليم"), 7, u"العدد بعد ~ من 1 إلى 99"},
        {q(u"~2 الله"), 1, u"علامة ~ بلا طرف قبلها"},
        {q(u"(الله ~2) عليم"), 7, u"علامة ~ بلا طرف بعدها"},
        {q(u"/ا/ ~2 الله"), 1, u"لا يكون طرف ~ إلا كلمة أو عبارة"},
        {q(u"الله ~2 مكية"), 9, u"لا يكون طرف ~ إلا كلمة أو عبارة"},
        {q(u"!الله ~2 عليم"), 1, u"لا يكون طرف ~ إلا كلمة أو عبارة"},
        {q(u"(ا | ب) ~2 عليم"), 1, u"لا يكون طرف ~ إلا كلمة أو عبارة"},
        {q(u"ا ~1 ب ~2 ج"), 8, u"لا يكون طرف ~ إلا كلمة أو عبارة"},
        // Operators without their sides.
        {q(u"الله ~2"), 6, u"عامل في آخر الاستعلام"},
        {q(u"الله |"), 6, u"عامل في آخر الاستعلام"},
        {q(u"الله !"), 6, u"عامل في آخر الاستعلام"},
        {q(u"| الله"), 1, u"علامة | بلا طرف قبلها"},
        {q(u"الله | | رب"), 8, u"علامة | بلا طرف قبلها"},
        {q(u"(الله |) رب"), 7, u"علامة | بلا طرف بعدها"},
        {q(u"(!)"), 2, u"علامة ! بلا طرف بعدها"},
        {q(u"!| الله"), 2, u"علامة | بلا طرف قبلها"},
        // Characters out of place.
        {q(u"ال5له"), 3, u"حرف غير متوقع «5»"},
        {q(u"الله، رب"), 5, u"حرف غير متوقع «،»"},
        {q(u"الله]"), 5, u"حرف غير متوقع «]»"},
        {q(u"ك[ا-ب]"), 4, u"حرف غير متوقع «-»"},
        {q(u"\"الله | رب\""), 7, u"حرف غير متوقع «|»"},
        {q(u":1"), 1, u"حرف غير متوقع «:»"},
        {q(u"رب \u0001"), 4, u"حرف غير متوقع «U+0001»"},
        {q(u"\u064b"), 1, u"حرف غير متوقع «\u064b»"},
        {q(u"ال^له"), 3, u"علامة ^ لا تأتي إلا أول الكلمة أو قبل علامة التنصيص"},
        {q(u"ال$له"), 3, u"علامة $ لا تأتي إلا آخر الكلمة أو بعد علامة التنصيص"},
        {q(u"\"^قل\""), 2, u"علامة ^ تأتي قبل علامة التنصيص لا داخلها"},
        {q(u"\"بسم الله$\""), 10, u"علامة $ تأتي بعد علامة التنصيص لا داخلها"},
        // Nesting beyond the limit.
        {deepParentheses, 101, u"أقواس أو علامات ! متداخلة أكثر من 100"},
        {deepNots, 101, u"أقواس أو علامات ! متداخلة أكثر من 100"},
    };
    for (const auto& c : cases) {
        const ParsedQuery p = parse_query(c.query);
        EXPECT_FALSE(p.ok()) << c.query.toStdString();
        EXPECT_EQ(p.error, (QueryError{c.position, q(c.what)})) << c.query.toStdString();
    }
    EXPECT_EQ(parse_query(q(u"(الله | رب")).error.message(),
              q(u"خطأ في الاستعلام عند الحرف 1: قوس غير مغلق"));
    // Nesting up to the limit is read.
    EXPECT_TRUE(parse_query(QString(100, u'(') + QStringLiteral("ا") + QString(100, u')')).ok());
    EXPECT_TRUE(parse_query(QString(100, u'!') + QStringLiteral("ا")).ok());
}

TEST(QueryEvaluate, TheFiguresOfTheTableOnTheWholeText) {
    const Corpus& corpus = Corpus::instance();
    const std::vector<int> all = every_verse(corpus);
    for (const QueryFigures& f : kQueryTable) {
        const QString query = q(f.query);
        SCOPED_TRACE(query.toStdString() + (f.variant == Variant::Merged ? " merged" : "") +
                     (f.modern ? " modern" : ""));
        const QueryResult r = run_query(query, corpus, f.variant, all, f.modern);
        ASSERT_FALSE(r.error.has_value()) << r.error->message().toStdString();
        long long occurrences = 0;
        for (const QueryRow& row : r.rows)
            occurrences += row.count;
        EXPECT_EQ(int(r.rows.size()), f.verses);
        EXPECT_EQ(occurrences, f.occurrences);
        EXPECT_EQ(disagreement(*parse_query(query).root, corpus, f.variant, all, f.modern),
                  QString());
    }

    // The basmala as a phrase: 1:1 and 27:30 only.
    const QueryResult basmala =
        run_query(q(u"\"بسم الله الرحمن الرحيم\""), corpus, Variant::Separated, all, false);
    ASSERT_EQ(basmala.rows.size(), 2u);
    EXPECT_EQ(basmala.rows[0].verse, 1);
    EXPECT_EQ(surah_of(basmala.rows[1].verse), 27);
    EXPECT_EQ(number_aya(basmala.rows[1].verse), 30);
    // A field alone counts nothing and holds wherever the range does.
    const QueryResult juz = run_query(q(u"جزء:30"), corpus, Variant::Separated, all, false);
    EXPECT_EQ(juz.rows.size(), 564u);
    EXPECT_EQ(juz.rows.front().verse, first_verse(78));
    EXPECT_EQ(juz.rows.back().verse, 6236);
}

TEST(QueryEvaluate, TheSpansOfAVerseAreItsCountedMatches) {
    // 1:1 «بسم الله الرحمن الرحيم»: words at 0, 4, 9 and 16.
    const Corpus& corpus = Corpus::instance();
    const std::vector<int> first = {1};
    const struct {
        const char16_t* query;
        std::vector<QuerySpan> spans; // none: the verse is not listed
        bool holds = true;
    } cases[] = {
        {u"الله | بسم", {{0, 3}, {4, 4}}},
        // A phrase and a word within it are two spans.
        {u"\"الرحمن الرحيم\" الرحيم", {{9, 13}, {16, 6}}},
        // Two terms matching the same word count it once.
        {u"الله ال*", {{4, 4}, {9, 6}, {16, 6}}},
        // Under !, nothing counts; a branch of | counts though it fails.
        {u"الله !رب", {{4, 4}}},
        {u"(بسم عليم) | الله", {{0, 3}, {4, 4}}},
        {u"!رب", {}},
        {u"سورة:1", {}},
        // Nearness counts the matches within the distance only.
        {u"ال* ~1 بسم", {{0, 3}, {4, 4}}},
        {u"الله ~2 الرحيم", {{4, 4}, {16, 6}}},
        {u"الله ~1 الرحيم", {}, false},
        {u"^\"بسم الله\" ~1 الرحمن", {{0, 8}, {9, 6}}},
        // Regular expressions: matches that do not overlap; an empty match
        // holds and counts nothing.
        {u"/لر/", {{10, 2}, {17, 2}}},
        {u"/ا?/", {{4, 1}, {9, 1}, {16, 1}}},
        {u"/^/", {}},
        {u"/ي$/", {}, false},
        // Anchors.
        {u"^بسم الرحيم$", {{0, 3}, {16, 6}}},
        {u"^الله", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.query).toStdString());
        const QueryResult r = run_query(q(c.query), corpus, Variant::Separated, first, false);
        ASSERT_FALSE(r.error.has_value());
        ASSERT_EQ(r.rows.size(), c.holds ? 1u : 0u);
        if (!c.holds)
            continue;
        EXPECT_EQ(r.rows[0].verse, 1);
        EXPECT_EQ(r.rows[0].spans, c.spans);
        EXPECT_EQ(r.rows[0].count, int(c.spans.size()));
    }
}

TEST(QueryEvaluate, OnlyTheVersesGivenInTheirOrder) {
    const Corpus& corpus = Corpus::instance();
    const std::vector<int> verses = {3189, 0, 1, 6237, -4, 2};
    // Verse 2 «الحمد لله رب العلمين» does not hold: «لله» is not «الله».
    const QueryResult r = run_query(q(u"الله"), corpus, Variant::Separated, verses, false);
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0].verse, 3189);
    EXPECT_EQ(r.rows[1].verse, 1);
    EXPECT_TRUE(run_query(q(u"الله"), corpus, Variant::Separated, {}, false).rows.empty());
    // A parse error comes back from run_query alone.
    const QueryResult bad = run_query(q(u"(الله"), corpus, Variant::Separated, verses, false);
    ASSERT_TRUE(bad.error.has_value());
    EXPECT_EQ(bad.error->position, 1);
    EXPECT_TRUE(bad.rows.empty());
}

TEST(QueryEvaluate, TheModernSpellingFoldsAndExpandsWordsWithoutSigns) {
    const Corpus& corpus = Corpus::instance();
    const std::vector<int> all = every_verse(corpus);
    const auto verses = [&](const char16_t* query, Variant v, bool modern) {
        const QueryResult r = run_query(q(query), corpus, v, all, modern);
        EXPECT_FALSE(r.error.has_value()) << QString::fromUtf16(query).toStdString();
        return int(r.rows.size());
    };
    // Off, modern spellings and marks find nothing; on, what their
    // first-script spellings find.
    EXPECT_EQ(verses(u"إبراهيم", Variant::Separated, false), 0);
    EXPECT_EQ(verses(u"إبراهيم", Variant::Separated, true),
              verses(u"ابرهيم | ابرهم", Variant::Separated, false));
    EXPECT_EQ(verses(u"اللَّهِ", Variant::Separated, false), 0);
    EXPECT_EQ(verses(u"اللَّهِ", Variant::Separated, true), 1661);
    // A word that is two in the separated-waw text matches two words.
    EXPECT_EQ(verses(u"والذين", Variant::Separated, true),
              verses(u"\"و الذين\"", Variant::Separated, false));
    // A run of plain words in a phrase is expanded whole («يا أيها» is one
    // word), a pattern with signs taken as written.
    EXPECT_EQ(verses(u"\"يا أيها الذين *\"", Variant::Separated, true),
              verses(u"\"يايها الذين *\"", Variant::Separated, false));
    EXPECT_EQ(verses(u"إبراهيم*", Variant::Separated, true), 0);
    // A word with no letter of the first script matches nothing.
    EXPECT_EQ(verses(u"abc | \"الله abc\"", Variant::Separated, true), 0);

    // More than 64 spellings: one run, and runs multiplied across a pattern.
    const struct {
        const char16_t* query;
        int position;
        const char16_t* what;
    } tooMany[] = {
        {u"\"ابراهيم نبا الصلاه الصلاه الصلاه\"", 1, u"للعبارة أكثر من 64 رسما"},
        {u"رب \"الصلاه الصلاه الصلاه * الصلاه الصلاه الصلاه الصلاه\"", 4,
         u"للعبارة أكثر من 64 رسما"},
    };
    for (const auto& c : tooMany) {
        const QueryResult r = run_query(q(c.query), corpus, Variant::Separated, all, true);
        ASSERT_TRUE(r.error.has_value()) << QString::fromUtf16(c.query).toStdString();
        EXPECT_EQ(*r.error, (QueryError{c.position, q(c.what)}));
        EXPECT_TRUE(r.rows.empty());
        // No verses at all is enough to find it.
        EXPECT_EQ(run_query(q(c.query), corpus, Variant::Separated, {}, true).error, r.error);
        // Without the option the phrase is read as written.
        EXPECT_FALSE(run_query(q(c.query), corpus, Variant::Separated, all, false).error);
    }
    EXPECT_FALSE(run_query(q(u"\"الصلاه الصلاه الصلاه * الصلاه الصلاه الصلاه\""), corpus,
                           Variant::Separated, all, true)
                     .error);
}

namespace {

// Random queries over the words of a few verses, so that most terms match
// somewhere.
class QueryMaker {
public:
    QueryMaker(std::mt19937& rng, const Corpus& corpus, Variant v, const std::vector<int>& verses)
        : rng_(rng) {
        for (const int i : verses)
            for (const QString& w : corpus.verse(v, i).split(u' ', Qt::SkipEmptyParts))
                words_ << w;
        lines_ = verses;
        corpus_ = &corpus;
        variant_ = v;
    }

    QString query() { return any(0); }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return pick(100) < percent; }

    QString space() {
        switch (pick(8)) {
        case 0:
            return QStringLiteral("  ");
        case 1:
            return QStringLiteral("\t");
        default:
            return QStringLiteral(" ");
        }
    }

    QString any(int depth) {
        QString s = all(depth);
        while (chance(25))
            s += space() + QStringLiteral("|") + space() + all(depth);
        return s;
    }

    QString all(int depth) {
        QString s = unary(depth);
        while (chance(35))
            s += space() + unary(depth);
        return s;
    }

    // A term, negated or not; ~ binds less tightly than !, so a negated
    // term is no nearness.
    QString unary(int depth) {
        if (chance(15))
            return QStringLiteral("!") + primary(depth, false);
        return primary(depth, true);
    }

    QString primary(int depth, bool nearness) {
        if (depth < 3 && chance(12))
            return QStringLiteral("(") + any(depth + 1) + QStringLiteral(")");
        switch (pick(10)) {
        case 0:
        case 1:
            if (!nearness)
                return QStringLiteral("!") + primary(depth, false);
            return words() + space() + QStringLiteral("~") + QString::number(1 + pick(6)) +
                   space() + words();
        case 2:
            return regex();
        case 3:
            return field();
        default:
            return words();
        }
    }

    QString words() {
        QString s;
        if (chance(30)) {
            // A run of consecutive words of a verse, or modern spellings.
            const QStringList modern = {QStringLiteral("يا أيها"), QStringLiteral("والذين"),
                                        QStringLiteral("إبراهيم"), QStringLiteral("الصلاة"),
                                        QStringLiteral("اللَّهِ")};
            QStringList phrase;
            if (chance(20)) {
                phrase << modern[pick(int(modern.size()))];
                if (chance(50))
                    phrase << word();
            } else {
                const QStringList line =
                    corpus_->verse(variant_, lines_[size_t(pick(int(lines_.size())))]).split(u' ');
                const int length = 1 + pick(3);
                const int from = pick(int(line.size()));
                for (int k = from; k < from + length && k < line.size(); ++k)
                    phrase << (chance(70) ? line[k] : mutated(line[k]));
            }
            s = QStringLiteral("\"") + phrase.join(u' ') + QStringLiteral("\"");
        } else {
            s = chance(85) ? mutated(word()) : word();
        }
        if (chance(10))
            s = QStringLiteral("^") + s;
        if (chance(10))
            s += QStringLiteral("$");
        return s;
    }

    QString word() { return words_[pick(int(words_.size()))]; }

    // A word made a pattern: part of it kept around * or ?, or a letter put
    // in brackets.
    QString mutated(QString w) {
        const int n = int(w.size());
        const QString letters = QStringLiteral("الهمنويبكتر");
        switch (pick(9)) {
        case 0:
            return w.left(1 + pick(n)) + QStringLiteral("*");
        case 1:
            return QStringLiteral("*") + w.right(1 + pick(n));
        case 2:
            return QStringLiteral("*") + w.mid(pick(n), 1 + pick(2)) + QStringLiteral("*");
        case 3:
            w[pick(n)] = chance(50) ? u'?' : u'؟';
            return w;
        case 4: {
            const int k = pick(n);
            return w.left(k) + QStringLiteral("[") + w[k] + letters[pick(int(letters.size()))] +
                   QStringLiteral("]") + w.mid(k + 1);
        }
        case 5: {
            const int k = pick(n);
            return w.left(k) + QStringLiteral("[^") + letters[pick(int(letters.size()))] +
                   QStringLiteral("]") + w.mid(k + 1);
        }
        case 6:
            return QStringLiteral("*");
        case 7:
            return w.left(pick(n)) + QStringLiteral("*") + w.right(pick(n));
        default:
            return w;
        }
    }

    QString regex() {
        static const char16_t* const regexes[] = {
            u"/^و /", u"/ون$/", u"/ا/",     u"/ال?له/",     u"/\\bفي\\b/", u"/(ا|ل)+/",
            u"/م*/",  u"/^/",   u"/ين|ون/", u"/\\w+ \\w+/", u"/ه$/",
        };
        return q(regexes[pick(int(std::size(regexes)))]);
    }

    QString field() {
        static const char16_t* const names[] = {
            u"سورة", u"surah", u"آية",   u"جزء",  u"حزب",  u"ربع",  u"منزل",
            u"صفحة", u"ركوع",  u"كلمات", u"حروف", u"نزول", u"page", u"words",
        };
        switch (pick(8)) {
        case 0:
            return QStringLiteral("مكية");
        case 1:
            return QStringLiteral("medinan");
        default:
            break;
        }
        const QString name = q(names[pick(int(std::size(names)))]);
        const int a = 1 + pick(40);
        const int b = a + pick(80);
        switch (pick(4)) {
        case 0:
            return name + QStringLiteral(":") + QString::number(a);
        case 1:
            return name + QStringLiteral(":") + QString::number(a) + QStringLiteral("..") +
                   QString::number(b);
        case 2:
            return name + QStringLiteral(":..") + QString::number(b);
        default:
            return name + QStringLiteral(":") + QString::number(a) + QStringLiteral("..");
        }
    }

    std::mt19937& rng_;
    QStringList words_;
    std::vector<int> lines_;
    const Corpus* corpus_ = nullptr;
    Variant variant_ = Variant::Separated;
};

} // namespace

TEST(QueryEvaluate, AgreesWithThePlainReferenceOnRandomQueries) {
    const Corpus& corpus = Corpus::instance();
    std::mt19937 rng(20260326);
    int held = 0;
    for (int round = 0; round < 3000; ++round) {
        const Variant v = round % 2 ? Variant::Merged : Variant::Separated;
        const bool modern = round % 3 == 0;
        std::vector<int> verses;
        // A run of neighbours (where nearness and phrases meet) and
        // verses from anywhere.
        const int from = std::uniform_int_distribution<int>(1, kVerseCount - 10)(rng);
        for (int i = from; i < from + 10; ++i)
            verses.push_back(i);
        for (int k = 0; k < 15; ++k)
            verses.push_back(std::uniform_int_distribution<int>(1, kVerseCount)(rng));
        QueryMaker maker(rng, corpus, v, verses);
        const QString query = maker.query();
        const ParsedQuery p = parse_query(query);
        ASSERT_TRUE(p.ok()) << query.toStdString() << ": " << p.error.message().toStdString();
        ASSERT_EQ(disagreement(*p.root, corpus, v, verses, modern), QString())
            << query.toStdString() << (modern ? " (modern)" : "")
            << (v == Variant::Merged ? " (merged)" : "");
        held += !evaluate_query(*p.root, corpus, v, verses, modern).rows.empty();
    }
    // Most queries hold somewhere, so that the comparison means something.
    EXPECT_GT(held, 1500);
}
