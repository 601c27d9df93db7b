// SPDX-License-Identifier: GPL-3.0-or-later
// Modern spelling to the first script: the fold of typed and pasted phrases,
// the table of spellings, the alternatives of a phrase, and what those
// alternatives find in the text by the search's matching rule.
#include "corpus/corpus.h"
#include "corpus/modern_spelling.h"
#include "corpus/modern_spelling_table.h"
#include "measures/measures.h"
#include "measures/modern_fold.h"
#include "search/search.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <set>

using namespace tallyra;

namespace {

// The positions of `text` at which at least one of `alternatives` occurs, by
// the search's rule (overlaps allowed; with `exact`, no letter right before
// or right after), each position once.
int positions(QStringView text, const QStringList& alternatives, bool exact) {
    std::set<qsizetype> found;
    for (const QString& a : alternatives) {
        for (qsizetype p = text.indexOf(a); p >= 0; p = text.indexOf(a, p + 1)) {
            if (exact && ((p > 0 && is_letter(text[p - 1])) ||
                          (p + a.size() < text.size() && is_letter(text[p + a.size()]))))
                continue;
            found.insert(p);
        }
    }
    return int(found.size());
}

QStringList list(std::initializer_list<const char16_t*> texts) {
    QStringList l;
    for (const char16_t* t : texts)
        l << q(t);
    return l;
}

} // namespace

TEST(ModernFold, EveryClassOfCharacter) {
    const struct {
        const char16_t* typed;
        const char16_t* folded;
    } cases[] = {
        // Hamza seats and «آ», «ؤ», «ئ ى», «ة».
        {u"أحمد إلى آمن ٱلله", u"احمد الي امن الله"},
        {u"مؤمن بئر على رحمة", u"مومن بير علي رحمه"},
        // The bare hamza and the tatweel go.
        {u"سماء شيء", u"سما شي"},
        {u"اللـــه", u"الله"},
        // Marks, the superscript alif, the maddah and the small high letters.
        {u"بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ", u"بسم الله الرحمن الرحيم"},
        {u"يَٰٓأَيُّهَا", u"يايها"},
        {u"إِبْرَٰهِـۧمَ وَإِسْمَٰعِيلُ", u"ابرهم واسمعيل"},
        {u"أُو۟لَٰٓئِكَ لَدَيْهِمْ مِّن شَىْءٍۢ", u"اوليك لديهم من شي"},
        // Pause and annotation signs, the verse-end ornament and digits of
        // every script; a verse number between words leaves one space.
        {u"عليم ۚ ذلك ۖ وهو ۗ ۞ سجدا ۩", u"عليم ذلك وهو سجدا"},
        {u"الرحيم ﴿١﴾ الحمد ۝٢ لله ٣ ۱۲ 45", u"الرحيم الحمد لله"},
        // Anything else: Latin letters, punctuation, the joiners and
        // direction marks; inside a word, what stands around it joins.
        {u"قل: «هو الله» أحد! (abc)", u"قل هو الله احد"},
        {u"بسم\u200cالله\u200f اbب", u"بسمالله اب"},
        // White space of any kind is one space between words, none at the
        // ends.
        {u"  بسم \t\n الله\u00a0\u00a0الرحمن\r\n ", u"بسم الله الرحمن"},
        {u"", u""},
        {u" \t ١٢ ۝ ", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modern_fold(q(c.typed)), q(c.folded))
            << QString::fromUtf16(c.typed).toStdString();
    // The first-script text is folded already.
    for (const Variant v : {Variant::Separated, Variant::Merged})
        for (const QString& line : Corpus::instance().lines(v))
            ASSERT_EQ(modern_fold(line), line);
}

TEST(ModernSpelling, TheSpellingsOfAWordInEachVariant) {
    const struct {
        const char16_t* modern;
        QStringList separated, merged;
    } cases[] = {
        {u"ابراهيم", list({u"ابرهيم", u"ابرهم"}), list({u"ابرهيم", u"ابرهم"})},
        {u"نبا", list({u"نبا", u"نبوا", u"نباي"}), list({u"نبا", u"نبوا", u"نباي"})},
        {u"والذين", list({u"و الذين"}), list({u"والذين"})},
        // Two spellings apart that are one when the conjunction is joined.
        {u"وفي", list({u"و في", u"وفي"}), list({u"وفي"})},
        {u"يا ايها", list({u"يايها"}), list({u"يايها"})},
        // Not listed: written the same in the first script.
        {u"الله", {}, {}},
        {u"يا", {}, {}},
        {u"", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.modern).toStdString());
        EXPECT_EQ(modern_spellings(q(c.modern), Variant::Separated), c.separated);
        EXPECT_EQ(modern_spellings(q(c.modern), Variant::Merged), c.merged);
        EXPECT_EQ(is_modern_entry(q(c.modern)), !c.separated.isEmpty());
    }
    // Every row of the table is found, its spellings among its word's.
    for (int r = 0; r < kModernSpellingRowCount; ++r) {
        const ModernSpellingRow& row = kModernSpellingRows[r];
        const QString modern = QString::fromUtf16(row.modern);
        ASSERT_TRUE(modern_spellings(modern, Variant::Separated)
                        .contains(QString::fromUtf16(row.separated)))
            << modern.toStdString();
        ASSERT_TRUE(
            modern_spellings(modern, Variant::Merged).contains(QString::fromUtf16(row.merged)))
            << modern.toStdString();
    }
}

