// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a table of the corpus's data files as C++ source, after checking the
// file whole: the build stops on a file that is not what the program counts
// on, with the line and what is wrong with it.
//
//   make_corpus_tables divisions INPUT OUTPUT       (data/divisions.tsv)
//   make_corpus_tables surah-facts INPUT OUTPUT     (data/surah-facts.tsv)
//   make_corpus_tables modern-spelling INPUT OUTPUT (data/modern-spelling.tsv)
//
// The tables are declared in corpus/division_tables.h and
// corpus/modern_spelling_table.h.
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

QString g_input; // the file read, for the messages

[[noreturn]] void fail(int line, const QString& what) {
    std::fprintf(stderr, "%s:%d: %s\n", g_input.toLocal8Bit().constData(), line,
                 what.toUtf8().constData());
    std::exit(1);
}

// The lines of the file after its header, which must be `header`; the file
// ends with one line feed.
QStringList data_lines(const QString& header) {
    QFile in(g_input);
    if (!in.open(QIODevice::ReadOnly))
        fail(0, QStringLiteral("cannot be read"));
    const QString text = QString::fromUtf8(in.readAll());
    if (!text.endsWith(u'\n'))
        fail(0, QStringLiteral("does not end with a line feed"));
    QStringList lines = text.split(u'\n');
    lines.removeLast();
    if (lines.isEmpty() || lines.first() != header)
        fail(1, QStringLiteral("the header is not «%1»").arg(header));
    lines.removeFirst();
    return lines;
}

// The fields of line `number`, of which there must be `count`.
QStringList fields(const QString& line, int number, int count) {
    const QStringList f = line.split(u'\t');
    if (f.size() != count)
        fail(number, QStringLiteral("%1 fields instead of %2").arg(f.size()).arg(count));
    return f;
}

// Field `name` of line `number` as a decimal number from `low` to `high`.
int number_in(const QString& field, int number, const char* name, int low, int high) {
    bool ok = false;
    const int value = field.toInt(&ok);
    if (!ok || value < low || value > high || field != QString::number(value))
        fail(number, QStringLiteral("%1 «%2» is not a number from %3 to %4")
                         .arg(QString::fromLatin1(name), field)
                         .arg(low)
                         .arg(high));
    return value;
}

// Writes the source made, once the whole file has passed its checks.
int write_output(const char* path, const QString& source) {
    QFile out(QString::fromLocal8Bit(path));
    if (!out.open(QIODevice::WriteOnly) || out.write(source.toUtf8()) < 0 || !out.flush()) {
        std::fprintf(stderr, "make_corpus_tables: cannot write %s\n", path);
        return 1;
    }
    return 0;
}

// The divisions of the 6236 verses. Every division runs from 1 to its count
// in mushaf order: from one verse to the next it stays or goes up by one, and
// a juz is two hizbs, a hizb four quarters.
int divisions(const char* output) {
    constexpr int kVerses = 6236;
    const QStringList lines =
        data_lines(QStringLiteral("verse\tjuz\thizb\tquarter\tmanzil\tpage\truku\tsajda"));
    if (lines.size() != kVerses)
        fail(int(lines.size()) + 1,
             QStringLiteral("%1 verse lines instead of %2").arg(lines.size()).arg(kVerses));
    const char* names[] = {"juz", "hizb", "quarter", "manzil", "page", "ruku"};
    const int counts[] = {30, 60, 240, 7, 604, 556};
    int previous[6] = {};
    int prostrations = 0;
    QString source = QStringLiteral(
        "// Made by make_corpus_tables from data/divisions.tsv as the program builds.\n"
        "#include \"corpus/division_tables.h\"\n\n"
        "namespace tallyra {\n\n"
        "const VerseDivisionsRow kVerseDivisions[kDivisionVerses] = {\n");
    for (int i = 0; i < kVerses; ++i) {
        const int number = i + 2;
        const QStringList f = fields(lines[i], number, 8);
        number_in(f[0], number, "verse", i + 1, i + 1);
        int value[6];
        for (int d = 0; d < 6; ++d) {
            value[d] = number_in(f[d + 1], number, names[d], 1, counts[d]);
            if (value[d] != previous[d] && value[d] != previous[d] + 1)
                fail(number, QStringLiteral("%1 goes from %2 to %3")
                                 .arg(QString::fromLatin1(names[d]))
                                 .arg(previous[d])
                                 .arg(value[d]));
            previous[d] = value[d];
        }
        if (value[1] != (value[2] + 3) / 4 || value[0] != (value[1] + 1) / 2)
            fail(number, QStringLiteral("the quarter, hizb and juz do not agree"));
        const int sajda = number_in(f[7], number, "sajda", 0, 1);
        prostrations += sajda;
        source +=
            QString::asprintf("    {%d, %d, %d, %d, %d, %d, %s},\n", value[0], value[1], value[2],
                              value[3], value[4], value[5], sajda ? "true" : "false");
    }
    for (int d = 0; d < 6; ++d)
        if (previous[d] != counts[d])
            fail(kVerses + 1, QStringLiteral("%1 ends at %2 instead of %3")
                                  .arg(QString::fromLatin1(names[d]))
                                  .arg(previous[d])
                                  .arg(counts[d]));
    if (prostrations != 15)
        fail(kVerses + 1,
             QStringLiteral("%1 verses of prostration instead of 15").arg(prostrations));
    return write_output(output, source + QStringLiteral("};\n\n} // namespace tallyra\n"));
}

