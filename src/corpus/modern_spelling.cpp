// SPDX-License-Identifier: GPL-3.0-or-later
#include "corpus/modern_spelling.h"

#include "corpus/modern_spelling_table.h"

#include <algorithm>
#include <span>
#include <vector>

namespace tallyra {

namespace {

// The rows of `modern`, found by a binary search of the sorted table.
std::span<const ModernSpellingRow> rows_of(QStringView modern) {
    const ModernSpellingRow* all = kModernSpellingRows;
    const ModernSpellingRow* end = all + kModernSpellingRowCount;
    // Both searches use the same code-unit order as the table's sort, so they bracket exactly the
    // rows whose modern word equals the key; upper_bound starts at first, and the span is empty
    // when the word is not listed.
    const ModernSpellingRow* first =
        std::lower_bound(all, end, modern, [](const ModernSpellingRow& row, QStringView key) {
            return QStringView(row.modern).compare(key) < 0;
        });
    const ModernSpellingRow* last =
        std::upper_bound(first, end, modern, [](QStringView key, const ModernSpellingRow& row) {
            return key.compare(QStringView(row.modern)) < 0;
        });
    return {first, last};
}

} // namespace

bool is_modern_entry(QStringView modern) {
    return !rows_of(modern).empty();
}

// Rows keep the file's order, so keeping only the first copy of each spelling leaves the most
// frequent first; rows that differ only in the other variant give one spelling, not two.
QStringList modern_spellings(QStringView modern, Variant v) {
    QStringList spellings;
    for (const ModernSpellingRow& row : rows_of(modern)) {
        const QString s = QString::fromUtf16(v == Variant::Merged ? row.merged : row.separated);
        if (!spellings.contains(s))
            spellings << s;
    }
    return spellings;
}

std::optional<QStringList> modern_alternatives(QStringView folded, Variant v) {
    const QList<QStringView> words = folded.split(u' ', Qt::SkipEmptyParts);
    std::vector<QStringList> units;
    qsizetype total = 1;
    // The pair is tried before the single word, so a listed pair always wins and i then moves past
    // both words.
    for (qsizetype i = 0; i < words.size();) {
        QString unit = words[i].toString();
        if (i + 1 < words.size()) {
            const QString two = unit + u' ' + words[i + 1].toString();
            if (is_modern_entry(two)) {
                unit = two;
                ++i;
            }
        }
        ++i;
        QStringList spellings = modern_spellings(unit, v);
        if (!spellings.contains(unit))
            spellings << unit;
        // The product is checked after each unit, so it stops growing once over the limit; units
        // of 4, 4 and 5 spellings reach 80 and give nullopt.
        total *= spellings.size();
        if (total > kMaxModernAlternatives)
            return std::nullopt;
        units.push_back(std::move(spellings));
    }
    if (units.empty())
        return QStringList();

    // Every choice, the last unit's spelling changing fastest.
    QStringList alternatives;
    std::vector<qsizetype> choice(units.size(), 0);
    for (;;) {
        QString phrase;
        for (std::size_t u = 0; u < units.size(); ++u) {
            if (u > 0)
                phrase += u' ';
            phrase += units[u][choice[u]];
        }
        alternatives << phrase;
        std::size_t u = units.size();
        // Counts like an odometer: the last choice steps up and, on reaching its unit's size,
        // resets to 0 and carries left; u reaching 0 means every combination is out, so sizes 2
        // and 3 give six phrases.
        while (u > 0 && ++choice[u - 1] == units[u - 1].size())
            choice[--u] = 0;
        if (u == 0)
            return alternatives;
    }
}

} // namespace tallyra
