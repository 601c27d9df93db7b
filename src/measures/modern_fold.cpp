// SPDX-License-Identifier: GPL-3.0-or-later
#include "measures/modern_fold.h"

namespace tallyra {

namespace {

// The letter c stands for after the fold, or 0 when it is none of the 28.
char16_t folded_letter(char16_t c) {
    switch (c) {
    case u'أ':
    case u'إ':
    case u'آ':
    case u'ٱ':
        return u'ا';
    case u'ؤ':
        return u'و';
    case u'ئ':
    case u'ى':
        return u'ي';
    case u'ة':
        return u'ه';
    default:
        break;
    }
    // ا to غ and ف to ي, less ة and ى, which are folded above.
    if ((c >= u'ا' && c <= u'غ') || (c >= u'ف' && c <= u'ي'))
        return c;
    return 0;
}

} // namespace

QString modern_fold(QStringView phrase) {
    QString out;
    out.reserve(phrase.size());
    bool space = false; // white space since the last letter
    for (const QChar c : phrase) {
        if (const char16_t letter = folded_letter(c.unicode())) {
            if (space && !out.isEmpty())
                out += u' ';
            out += QChar(letter);
            space = false;
        } else if (c.isSpace()) {
            space = true;
        }
    }
    return out;
}

} // namespace tallyra