// The facts of the 114 surahs: each starts where the one before ends, the
// verses make 6236, the orders of revelation are 1 to 114 once each, and the
// ruku counts make 556.
int surah_facts(const char* output) {
    constexpr int kSurahs = 114;
    const QStringList lines = data_lines(
        QStringLiteral("surah\tfirst_verse\tverses\trevelation_order\truku_count\tmeccan"));
    if (lines.size() != kSurahs)
        fail(int(lines.size()) + 1,
             QStringLiteral("%1 surah lines instead of %2").arg(lines.size()).arg(kSurahs));
    std::set<int> orders;
    int next = 1, ruku = 0;
    QString source = QStringLiteral(
        "// Made by make_corpus_tables from data/surah-facts.tsv as the program builds.\n"
        "#include \"corpus/division_tables.h\"\n\n"
        "namespace tallyra {\n\n"
        "const SurahFactsRow kSurahFacts[kFactsSurahs] = {\n");
    for (int k = 1; k <= kSurahs; ++k) {
        const int number = k + 1;
        const QStringList f = fields(lines[k - 1], number, 6);
        number_in(f[0], number, "surah", k, k);
        const int first = number_in(f[1], number, "first_verse", next, next);
        const int verses = number_in(f[2], number, "verses", 1, 6237 - first);
        const int order = number_in(f[3], number, "revelation_order", 1, kSurahs);
        if (!orders.insert(order).second)
            fail(number, QStringLiteral("revelation_order %1 is given twice").arg(order));
        const int count = number_in(f[4], number, "ruku_count", 1, 556);
        const int meccan = number_in(f[5], number, "meccan", 0, 1);
        next = first + verses;
        ruku += count;
        source += QString::asprintf("    {%d, %d, %d, %d, %s},\n", first, verses, order, count,
                                    meccan ? "true" : "false");
    }
    if (next != 6237)
        fail(kSurahs + 1,
             QStringLiteral("the surahs hold %1 verses instead of 6236").arg(next - 1));
    if (ruku != 556)
        fail(kSurahs + 1, QStringLiteral("the ruku counts make %1 instead of 556").arg(ruku));
    return write_output(output, source + QStringLiteral("};\n\n} // namespace tallyra\n"));
}

// True when `text` is words of the 28 letters between single spaces, at most
// `maxWords` of them (0: any number).
bool letter_words(const QString& text, int maxWords) {
    if (text.isEmpty() || text.startsWith(u' ') || text.endsWith(u' ') ||
        text.contains(QStringLiteral("  ")))
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool letter = (u >= 0x0627 && u <= 0x063A && u != 0x0629) ||
                            (u >= 0x0641 && u <= 0x064A && u != 0x0649);
        if (!letter && u != u' ')
            return false;
    }
    return maxWords == 0 || text.count(u' ') < maxWords;
}

// The first-script spellings of modern words: each modern word (or two) on
// consecutive lines, the most frequent spelling first. Written sorted by the
// modern words, code unit by code unit, each word's lines in the file's order,
// so that a word is found by a binary search.
int modern_spelling(const char* output) {
    const QStringList lines =
        data_lines(QStringLiteral("modern\tmerged_waw\tseparated_waw\toccurrences"));
    if (lines.isEmpty())
        fail(2, QStringLiteral("no spellings"));
    struct Row {
        QString modern, merged, separated;
        int occurrences;
    };
    QList<Row> rows;
    std::set<QString> ended; // modern words whose lines are behind
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 2;
        const QStringList f = fields(lines[i], number, 4);
        if (!letter_words(f[0], 2))
            fail(number,
                 QStringLiteral("modern «%1» is not one or two words of the 28 letters").arg(f[0]));
        for (int c : {1, 2})
            if (!letter_words(f[c], 0))
                fail(number, QStringLiteral("«%1» is not words of the 28 letters").arg(f[c]));
        const int occurrences = number_in(f[3], number, "occurrences", 1, 1000000);
        if (!rows.isEmpty() && rows.last().modern != f[0]) {
            ended.insert(rows.last().modern);
            if (ended.count(f[0]))
                fail(number, QStringLiteral("the lines of «%1» are not together").arg(f[0]));
        } else if (!rows.isEmpty() && rows.last().occurrences < occurrences) {
            fail(number,
                 QStringLiteral("the spellings of «%1» are not the most frequent first").arg(f[0]));
        }
        rows.append({f[0], f[1], f[2], occurrences});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.modern < b.modern; });

    QString source = QStringLiteral(
        "// Made by make_corpus_tables from data/modern-spelling.tsv as the program builds.\n"
        "#include \"corpus/modern_spelling_table.h\"\n\n"
        "namespace tallyra {\n\n"
        "const ModernSpellingRow kModernSpellingRows[] = {\n");
    for (const Row& r : rows)
        source += QStringLiteral("    {u\"%1\", u\"%2\", u\"%3\", %4},\n")
                      .arg(r.modern, r.merged, r.separated)
                      .arg(r.occurrences);
    source += QStringLiteral("};\n\nconst int kModernSpellingRowCount = %1;\n\n"
                             "} // namespace tallyra\n")
                  .arg(rows.size());
    return write_output(output, source);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(
            stderr,
            "usage: make_corpus_tables divisions|surah-facts|modern-spelling INPUT OUTPUT\n");
        return 2;
    }
    g_input = QString::fromLocal8Bit(argv[2]);
    const QString kind = QString::fromLocal8Bit(argv[1]);
    if (kind == QStringLiteral("divisions"))
        return divisions(argv[3]);
    if (kind == QStringLiteral("surah-facts"))
        return surah_facts(argv[3]);
    if (kind == QStringLiteral("modern-spelling"))
        return modern_spelling(argv[3]);
    std::fprintf(stderr, "make_corpus_tables: unknown table %s\n", argv[1]);
    return 2;
}
