// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a query: its characters into tokens (terms ready made, parentheses
// and operators), then the tokens into a tree by recursive descent, `|`
// binding loosest, then juxtaposition, then `~`, then `!`.
#include "search/query.h"

#include "measures/measures.h"
#include "measures/modern_fold.h"

#include <limits>

namespace tallyra {

// Positions are counted from 1, because fail adds one to the index it is given. So a fault at the
// first character reads as position 1.
QString QueryError::message() const {
    return QStringLiteral("خطأ في الاستعلام عند الحرف ") + QString::number(position) +
           QStringLiteral(": ") + what;
}

// A word is plain when every part is a Character, so the evaluator compares it whole against the
// numbered distinct words rather than running it as a pattern. Kept marks and format characters
// are stored as Character parts, so they leave a word plain.
bool WordPattern::plain() const {
    for (const PatternPart& p : parts)
        if (p.kind != PatternPart::Kind::Character)
            return false;
    return true;
}

namespace {

// A reading that failed, thrown from deep in the descent to parse_query.
struct Failure {
    QueryError error;
};

// Every fault takes an index from 0 and becomes a position from 1. The throw unwinds the whole
// descent to parse_query, the only place that catches Failure.
[[noreturn]] void fail(qsizetype index, const QString& what) {
    throw Failure{{int(index) + 1, what}};
}

// «X» for a character a message names; one that shows nothing as U+XXXX.
QString quoted_character(QStringView text, qsizetype i) {
    // A surrogate pair is shown as its two units together. A lone surrogate or a character that
    // does not print is written as four uppercase hex digits, so a tab (0x09) shows as «U+0009».
    const QChar c = text[i];
    QString shown;
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        shown = text.sliced(i, 2).toString();
    else if (c.isPrint() && !c.isSurrogate())
        shown = QString(c);
    else
        shown = QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("«") + shown + QStringLiteral("»");
}

[[noreturn]] void stray(QStringView text, qsizetype i) {
    fail(i, QStringLiteral("حرف غير متوقع ") + quoted_character(text, i));
}

bool is_space(QChar c) {
    return c.isSpace();
}

// The characters that end a word outside quotes besides white space.
bool is_delimiter(QChar c) {
    // Only these characters and white space end an unquoted word run in tokens(). Signs such as ^,
    // $, *, ?, [ and ] and the colon are kept inside the run and sorted out later by word_run,
    // field and pattern.
    switch (c.unicode()) {
    case u'(':
    case u')':
    case u'|':
    case u'!':
    case u'"':
    case u'/':
    case u'~':
        return true;
    default:
        return false;
    }
}

// A combining mark or an invisible format character: kept in a word as
// written.
bool is_kept_in_word(QChar c) {
    return c.isMark() || c.category() == QChar::Other_Format;
}

// The value of a digit in ASCII, Arabic-Indic or Extended Arabic-Indic; -1
// for any other character.
int digit_value(QChar c) {
    // The value is the offset from the script's zero, so U+0663 gives 3. Digits of different
    // scripts may be mixed within one number.
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= 0x0660 && u <= 0x0669)
        return u - 0x0660;
    if (u >= 0x06F0 && u <= 0x06F9)
        return u - 0x06F0;
    return -1;
}

// The digits of `text` from `i` on, as a number (at most the largest int);
// `end` is left past them. Nothing when there is no digit at `i`.
std::optional<int> read_number(QStringView text, qsizetype& i) {
    // The value is clamped at each step rather than checked at the end, so a long run such as
    // 99999999999 reads as the largest int without overflowing. The digits are still all consumed,
    // and i is left unmoved when there is no digit.
    if (i >= text.size() || digit_value(text[i]) < 0)
        return std::nullopt;
    long long n = 0;
    for (; i < text.size() && digit_value(text[i]) >= 0; ++i)
        n = std::min<long long>(n * 10 + digit_value(text[i]), std::numeric_limits<int>::max());
    return int(n);
}

struct FieldName {
    const char16_t* arabic;
    const char16_t* english;
    QueryField field;
};

// field_named returns the first row whose English name or folded Arabic name fits. bare_field
// looks only at the Meccan and Medinan rows, which take no range.
constexpr FieldName kFieldNames[] = {
    {u"سورة", u"surah", QueryField::Surah},
    {u"آية", u"verse", QueryField::Verse},
    {u"جزء", u"juz", QueryField::Juz},
    {u"حزب", u"hizb", QueryField::Hizb},
    {u"ربع", u"quarter", QueryField::Quarter},
    {u"منزل", u"manzil", QueryField::Manzil},
    {u"صفحة", u"page", QueryField::Page},
    {u"ركوع", u"ruku", QueryField::Ruku},
    {u"كلمات", u"words", QueryField::Words},
    {u"حروف", u"letters", QueryField::Letters},
    {u"نزول", u"revelation", QueryField::Revelation},
    {u"مكية", u"meccan", QueryField::Meccan},
    {u"مدنية", u"medinan", QueryField::Medinan},
};

// The field `name` names: an Arabic name as written or folded, an English
// one in any case.
std::optional<QueryField> field_named(QStringView name) {
    // The query's name is folded once, and each Arabic name is folded for the comparison. When the
    // name folds to nothing, only the English comparison can succeed.
    const QString folded = modern_fold(name);
    for (const FieldName& f : kFieldNames) {
        const QStringView english(f.english);
        if (name.compare(english, Qt::CaseInsensitive) == 0 ||
            (!folded.isEmpty() && folded == modern_fold(QStringView(f.arabic))))
            return f.field;
    }
    return std::nullopt;
}

// The bare words that are fields: exactly as listed.
std::optional<QueryField> bare_field(QStringView word) {
    // Unlike field_named, the Arabic name must match as written, unfolded. Any other word falls
    // through to being a word pattern.
    for (const FieldName& f : kFieldNames) {
        if (f.field != QueryField::Meccan && f.field != QueryField::Medinan)
            continue;
        if (word == QStringView(f.arabic) ||
            word.compare(QStringView(f.english), Qt::CaseInsensitive) == 0)
            return f.field;
    }
    return std::nullopt;
}

// index is the 0-based place of the token's first character, used for error positions. term is
// filled only for Term, and distance only for Near.
struct Token {
    enum class Kind { Term, Open, Close, Or, Not, Near, End };
    Kind kind;
    qsizetype index;  // its first character, from 0
    QueryNode term;   // Term
    int distance = 0; // Near
};

class Lexer {
public:
    explicit Lexer(QStringView text) : s_(text) {}