TEST(ModernSpelling, TheAlternativesOfAPhrase) {
    const struct {
        const char16_t* folded;
        Variant variant;
        QStringList alternatives;
    } cases[] = {
        // A word's spellings, then the word itself unless they hold it.
        {u"ابراهيم", Variant::Separated, list({u"ابرهيم", u"ابرهم", u"ابراهيم"})},
        {u"نبا", Variant::Separated, list({u"نبا", u"نبوا", u"نباي"})},
        {u"الله", Variant::Separated, list({u"الله"})},
        // Two words that are one unit.
        {u"يا ايها الناس", Variant::Separated, list({u"يايها الناس", u"يا ايها الناس"})},
        {u"والذين امنوا", Variant::Separated, list({u"و الذين امنوا", u"والذين امنوا"})},
        {u"والذين امنوا", Variant::Merged, list({u"والذين امنوا"})},
        // Every choice, the last word's changing fastest.
        {u"ابراهيم الصلاه", Variant::Separated,
         list({u"ابرهيم الصلوه", u"ابرهيم الصلاه", u"ابرهم الصلوه", u"ابرهم الصلاه",
               u"ابراهيم الصلوه", u"ابراهيم الصلاه"})},
        {u"", Variant::Separated, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modern_alternatives(q(c.folded), c.variant), c.alternatives)
            << QString::fromUtf16(c.folded).toStdString();

    // 2^6 alternatives are taken; 2^3 * 3^2 = 72, the least number above 64
    // that the table's words can make, and 2^7 are refused.
    const QString twice = q(u"الصلاه");
    QStringList six(6, twice);
    const std::optional<QStringList> most = modern_alternatives(six.join(u' '), Variant::Separated);
    ASSERT_TRUE(most.has_value());
    EXPECT_EQ(most->size(), kMaxModernAlternatives);
    EXPECT_EQ(QSet<QString>(most->begin(), most->end()).size(), 64);
    EXPECT_EQ(modern_alternatives(q(u"ابراهيم نبا الصلاه الصلاه الصلاه"), Variant::Separated),
              std::nullopt);
    six << twice;
    EXPECT_EQ(modern_alternatives(six.join(u' '), Variant::Separated), std::nullopt);
}

TEST(ModernSpelling, PhrasesFindTheVersesOfTheirFirstScriptSpellings) {
    const struct {
        const char16_t* typed;
        Variant variant;
        std::vector<const char16_t*> firstScript; // found at distinct places
    } cases[] = {
        {u"الصلاة", Variant::Separated, {u"الصلوه"}},
        {u"إبراهيم", Variant::Separated, {u"ابرهيم", u"ابرهم"}},
        {u"يا أيها الناس", Variant::Separated, {u"يايها الناس"}},
        {u"والذين", Variant::Separated, {u"و الذين"}},
        {u"والذين", Variant::Merged, {u"والذين"}},
        {u"اللَّهِ", Variant::Separated, {u"الله"}},
        {u"اللَّهِ", Variant::Merged, {u"الله"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        const std::optional<QStringList> alternatives =
            modern_alternatives(modern_fold(q(c.typed)), c.variant);
        ASSERT_TRUE(alternatives.has_value());
        for (const bool exact : {false, true}) {
            int verses = 0;
            for (const QString& line : Corpus::instance().lines(c.variant)) {
                int expected = 0;
                for (const char16_t* s : c.firstScript) {
                    expected += count_occurrences(line, q(s), exact);
                    // The rule of positions() is the search's own.
                    ASSERT_EQ(positions(line, {q(s)}, exact), count_occurrences(line, q(s), exact));
                }
                ASSERT_EQ(positions(line, *alternatives, exact), expected) << line.toStdString();
                verses += expected > 0;
            }
            EXPECT_GT(verses, 0);
        }
    }
    // «إبراهيم»: «ابرهيم» at 54 places in 51 verses, «ابرهم» at 15 in 12; 69
    // places in 63 verses together.
    const QStringList ibrahim =
        modern_alternatives(modern_fold(q(u"إبراهيم")), Variant::Separated).value();
    int places = 0, verses = 0;
    for (const QString& line : Corpus::instance().lines(Variant::Separated)) {
        const int p = positions(line, ibrahim, false);
        places += p;
        verses += p > 0;
    }
    EXPECT_EQ(places, 69);
    EXPECT_EQ(verses, 63);
}
