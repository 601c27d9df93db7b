// SPDX-License-Identifier: GPL-3.0-or-later
// The query language of the advanced search: a query read into a tree, and
// the tree evaluated on verses of one variant, giving for each verse where
// the query holds its occurrence count and the spans to mark.
//
// Reading a query:
// - White space (blanks, tabs, line ends, no-break spaces) separates terms;
//   any run of it counts as one separator, and leading and trailing white
//   space is ignored, inside quotes as well. Terms that a quote, a slash, a
//   parenthesis, `|`, `!` or `~N` already separates need no white space
//   between them.
// - A query of white space alone (or nothing) is an error.
// - A word pattern is made of letters (the letter test of the counting
//   rules) and the signs `?` `؟` `*` `[…]` `[^…]`, with `^` first and `$`
//   last. Combining marks and invisible format characters (joiners,
//   direction marks) are kept in it as written, so that a word pasted with
//   its marks reads as one word; the modern-spelling fold removes them, and
//   without it such a word matches no word of the text. Any other character
//   outside quotes and slashes (digits, punctuation, `]` alone, `:` after no
//   name) is an error naming it.
// - `name:RANGE` is a field when the word before the colon is a field name;
//   the Arabic names are also recognized in their folded spelling («اية»,
//   «صفحه»), the English ones in any case. The bare words مكية, مدنية,
//   meccan and medinan are fields, not word patterns: the word «مكية» of
//   the text is searched as the phrase "مكية". Numbers are written in ASCII
//   or Arabic-Indic digits.
// - A regular expression runs from `/` to the next `/` not preceded by a
//   backslash (`\/` stands for a slash); it is read with Unicode properties
//   on, so that \w and \b know Arabic letters.
// - Positions in errors count UTF-16 characters of the query from 1.
//
// Evaluating a query on a verse:
// - The words of a verse are its maximal runs of letters, numbered from 1.
// - A word pattern or phrase holds where it has a match. A regular
//   expression's matches are those of one global match over the verse's
//   text (QRegularExpression::globalMatch: each search goes on after the
//   previous match); it holds where it has one, an empty match included,
//   but an empty match is no occurrence and marks nothing.
// - With the modern spelling, a word without signs that folds to nothing
//   (no letter of the first script) matches no word.
// - The distance of `~` is taken between word numbers; a match of each side
//   lying on the same word is at distance 0, so `A ~N A` holds wherever A
//   does.
// - The occurrence count is the number of distinct spans (first and last
//   character) matched by the word patterns, phrases and regular
//   expressions that stand outside every `!`, whether or not the branch of
//   `|` they stand in holds; under `~` only the matches with a match of the
//   other side within the distance.
#pragma once

#include "corpus/corpus.h"

#include <QRegularExpression>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>
#include <vector>

namespace tallyra {

// The deepest nesting of parentheses and `!` a query may have.
constexpr int kMaxQueryDepth = 100;

// Where a query cannot be read, and why.
struct QueryError {
    // The character at fault (or that opens what is at fault), from 1.
    int position = 1;
    // What is wrong: «قوس غير مغلق».
    QString what;

    // «خطأ في الاستعلام عند الحرف 7: قوس غير مغلق».
    QString message() const;
    bool operator==(const QueryError&) const = default;
};

// One element of a word pattern.
struct PatternPart {
    enum class Kind {
        Character,  // `character` itself
        OneLetter,  // ? or ؟
        AnyLetters, // *
        OneOf,      // [letters]
        NoneOf,     // [^letters]
    };
    Kind kind = Kind::Character;
    QChar character;
    QString letters;
};

struct WordPattern {
    QString text; // as written, without ^ and $
    int position; // of its first character (after ^), from 1
    std::vector<PatternPart> parts;
    // No sign: characters only, which the modern-spelling option folds and
    // expands.
    bool plain() const;
};

enum class QueryField {
    Surah,
    Verse, // within its surah
    Juz,
    Hizb,
    Quarter,
    Manzil,
    Page,
    Ruku,
    Words,
    Letters,
    Revelation, // the surah's order of revelation
    Meccan,     // no range
    Medinan,    // no range
};

struct QueryNode {
    enum class Kind {
        Words, // a word pattern or a phrase: `words` in sequence
        Regex,
        Field,
        Near, // children[0] ~distance children[1], both Words
        And,  // two children or more
        Or,   // two children or more
        Not,  // one child
    };
    Kind kind = Kind::Words;
    int position = 1; // of its first character, from 1

    std::vector<WordPattern> words;
    bool quoted = false;  // a phrase
    bool atStart = false; // ^
    bool atEnd = false;   // $

    QRegularExpression regex;

    QueryField field = QueryField::Surah;
    int low = 0, high = 0; // the range, both ends included

    int distance = 0;

    std::vector<QueryNode> children;
};

// A query read, or why it cannot be.
struct ParsedQuery {
    std::optional<QueryNode> root;
    QueryError error;
    bool ok() const { return root.has_value(); }
};

ParsedQuery parse_query(QStringView text);

// Characters of a verse's text, from 0.
struct QuerySpan {
    int start = 0;
    int length = 0;
    bool operator==(const QuerySpan&) const = default;
};

// A verse where the query holds: its running number, its occurrence count
// and the spans counted, in order of start then length.
struct QueryRow {
    int verse = 0;
    int count = 0;
    std::vector<QuerySpan> spans;
};

struct QueryResult {
    std::vector<QueryRow> rows;
    // Set when the query cannot be evaluated (a phrase with more than
    // kMaxModernAlternatives spellings); rows are then empty.
    std::optional<QueryError> error;
};

// Evaluates `query` on the verses `verses` (running numbers; any outside
// 1..verseCount() are passed over) of variant v, in their order, with the
// modern-spelling option on or off. Each verse is scanned once; each word
// pattern is tested once on each distinct word of the variant at most. The
// error of too many spellings comes whatever the verses, so that no verses
// at all only checks that the query can be evaluated.
QueryResult evaluate_query(const QueryNode& query, const Corpus& corpus, Variant v,
                           std::span<const int> verses, bool modernSpelling);

// Reads and evaluates `text` in one call: the parse error, if any, comes in
// the result's error.
QueryResult run_query(QStringView text, const Corpus& corpus, Variant v,
                      std::span<const int> verses, bool modernSpelling);

// The running numbers 1 to corpus.verseCount().
std::vector<int> every_verse(const Corpus& corpus);

} // namespace tallyra
