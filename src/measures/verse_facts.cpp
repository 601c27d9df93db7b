// SPDX-License-Identifier: GPL-3.0-or-later
#include "measures/verse_facts.h"

#include "measures/measures.h"

namespace tallyra {

VerseFacts::VerseFacts(const Corpus& corpus, Variant v) {
    const QStringList& lines = corpus.lines(v);
    // One slot more than there are lines, so line i lands at index i + 1 and entries match running
    // numbers from 1.
    words.assign(size_t(lines.size()) + 1, 0);
    letters.assign(size_t(lines.size()) + 1, 0);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const WordsAndLetters counts = count_words_and_letters(line);
        words[i + 1] = counts.words;
        letters[i + 1] = counts.letters;
        totalWords += counts.words;
        totalLetters += counts.letters;
        // One line that does not begin and end with a letter clears the flag; nothing sets it back
        // to true.
        if (line.isEmpty() || !is_letter(line.front()) || !is_letter(line.back()))
            linesEndInLetters = false;
    }
}

} // namespace tallyra