    // Each branch moves i past what it read. The word-run case always reads at least one
    // character, since every delimiter is handled by the switch and spaces are skipped. The final
    // End token lets the parser peek without a bounds check, and it is never taken.
    std::vector<Token> tokens() {
        std::vector<Token> out;
        qsizetype i = 0;
        while (i < s_.size()) {
            const QChar c = s_[i];
            if (is_space(c)) {
                ++i;
                continue;
            }
            switch (c.unicode()) {
            case u'(':
                out.push_back({Token::Kind::Open, i, {}});
                ++i;
                continue;
            case u')':
                out.push_back({Token::Kind::Close, i, {}});
                ++i;
                continue;
            case u'|':
                out.push_back({Token::Kind::Or, i, {}});
                ++i;
                continue;
            case u'!':
                out.push_back({Token::Kind::Not, i, {}});
                ++i;
                continue;
            case u'~':
                out.push_back(near(i));
                continue;
            case u'"':
                out.push_back(phrase(i, i, false));
                continue;
            case u'/':
                out.push_back(regex(i));
                continue;
            case u'^':
                // A caret starts a phrase only when a quote follows at once. Otherwise it falls
                // through into the word run, where word_run strips it as an anchor.
                if (i + 1 < s_.size() && s_[i + 1] == u'"') {
                    out.push_back(phrase(i, i + 1, true));
                    continue;
                }
                break;
            default:
                break;
            }
            qsizetype end = i;
            while (end < s_.size() && !is_space(s_[end]) && !is_delimiter(s_[end]))
                ++end;
            out.push_back(word_run(i, end));
            i = end;
        }
        out.push_back({Token::Kind::End, s_.size(), {}});
        return out;
    }

private:
    // `~N`, i at the tilde; i is left past the digits.
    Token near(qsizetype& i) {
        // A tilde with no digit right after it fails at the tilde, and a distance out of range
        // fails at the digits. So "~5" gives distance 5, while "~0" and "~100" are rejected.
        const qsizetype at = i;
        qsizetype j = i + 1;
        const std::optional<int> n = read_number(s_, j);
        if (!n)
            fail(at, QStringLiteral("علامة ~ بلا عدد"));
        if (*n < 1 || *n > 99)
            fail(at + 1, QStringLiteral("العدد بعد ~ من 1 إلى 99"));
        i = j;
        Token t{Token::Kind::Near, at, {}};
        t.distance = *n;
        return t;
    }

