// SPDX-License-Identifier: GPL-3.0-or-later
// The fold that takes a phrase typed in modern spelling, or pasted from a
// Quran text with its marks, to the letters of the first script.
#pragma once

#include <QString>
#include <QStringView>

namespace tallyra {

// The phrase with «أ إ آ ٱ» written «ا», «ؤ» «و», «ئ ى» «ي» and «ة» «ه»;
// every other character that is not one of the 28 letters or white space
// removed (the bare hamza, the tatweel, the marks and small high letters,
// the pause and annotation signs, digits of every script, the verse-end
// ornament, and letters of other alphabets); each run of white space
// (blanks, tabs, line ends, no-break spaces) between two words one space, and
// none at either end. Removed characters join what stands on either side of
// them.
QString modern_fold(QStringView phrase);

} // namespace tallyra
