// SPDX-License-Identifier: GPL-3.0-or-later
// The queries whose figures on the whole text the tests check and the
// timings measure: every construct of the language in both variants, with
// and without the modern spelling.
#pragma once

#include "corpus/corpus.h"

namespace tallyra {

struct QueryFigures {
    const char16_t* query;
    Variant variant;
    bool modern;
    int verses;            // where the query holds
    long long occurrences; // the counts added up
};

inline constexpr Variant kSep = Variant::Separated;
inline constexpr Variant kMer = Variant::Merged;

inline constexpr QueryFigures kQueryTable[] = {
    // The figures the language was specified with.
    {u"\"بسم الله الرحمن الرحيم\"", kSep, false, 2, 2},
    {u"^قل", kSep, false, 177, 177},
    {u"جزء:30 الله", kSep, false, 18, 19},
    {u"الله ~2 عليم", kSep, false, 61, 122},
    {u"!الله", kSep, false, 6236 - 1661, 0},
    // Word patterns.
    {u"الله", kSep, false, 1661, 2395},
    {u"كتب*", kSep, false, 98, 105},
    {u"*كتب*", kSep, false, 272, 308},
    {u"?ا?ل", kSep, false, 45, 46},
    {u"ي*ون", kSep, false, 1255, 1590},
    {u"[فل]قد", kSep, false, 233, 240},
    {u"[^و]?لله", kSep, false, 149, 155},
    {u"عليم$", kSep, false, 62, 62},
    {u"*", kSep, false, 6236, 86968},
    // Phrases.
    {u"^\"يايها الذين امنوا\"", kSep, false, 88, 88},
    {u"\"ان الله\" \"غفور رحيم\"", kSep, false, 14, 29},
    {u"\"رب ال*\"$", kSep, false, 37, 37},
    // Regular expressions.
    {u"/^و /", kSep, false, 2202, 2202},
    {u"/ون$/", kSep, false, 1755, 1755},
    {u"/الله.{1,20}عليم/", kSep, false, 107, 107},
    {u"/\\bفي\\b/", kSep, false, 1023, 1218},
    {u"/ا/", kSep, false, 6124, 52655},
    {u"/ال\\w+/", kSep, false, 5004, 14529},
    {u"/\\w+/", kSep, false, 6236, 86968},
    // Nearness.
    {u"رب ~1 العلمين", kSep, false, 34, 68},
    {u"\"الله عليم\" ~3 حكيم", kSep, false, 14, 28},
    {u"موسي ~5 *عون", kSep, false, 10, 20},
    // Fields.
    {u"سورة:2 كلمات:..5", kSep, false, 1, 0},
    {u"كلمات:50..", kSep, false, 78, 0},
    {u"حروف:..10", kSep, false, 154, 0},
    {u"صفحة:1..2", kSep, false, 12, 0},
    {u"ربع:1 | حزب:60", kSep, false, 320, 0},
    {u"منزل:7 ركوع:..600", kSep, false, 1606, 0},
    {u"نزول:1", kSep, false, 19, 0},
    {u"آية:1", kSep, false, 114, 0},
    {u"مكية", kSep, false, 4613, 0},
    {u"medinan الله", kSep, false, 980, 1552},
    // Logic.
    {u"موسي | فرعون", kSep, false, 157, 180},
    {u"موسي فرعون", kSep, false, 13, 26},
    {u"(موسي | هرون) !فرعون", kSep, false, 100, 115},
    {u"!(الله | رب)", kSep, false, 4468, 0},
    {u"^قل | ^و !مكية", kSep, false, 683, 683},
    // The merged-waw text.
    {u"\"بسم الله الرحمن الرحيم\"", kMer, false, 2, 2},
    {u"والذين", kMer, false, 160, 164},
    {u"^و*", kMer, false, 2232, 2232},
    {u"الله ~2 عليم", kMer, false, 25, 50},
    {u"كلمات:..5", kMer, false, 1555, 0},
    {u"*", kMer, false, 6236, 77433},
    // The modern spelling.
    {u"الصلاة", kSep, true, 58, 61},
    {u"إبراهيم", kSep, true, 56, 62},
    {u"\"يا أيها الناس\"", kSep, true, 20, 20},
    {u"والذين", kSep, true, 160, 164},
    {u"والذين", kMer, true, 160, 164},
    {u"اللَّهِ ~2 عليم", kMer, true, 25, 50},
};

} // namespace tallyra