    // A phrase that begins at i (its ^ when anchored, else its opening
    // quote) and opens at `quote`; i is left past it and its $.
    Token phrase(qsizetype& i, qsizetype quote, bool atStart) {
        // The phrase ends at the next quote, since there is no escaping. Words are split on white
        // space only, so |, ( or ! inside quotes reach pattern(), which rejects them as stray. A ^
        // is allowed only right after [, where it negates a bracket set.
        const qsizetype close = s_.indexOf(u'"', quote + 1);
        if (close < 0)
            fail(quote, QStringLiteral("علامة تنصيص غير مغلقة"));
        QueryNode node;
        node.kind = QueryNode::Kind::Words;
        node.position = int(i) + 1;
        node.quoted = true;
        node.atStart = atStart;
        qsizetype k = quote + 1;
        while (k < close) {
            if (is_space(s_[k])) {
                ++k;
                continue;
            }
            qsizetype end = k;
            while (end < close && !is_space(s_[end]))
                ++end;
            for (qsizetype m = k; m < end; ++m) {
                if (s_[m] == u'^' && !(m > k && s_[m - 1] == u'['))
                    fail(m, QStringLiteral("علامة ^ تأتي قبل علامة التنصيص لا داخلها"));
                if (s_[m] == u'$')
                    fail(m, QStringLiteral("علامة $ تأتي بعد علامة التنصيص لا داخلها"));
            }
            node.words.push_back(pattern(k, end));
            k = end;
        }
        if (node.words.empty())
            fail(quote, QStringLiteral("عبارة فارغة"));
        i = close + 1;
        // A $ immediately after the closing quote anchors the phrase to the verse end. The token's
        // index comes back from position, so it points at the ^ of an anchored phrase.
        if (i < s_.size() && s_[i] == u'$') {
            node.atEnd = true;
            ++i;
        }
        Token t{Token::Kind::Term, node.position - 1, {}};
        t.term = std::move(node);
        return t;
    }

    // A regular expression whose opening slash is at i; i is left past its
    // closing slash.
    Token regex(qsizetype& i) {
        const qsizetype open = i;
        qsizetype k = open + 1;
        // A backslash skips the next character, so "\/" does not close the expression. The jump of
        // two may pass the end, which the next check reports as an unclosed expression.
        while (k < s_.size() && s_[k] != u'/')
            k += s_[k] == u'\\' ? 2 : 1;
        if (k >= s_.size())
            fail(open, QStringLiteral("تعبير نمطي غير مغلق"));
        if (k == open + 1)
            fail(open, QStringLiteral("تعبير نمطي فارغ"));
        QueryNode node;
        node.kind = QueryNode::Kind::Regex;
        node.position = int(open) + 1;
        node.regex = QRegularExpression(s_.sliced(open + 1, k - open - 1).toString(),
                                        QRegularExpression::UseUnicodePropertiesOption);
        if (!node.regex.isValid()) {
            // The library's offset is clamped to the pattern's own characters. For a
            // three-character pattern it becomes 0 to 2, and the error position then lands between
            // the slashes.
            const qsizetype offset =
                std::clamp<qsizetype>(node.regex.patternErrorOffset(), 0, k - open - 2);
            fail(open + 1 + offset, QStringLiteral("تعبير نمطي غير صالح"));
        }
        node.regex.optimize();
        i = k + 1;
        Token t{Token::Kind::Term, open, {}};
        t.term = std::move(node);
        return t;
    }

    // The characters from `begin` to `end`, none a delimiter or white space:
    // a field or a word pattern.
    Token word_run(qsizetype begin, qsizetype end) {
        // Any colon in the run makes it a field. Otherwise one of the two bare field names is
        // tried before the run is read as a word.
        const QStringView run = s_.sliced(begin, end - begin);
        Token t{Token::Kind::Term, begin, {}};
        t.term.position = int(begin) + 1;
        const qsizetype colon = run.indexOf(u':');
        if (colon >= 0) {
            t.term = field(begin, begin + colon, end);
            return t;
        }
        if (const std::optional<QueryField> f = bare_field(run)) {
            t.term.kind = QueryNode::Kind::Field;
            t.term.field = *f;
            return t;
        }
        QueryNode& node = t.term;
        node.kind = QueryNode::Kind::Words;
        qsizetype first = begin;
        qsizetype last = end;
        if (s_[first] == u'^') {
            node.atStart = true;
            ++first;
        }
        if (last > first && s_[last - 1] == u'$') {
            node.atEnd = true;
            --last;
        }
        // "^" alone, "$" alone and "^$" all leave nothing between the anchors. Checking atStart
        // first gives "^$" the caret's message.
        if (first == last) {
            if (node.atStart)
                fail(begin, QStringLiteral("علامة ^ بلا كلمة بعدها"));
            fail(begin, QStringLiteral("علامة $ بلا كلمة قبلها"));
        }
        node.words.push_back(pattern(first, last));
        return t;
    }

    // `name:range`, the colon at `colon`.
    QueryNode field(qsizetype begin, qsizetype colon, qsizetype end) {
        // A run starting with a colon, such as ":5", reports the colon as a stray character.
        if (colon == begin)
            stray(s_, colon);
        const QStringView name = s_.sliced(begin, colon - begin);
        const std::optional<QueryField> f = field_named(name);
        if (!f)
            fail(begin, QStringLiteral("حقل غير معروف «") + name.toString() + QStringLiteral("»"));
        if (*f == QueryField::Meccan || *f == QueryField::Medinan)
            fail(begin,
                 QStringLiteral("الحقل «") + name.toString() + QStringLiteral("» لا يأخذ مدى"));
        QueryNode node;
        node.kind = QueryNode::Kind::Field;
        node.position = int(begin) + 1;
        node.field = *f;
        // N, N..M, ..M or N..
        const QString bad = QStringLiteral("مدى غير صالح");
        // "surah:2" gives 2..2, "surah:..5" gives 0..5 and "surah:2.." gives 2 up to the largest
        // int. "surah:.." has neither number and fails. Dots need two characters before end, so
        // "surah:2." keeps high equal to low and then fails on the leftover dot.
        qsizetype k = colon + 1;
        if (k == end)
            fail(colon, bad);
        const std::optional<int> low = read_number(s_, k);
        const bool dots = k + 1 < end && s_[k] == u'.' && s_[k + 1] == u'.';
        if (dots)
            k += 2;
        const std::optional<int> high = dots ? read_number(s_, k) : low;
        if (!low && !high)
            fail(colon + 1, bad);
        if (k < end)
            fail(k, bad);
        node.low = low.value_or(0);
        node.high = high.value_or(std::numeric_limits<int>::max());
        if (node.low > node.high)
            fail(colon + 1, QStringLiteral("بداية المدى أكبر من نهايته"));
        return node;
    }

    // The word pattern from `begin` to `end` (at least one character, no
    // white space, no anchor left at either end).
    WordPattern pattern(qsizetype begin, qsizetype end) {
        // substance stays false for a run made only of kept marks or format characters, and such a
        // run is rejected at its first character.
        WordPattern w;
        w.position = int(begin) + 1;
        w.text = s_.sliced(begin, end - begin).toString();
        bool substance = false; // a letter or a sign
        for (qsizetype k = begin; k < end; ++k) {
            const QChar c = s_[k];
            PatternPart part;
            switch (c.unicode()) {
            case u'?':
            case u'؟':
                part.kind = PatternPart::Kind::OneLetter;
                break;
            case u'*':
                part.kind = PatternPart::Kind::AnyLetters;
                // A second * in a row is dropped. This keeps the rule pattern_matches relies on,
                // that no two AnyLetters parts stand side by side.
                if (!w.parts.empty() && w.parts.back().kind == PatternPart::Kind::AnyLetters) {
                    substance = true;
                    continue;
                }
                break;
            case u'[': {
                // The closing bracket is searched only up to end, so a ] in a later word cannot
                // close this set.
                const qsizetype close = s_.sliced(0, end).indexOf(u']', k + 1);
                if (close < 0)
                    fail(k, QStringLiteral("قوس معقوف غير مغلق"));
                qsizetype m = k + 1;
                part.kind = PatternPart::Kind::OneOf;
                if (m < close && s_[m] == u'^') {
                    part.kind = PatternPart::Kind::NoneOf;
                    ++m;
                }
                if (m == close)
                    fail(k, QStringLiteral("قوسان معقوفان فارغان"));
                for (; m < close; ++m) {
                    if (!is_letter(s_[m]))
                        stray(s_, m);
                    part.letters += s_[m];
                }
                k = close;
                break;
            }
            // Anchors at either end were already stripped by word_run or rejected by phrase, so
            // any ^ or $ reaching here is inside the word.
            case u'^':
                fail(k, QStringLiteral("علامة ^ لا تأتي إلا أول الكلمة أو قبل علامة التنصيص"));
            case u'$':
                fail(k, QStringLiteral("علامة $ لا تأتي إلا آخر الكلمة أو بعد علامة التنصيص"));
            default:
                if (is_letter(c)) {
                    part.character = c;
                    break;
                }
                if (is_kept_in_word(c)) {
                    part.character = c;
                    w.parts.push_back(part);
                    continue;
                }
                stray(s_, k);
            }
            substance = true;
            w.parts.push_back(std::move(part));
        }
        if (!substance)
            stray(s_, begin);
        return w;
    }

    QStringView s_;
};

// The descent over the tokens.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

    // any stops only at a token that cannot continue the query, and near rejects a second ~. So
    // what is left is either the End token or an unmatched closing parenthesis.
    QueryNode query() {
        QueryNode root = any(nullptr);
        if (peek().kind == Token::Kind::Close)
            fail(peek().index, QStringLiteral("قوس إغلاق بلا قوس فتح"));
        return root;
    }

private:
    // next_ never moves past the End token, because taking a term there goes through missing(),
    // which throws.
    const Token& peek() const { return t_[next_]; }
    Token& take() { return t_[next_++]; }

    // Juxtaposition means And: a term, an opening parenthesis or a ! right after a term starts
    // another conjunct.
    static bool starts_term(Token::Kind k) {
        return k == Token::Kind::Term || k == Token::Kind::Open || k == Token::Kind::Not;
    }

    // A | B | ...; `after` is the token that asks for it (nothing at the
    // start, or an opening parenthesis).
    QueryNode any(const Token* after) {
        // "a b | c" reads as Or(And(a, b), c). bar stays valid, since t_ is never resized during
        // the descent.
        std::vector<QueryNode> parts;
        parts.push_back(all(after));
        while (peek().kind == Token::Kind::Or) {
            const Token& bar = take();
            parts.push_back(all(&bar));
        }
        return gather(QueryNode::Kind::Or, std::move(parts));
    }

    // A B ...
    QueryNode all(const Token* after) {
        std::vector<QueryNode> parts;
        parts.push_back(near(after));
        while (starts_term(peek().kind))
            parts.push_back(near(nullptr));
        return gather(QueryNode::Kind::And, std::move(parts));
    }

    // A single part is returned as it stands, so no And or Or node ever has just one child. A
    // group takes the position of its first part.
    static QueryNode gather(QueryNode::Kind kind, std::vector<QueryNode> parts) {
        if (parts.size() == 1)
            return std::move(parts.front());
        QueryNode node;
        node.kind = kind;
        node.position = parts.front().position;
        node.children = std::move(parts);
        return node;
    }

    // A ~N B
    QueryNode near(const Token* after) {
        // Both sides must be Words nodes. A parenthesised single word still counts, but "!a ~2 b"
        // and "(a b) ~2 c" fail, and so does a chain "a ~1 b ~2 c" at its second tilde.
        // side->position - 1 turns the position back into the index fail expects.
        QueryNode left = unary(after);
        if (peek().kind != Token::Kind::Near)
            return left;
        const Token& tilde = take();
        QueryNode right = unary(&tilde);
        for (const QueryNode* side : {&left, &right})
            if (side->kind != QueryNode::Kind::Words)
                fail(side->position - 1, QStringLiteral("لا يكون طرف ~ إلا كلمة أو عبارة"));
        if (peek().kind == Token::Kind::Near)
            fail(peek().index, QStringLiteral("لا يكون طرف ~ إلا كلمة أو عبارة"));
        QueryNode node;
        node.kind = QueryNode::Kind::Near;
        node.position = left.position;
        node.distance = tilde.distance;
        node.children.push_back(std::move(left));
        node.children.push_back(std::move(right));
        return node;
    }

    // !A
    QueryNode unary(const Token* after) {
        // Each ! adds one level through Deeper, so a long run of !!! reaches kMaxQueryDepth
        // instead of recursing without bound.
        if (peek().kind != Token::Kind::Not)
            return primary(after);
        const Token& bang = take();
        Deeper deeper(*this, bang.index);
        QueryNode node;
        node.kind = QueryNode::Kind::Not;
        node.position = int(bang.index) + 1;
        node.children.push_back(unary(&bang));
        return node;
    }

    // A term or (...); `after` is the token that asks for it.
    QueryNode primary(const Token* after) {
        // The token is reached mutably so its term can be moved out. Each Term token is taken
        // exactly once.
        Token& t = peek_mutable();
        switch (t.kind) {
        case Token::Kind::Term:
            ++next_;
            return std::move(t.term);
        case Token::Kind::Open: {
            const Token& open = take();
            Deeper deeper(*this, open.index);
            if (peek().kind == Token::Kind::Close)
                fail(open.index, QStringLiteral("قوسان فارغان"));
            QueryNode inner = any(&open);
            if (peek().kind != Token::Kind::Close)
                fail(open.index, QStringLiteral("قوس غير مغلق"));
            ++next_;
            // A parenthesised group is reported at its opening parenthesis rather than at its
            // first term.
            inner.position = int(open.index) + 1;
            return inner;
        }
        default:
            missing(after, t);
        }
    }

    // No term where one is asked for: `found` stands there instead.
    [[noreturn]] static void missing(const Token* after, const Token& found) {
        // A | or ~ standing where a term should be is blamed on itself, before its context is
        // looked at. So "a | | b" reports the second bar.
        if (found.kind == Token::Kind::Or)
            fail(found.index, QStringLiteral("علامة | بلا طرف قبلها"));
        if (found.kind == Token::Kind::Near)
            fail(found.index, QStringLiteral("علامة ~ بلا طرف قبلها"));
        if (!after) {
            // At the start or after a term: only a closing parenthesis or
            // the end can stand here, and the end only in an empty query.
            if (found.kind == Token::Kind::Close)
                fail(found.index, QStringLiteral("قوس إغلاق بلا قوس فتح"));
            fail(0, QStringLiteral("الاستعلام فارغ"));
        }
        if (after->kind == Token::Kind::Open) {
            // Only the end: a closing parenthesis was taken as an empty pair.
            fail(after->index, QStringLiteral("قوس غير مغلق"));
        }
        // An operator with only the end after it, such as "a |", is reported at the operator.
        if (found.kind == Token::Kind::End)
            fail(after->index, QStringLiteral("عامل في آخر الاستعلام"));
        // What is left is a closing parenthesis after an operator, as in "(a |)", and the message
        // names that operator.
        const QString op = after->kind == Token::Kind::Or     ? QStringLiteral("|")
                           : after->kind == Token::Kind::Near ? QStringLiteral("~")
                                                              : QStringLiteral("!");
        fail(after->index, QStringLiteral("علامة ") + op + QStringLiteral(" بلا طرف بعدها"));
    }

    Token& peek_mutable() { return t_[next_]; }

    // One level of nesting more for as long as it lives.
    struct Deeper {
        // depth_ counts only the parentheses and ! signs open on the current path, so "((a)) (b)"
        // reaches 2, not 3.
        Deeper(Parser& p, qsizetype index) : p_(p) {
            if (++p_.depth_ > kMaxQueryDepth)
                fail(index, QStringLiteral("أقواس أو علامات ! متداخلة أكثر من ") +
                                QString::number(kMaxQueryDepth));
        }
        ~Deeper() { --p_.depth_; }
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;
        Parser& p_;
    };

    std::vector<Token> t_;
    size_t next_ = 0;
    int depth_ = 0;
};

} // namespace

// The whole text is tokenised before the descent starts, so a lexing fault anywhere is reported
// ahead of any grammar fault. On failure, root stays unset and error holds the first fault found.
ParsedQuery parse_query(QStringView text) {
    ParsedQuery parsed;
    try {
        parsed.root = Parser(Lexer(text).tokens()).query();
    } catch (const Failure& f) {
        parsed.error = f.error;
    }
    return parsed;
}

} // namespace tallyra
