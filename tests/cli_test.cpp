// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line front end: its output, its command chains and its refusals.
#include "app/cli.h"
#include "shell/registry.h"
#include "table/session.h"

#include "cli_json_check.h"
#include "failing_disk.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <csignal>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The spawned child in run_into_closed_pipe receives this environment through posix_spawn.
extern char** environ;

using namespace tallyra;

namespace {

// One run's status, standard output split into lines, and standard error.
struct CliRun {
    int status;
    QStringList out; // lines of standard output
    QString err;
};

CliRun run(const QStringList& args) {
    const CliOutput r = run_cli_captured(args);
    QStringList lines = r.out.split(u'\n');
    // Output that ends with a newline leaves an empty last piece after the split. Dropping it
    // gives one entry per printed line, and an empty output gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return {r.status, lines, r.err};
}

// Runs the command line as given and, with --format json, once more (see
// cli_json_check.h).
CliRun cli(const QStringList& args) {
    // Each line gets its newline back, which rebuilds the exact text for output whose lines all
    // end with one. That text is what the JSON run is compared with.
    const CliRun text = run(args);
    QString out;
    for (const QString& line : text.out)
        out += line + u'\n';
    expect_json_run_matches(args, text.status, out, text.err);
    return text;
}

// The summary line of the full verse table, printed first by runs that end on that table.
const QString kStartSummary =
    q(u"عدد الآيات 6236     مجموع الكلمات 86968      مجموع الحروف 322604");

} // namespace

TEST(Cli, NoCommandPrintsTheStartUpTable) {
    const CliRun r = cli({});
    EXPECT_EQ(r.status, 0);
    // One summary line, then the header and 6236 verse rows.
    ASSERT_EQ(r.out.size(), 1 + 6237);
    EXPECT_EQ(r.out[0], kStartSummary);
    EXPECT_EQ(r.out[1], q(u"index\tالترتيب\tإسم السورة\tرقم الآية\tنص الآية الكريمة\tعدد "
                          u"الكلمات\tعدد الحروف\tالتكرار"));
    EXPECT_EQ(r.out[2], q(u"1\t1\t001-الفاتحة\t1\tبسم الله الرحمن الرحيم\t4\t19\t0"));
    EXPECT_TRUE(r.err.isEmpty());
}

TEST(Cli, ChainedCommandsRunInOrderOnOneSession) {
    // "+" separates commands, which run in order against the same session.
    const CliRun r = cli({q(u"waw"), q(u"+"), q(u"surahs")});
    EXPECT_EQ(r.status, 0);
    // The surah table prints an empty summary line, its header and 114 rows.
    ASSERT_EQ(r.out.size(), 1 + 115);
    EXPECT_EQ(r.out[0], QString());
    EXPECT_EQ(r.out[2], q(u"1\t001\tالفاتحة\t007\t0029\t00139\t0"));
    EXPECT_EQ(r.out[115], q(u"114\t114\tالناس\t006\t0020\t00080\t0"));

    const CliRun back = cli({q(u"waw"), q(u"+"), q(u"surahs"), q(u"+"), q(u"verses")});
    EXPECT_EQ(back.status, 0);
    // The word total is no longer the start-up one, so waw's effect on the session survives the
    // trip through the surah table.
    EXPECT_EQ(back.out[0], q(u"عدد الآيات 6236     مجموع الكلمات 77433      مجموع الحروف 322604"));
    EXPECT_EQ(back.out[6], q(u"5\t5\t001-الفاتحة\t5\tاياك نعبد واياك نستعين\t4\t19\t0"));
}

TEST(Cli, LettersPrintsTheLetterList) {
    const CliRun census = cli({q(u"--letters"), q(u"census")});
    EXPECT_EQ(census.status, 0);
    // The letter output is the summary, four heading lines, a line of dashes, then one line per
    // letter.
    ASSERT_EQ(census.out.size(), 1 + 4 + 1 + 28);
    EXPECT_EQ(census.out[0], kStartSummary);
    EXPECT_EQ(census.out[1], q(u"عدد الآيات   6236"));
    EXPECT_EQ(census.out[4], q(u"الحروف الهجائية 28"));
    EXPECT_EQ(census.out[5], q(u"-------------------"));

    const CliRun start = cli({q(u"--letters")});
    EXPECT_EQ(start.out, QStringList({kStartSummary, q(u"بسم الله")}));
}

// Refusals and parse errors end with status 2 and print nothing on standard output. The checks
// include that --letters is accepted only first, that an empty argument is an unknown command, and
// that a very long word or one of whitespace is too.
TEST(Cli, RefusedAndUnknownCommandsExitWithStatus2) {
    struct Case {
        QStringList args;
        const char16_t* errorPart;
    };
    const Case cases[] = {
        // The verse table is already shown: its button is disabled.
        {{q(u"verses")}, u"verses: هذا الأمر غير متاح في الحالة الحالية"},
        {{q(u"surahs"), q(u"+"), q(u"surahs")}, u"surahs: هذا الأمر غير متاح"},
        {{q(u"frobnicate")}, u"unknown command \"frobnicate\""},
        {{q(u"waw"), q(u"extra")}, u"waw takes 0 input(s), 1 given"},
        {{q(u"+")}, u"a command is missing"},
        {{q(u"waw"), q(u"+")}, u"a command is missing"},
        {{QString()}, u"unknown command"},
        {{q(u"census"), q(u"--letters")}, u"census takes 0 input(s)"},
        {{q(u"--letters"), q(u"--letters")}, u"unknown command \"--letters\""},
        {{QString(5000, u'و'), q(u"+"), q(u"\t\r\n")}, u"unknown command"},
    };
    for (const Case& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 2) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(q(c.errorPart))) << r.err.toStdString();
    }
    // Checking for one known verb shows that the list of commands is printed.
    EXPECT_TRUE(cli({q(u"nope")}).err.contains(q(u"census")))
        << "an unknown command lists the commands";
}

// The built program is run as its own process, so the bytes it writes are decoded here as UTF-8
// and must equal the in-process strings.
TEST(Cli, ProgramWritesUtf8) {
    QProcess process;
    process.start(QStringLiteral(TALLYRA_CLI_PATH), {QStringLiteral("--letters"), q(u"census")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], kStartSummary);
    EXPECT_EQ(lines[1], q(u"عدد الآيات   6236"));

    process.start(QStringLiteral(TALLYRA_CLI_PATH), {q(u"بحث")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 2);
    // An unknown command that is Arabic is named, in quotes, in the UTF-8 error text.
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(q(u"\"بحث\"")));
}

TEST(Cli, OrderShowLettersAndGoTo) {
    const CliRun ordered = cli({q(u"order"), q(u"3")});
    EXPECT_EQ(ordered.status, 0);
    EXPECT_EQ(ordered.out[0], kStartSummary);
    // After order 3 the first data row is the verse with index 8, and its repeat count is printed
    // with three digits.
    EXPECT_EQ(ordered.out[2], q(u"8\t1\t002-البقرة\t1\tالم\t1\t3\t000"));

    const CliRun shown =
        cli({q(u"--letters"), q(u"letters-sorted"), q(u"off"), q(u"+"), q(u"show"), q(u"1")});
    EXPECT_EQ(shown.status, 0);
    // Row 1's letters, unsorted: the summary, two heading lines and ten letter lines.
    ASSERT_EQ(shown.out.size(), 1 + 2 + 10);
    EXPECT_EQ(shown.out[1], q(u"عدد الحروف 10"));
    EXPECT_EQ(shown.out[3], q(u"001 = ب"));
    EXPECT_EQ(shown.out[5], q(u"003 = م"));

    const CliRun reversed =
        cli({q(u"--letters"), q(u"show"), q(u"1"), q(u"+"), q(u"reverse-letters")});
    // reverse-letters turns the list around, so the numbering runs down to 001 on the last line.
    EXPECT_EQ(reversed.out[3], q(u"004 = ل"));
    EXPECT_EQ(reversed.out.last(), q(u"001 = ب"));

    // Verse 2:255 is row 262 of the full table.
    const CliRun went = cli({q(u"--letters"), q(u"goto"), q(u"2"), q(u"255")});
    EXPECT_EQ(went.status, 0);
    // goto 2 255 must print exactly what show 262 prints, the row of 2:255, and must differ from
    // row 1.
    EXPECT_EQ(went.out, cli({q(u"--letters"), q(u"show"), q(u"262")}).out);
    EXPECT_NE(went.out, shown.out);
    // The go-to button is disabled in the surah table.
    const CliRun surahTable = cli({q(u"surahs"), q(u"+"), q(u"goto"), q(u"1"), q(u"1")});
    EXPECT_EQ(surahTable.status, 2);
}

// A command that is allowed but given a bad input ends with status 1, not 2, and its error begins
// with the verb and a colon. These cases cover orders 5 and 6, rows 0 and 6237, Arabic-Indic
// digits, a non on/off value, and a surah, verse or number out of range.
TEST(Cli, BadInputsOfTheNewCommands) {
    const QStringList bad[] = {
        {q(u"order"), q(u"6")},
        {q(u"order"), q(u"5")},
        {q(u"order"), q(u"x")},
        {q(u"order"), q(u"-1")},
        {q(u"show"), q(u"0")},
        {q(u"show"), q(u"6237")},
        {q(u"show"), q(u"٣")},
        {q(u"letters-sorted"), q(u"yes")},
        {q(u"goto"), q(u"115"), q(u"1")},
        {q(u"goto"), q(u"1"), q(u"8")},
        {q(u"goto"), q(u"99999999999"), q(u"1")},
    };
    for (const QStringList& args : bad) {
        const CliRun r = cli(args);
        EXPECT_EQ(r.status, 1) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(args[0] + u':')) << r.err.toStdString();
    }
}

TEST(Cli, SearchAndStatisticsCommands) {
    struct Case {
        QStringList args;
        const char16_t* summary;
        int rows; // data rows printed
    };
    // A null summary skips the check of the first line, and rows of -1 skip the check of the line
    // count.
    const Case cases[] = {
        {{q(u"search"), q(u"الله")},
         u"عدد النتائج 2557    عدد الآيات 1746    مجموع الكلمات 39138    مجموع الحروف 143910",
         1746},
        {{q(u"exact"), q(u"on"), q(u"+"), q(u"search"), q(u"الله")},
         u"عدد النتائج 2395    عدد الآيات 1661    مجموع الكلمات 37383    مجموع الحروف 137336",
         1661},
        {{q(u"search"), q(u"الله"), q(u"+"), q(u"search-table"), q(u"الرحمن")}, nullptr, -1},
        {{q(u"word-at"), q(u"2")}, u"الكلمة رقم 2=2   هي كلمة  'الله'   موقعها  % 36.84211", 6236},
        {{q(u"letter-in-table"), q(u"20")},
         u"الحرف رقم 20 = 2.2.5   هو الحرف 'ا'   موقعه % 00.00620",
         6236},
        {{q(u"begins"), q(u"الم")},
         u"عدد الآيات 71    مجموع التكرارات 82    مجموع الكلمات 1302    مجموع الحروف 4661",
         71},
        {{q(u"begins-ends"), q(u"الم"), q(u"الم")}, nullptr, 6},
        {{q(u"words"), q(u"1")}, nullptr, 24},
        {{q(u"repeated-texts")},
         u"عدد الآيات 96    مجموع الكلمات 598    مجموع الحروف 2304    مجموع التكرار 276",
         96},
        {{q(u"identical")}, u"    عدد الآيات 1    مجموع الكلمات 4    مجموع الحروف 19", 1},
        {{q(u"surahs"), q(u"+"), q(u"surahs-begin"), q(u"بسم")},
         u"عدد السور 1   مجموع الآيات 7   مجموع الكلمات 31    مجموع الحروف 139    مجموع التكرار 1",
         1},
        {{q(u"surahs"), q(u"+"), q(u"surahs-begin-end"), q(u"بسم"), q(u"الضالين")}, nullptr, 1},
        {{q(u"nabra-verses")}, u"لا يوجد نتائج", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        ASSERT_GE(r.out.size(), 2);
        if (c.summary) {
            EXPECT_EQ(r.out[0], q(c.summary));
        }
        if (c.rows >= 0) {
            // Two lines come before the data rows: the summary and the header.
            EXPECT_EQ(r.out.size(), 2 + c.rows);
        }
    }

    // The table-only option reads the rows left by the search before it.
    const CliRun within = cli(
        {q(u"table-only"), q(u"on"), q(u"+"), q(u"search"), q(u"الم"), q(u"+"), q(u"distinct")});
    EXPECT_EQ(within.out[0], q(u"عدد الآيات 982    مجموع الكلمات 18777    مجموع الحروف 71273"));
    EXPECT_EQ(within.out.size(), 2 + 982);
    // The same search run alone prints 1009 rows, more than the 982 the chain prints.
    EXPECT_EQ(cli({q(u"search"), q(u"الم")}).out.size(), 2 + 1009);
    // The verses containing the shown one: verse 1 of the search for «الله».
    const CliRun containing = cli({q(u"search"), q(u"الله"), q(u"+"), q(u"containing")});
    EXPECT_EQ(containing.status, 0);
    EXPECT_EQ(containing.out[0],
              q(u"عدد النتائج 2    عدد الآيات 2    مجموع الكلمات 13    مجموع الحروف 52"));
}

TEST(Cli, RefusedSearchAndStatisticsInput) {
    struct Case {
        QStringList args;
        const char16_t* message;
        int status;
    };
    // The status tells the kinds apart: 1 for an input the command refuses, 2 for a command not
    // available in the session's state.
    const Case cases[] = {
        {{q(u"search"), QString()}, u"search: أكتب نصا للبحث عنه", 1},
        {{q(u"begins"), kSearchPlaceholder}, u"begins: أكتب المُراد البحث عنه في مربع البحث", 1},
        {{q(u"words"), q(u"x")}, u"words: أكتب عدد كلمات الآية في مربع البحث", 1},
        {{q(u"letters"), q(u"١٢")}, u"letters: هناك خطأ في كتابة الرقم", 1},
        {{q(u"word-at"), q(u"5")}, u"word-at: قد تجاوزت عدد الكلمات الموجودة في النص", 1},
        {{q(u"letter-at"), q(u"99999999999")}, u"letter-at: هناك خطأ في كتابة الرقم", 1},
        {{q(u"begins-ends"), q(u"الم"), QString()}, u"begins-ends: أكتب البداية والنهاية", 1},
        {{q(u"search"), q(u"xyz"), q(u"+"), q(u"search-table"), q(u"الله")},
         u"search-table: لا يوجد آيات لتبحث فيها",
         1},
        {{q(u"exact"), q(u"maybe")}, u"exact: exact takes on or off", 1},
        // The surah statistics need the surah table; the lookups a text.
        {{q(u"surahs-begin"), q(u"الم")}, u"surahs-begin: هذا الأمر غير متاح", 2},
        {{q(u"search"), q(u"xyz"), q(u"+"), q(u"word-at"), q(u"1")},
         u"word-at: هذا الأمر غير متاح",
         2},
        {{q(u"surahs"), q(u"+"), q(u"word-in-table"), q(u"1")},
         u"word-in-table: هذا الأمر غير متاح",
         2},
        {{q(u"surahs"), q(u"+"), q(u"distinct")}, u"distinct: هذا الأمر غير متاح", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(q(c.message))) << r.err.toStdString();
    }
}

// Runs the built program through the shell, which gives what QProcess cannot:
// bytes that are not UTF-8 and a standard output that is full or closed.
struct ShellRun {
    // The output is kept as bytes so that non-UTF-8 output could be compared as written.
    int status;
    QByteArray out;
    QString err;
};

// The script runs under sh -c with the program's path as $0, so scripts call the program as "$0".
// A run that does not end normally reports status -1.
ShellRun shell(const QString& script) {
    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), script, QStringLiteral(TALLYRA_CLI_PATH)});
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

// A device on which every write fails, as on a full disk.
class FullDevice : public QIODevice {
public:
    // The device opens itself write-only so that a QTextStream on it reaches writeData, which
    // fails every time. The error string set here is the text the program quotes.
    FullDevice() {
        open(QIODevice::WriteOnly);
        setErrorString(QStringLiteral("No space left on device"));
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

TEST(Cli, OutputThatCannotBeWrittenExitsWithStatus3) {
    FullDevice full;
    QString errText;
    QTextStream out(&full), err(&errText);
    // Output that cannot be written gives status 3, with the device's error string in the message.
    EXPECT_EQ(run_cli({q(u"search"), q(u"الله")}, out, err), 3);
    err.flush();
    EXPECT_EQ(errText,
              q(u"tallyra-cli: the output could not be written: No space left on device\n"));

    struct Case {
        const char* script;
        const char16_t* errorPart;
    };
    // Through the shell the cases are a full device and a closed standard output (>&-), both for a
    // table run and a letter run.
    const Case cases[] = {
        {"\"$0\" search الله > /dev/full", u"could not be written: No space left on device"},
        {"\"$0\" --letters census > /dev/full", u"could not be written"},
        {"\"$0\" search الله >&-", u"could not be written"},
    };
    for (const Case& c : cases) {
        const ShellRun r = shell(QString::fromUtf8(c.script));
        EXPECT_EQ(r.status, 3) << c.script;
        EXPECT_TRUE(r.err.contains(q(c.errorPart))) << r.err.toStdString();
    }
    // A refusal keeps its own status: nothing is written to fail.
    EXPECT_EQ(shell(QStringLiteral("\"$0\" verses > /dev/full")).status, 2);
    EXPECT_EQ(shell(QStringLiteral("\"$0\" words x > /dev/full")).status, 1);
}

TEST(Cli, AnArgumentThatIsNotUtf8IsNamedAndRefused) {
    struct Case {
        QList<QByteArray> raw;
        const char* message; // empty: the arguments are taken
    };
    // Neither of these two bytes can appear in valid UTF-8.
    const QByteArray bad("\xff\xfe");
    // Each message numbers the argument from 1 and says what it is: a command, a command's input,
    // or the argument of --format. The cases include a truncated sequence, a malformed pair and an
    // encoded surrogate. An empty message means the arguments are accepted.
    const Case cases[] = {
        {{"search", bad}, "argument 2 (input 1 of \"search\") is not UTF-8 text"},
        {{"--letters", "waw", "+", "search", "\xd8"},
         "argument 5 (input 1 of \"search\") is not UTF-8 text"},
        {{"begins-ends", "\xd8\xa7", "a\xc3\x28"},
         "argument 3 (input 2 of \"begins-ends\") is not UTF-8 text"},
        {{bad}, "argument 1 (a command) is not UTF-8 text"},
        {{"waw", "+", "\xed\xa0\x80"}, "argument 3 (a command) is not UTF-8 text"},
        {{"search", "\xf0\x9f\x98"}, "argument 2 (input 1 of \"search\")"},
        {{"search", "\xd8\xa7\xd9\x84\xd9\x84\xd9\x87"}, ""},
        {{}, ""},
        {{"--format", bad}, "argument 2 (the argument of --format) is not UTF-8 text"},
        {{"--letters", "--format", "csv", "\xd8"}, "argument 4 (a command) is not UTF-8 text"},
    };
    for (const Case& c : cases) {
        QString message;
        const std::optional<QStringList> args = decode_arguments(c.raw, message);
        SCOPED_TRACE(c.message);
        // An empty message string marks a case whose arguments must decode.
        EXPECT_EQ(args.has_value(), *c.message == 0);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << message.toStdString();
    }

    // A leading U+FEFF is kept as the character it is, never dropped.
    QString message;
    // U+FEFF is encoded as EF BB BF, both before text and alone.
    EXPECT_EQ(decode_arguments({"\xEF\xBB\xBF\xd8\xa7", "\xEF\xBB\xBF"}, message),
              (QStringList{QChar(0xFEFF) + q(u"ا"), QString(QChar(0xFEFF))}));
    // No verse holds it: the search for it finds nothing, where one for the
    // word alone finds many.
    const ShellRun marked =
        shell(QStringLiteral("\"$0\" search \"$(printf '\\357\\273\\277')الله\""));
    EXPECT_EQ(marked.status, 0);
    EXPECT_TRUE(marked.out.startsWith(q(u"لا يوجد نتائج\n").toUtf8()));

    // The octal escapes \377\376 are the two bytes of `bad`. Through the built program this gives
    // status 1, no output and the complete message.
    const ShellRun r = shell(QStringLiteral("\"$0\" search \"$(printf '\\377\\376')\""));
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err, q(u"tallyra-cli: argument 2 (input 1 of \"search\") is not UTF-8 text; set "
                       u"the terminal to UTF-8 and type it again\n"));
}

TEST(Cli, DoubledPlusIsTheInputPlus) {
    // No verse holds "+": a search for it finds nothing, and runs.
    const CliRun plus = cli({q(u"search"), q(u"++")});
    EXPECT_EQ(plus.status, 0) << plus.err.toStdString();
    EXPECT_EQ(plus.out[0], q(u"لا يوجد نتائج"));
    // "+++" becomes the input "++", and the next lone "+" still starts the surahs command.
    const CliRun chained = cli({q(u"search"), q(u"+++"), q(u"+"), q(u"surahs")});
    EXPECT_EQ(chained.status, 0) << chained.err.toStdString();
    EXPECT_EQ(chained.out.size(), 1 + 115);
    // Each escape drops one "+"; a lone one still separates.
    EXPECT_TRUE(cli({q(u"+++")}).err.contains(q(u"unknown command \"++\"")));
    EXPECT_TRUE(cli({q(u"search"), q(u"+")}).err.contains(q(u"search takes 1 input(s), 0 given")));
    // A "+" followed by other text is no separator and is taken as the input.
    EXPECT_TRUE(cli({q(u"search"), q(u"+a")}).err.isEmpty());
}

// The README's command table and the registry name the same verbs, and the
// help lists each with its inputs and the key of its command.
TEST(Cli, TheReadmeAndTheHelpListEveryVerbOfTheRegistry) {
    QFile readme(QStringLiteral(TALLYRA_README_PATH));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    // Only the README table whose header row is exactly this text is read, from that row until the
    // first line that does not start with '|'.
    const qsizetype from = text.indexOf(QStringLiteral("| Command | Does |"));
    ASSERT_GE(from, 0);
    QSet<QString> documented;
    for (const QString& line : text.mid(from).split(u'\n')) {
        if (!line.startsWith(u'|'))
            break;
        // A pipe escaped inside a cell ("on\\|off") divides no cells.
        const QString first =
            QString(line).replace(QStringLiteral("\\|"), QStringLiteral("/")).section(u'|', 1, 1);
        // The regex captures the lowercase verb at the start of each backticked span and leaves
        // out the inputs written after it. It is static, so it is compiled once.
        static const QRegularExpression verb(QStringLiteral("`([a-z-]+)[^`]*`"));
        for (const QRegularExpressionMatch& m : verb.globalMatch(first))
            documented.insert(m.captured(1));
    }
    // The two differences are compared separately, so a failure tells which side has the extra
    // verb.
    const QSet<QString> registered = registered_verbs();
    EXPECT_EQ(documented - registered, QSet<QString>()) << "in the README only";
    EXPECT_EQ(registered - documented, QSet<QString>()) << "in the registry only";

    // Help is written to standard error. Each line gives a verb with its inputs and the key of its
    // command in parentheses.
    const CliRun help = cli({q(u"help")});
    EXPECT_TRUE(
        help.err.contains(q(u"  begins P                 the verses that begin with P (F6)")))
        << help.err.toStdString();
    EXPECT_TRUE(help.err.contains(q(u"  goto SURAH VERSE ")));
    EXPECT_TRUE(help.err.contains(q(u"(F5)")));
    EXPECT_TRUE(help.err.contains(q(u"  exact on|off ")));
}

// While the word sorting window is open its caption, summary line and table
// are the output, and the main window's commands are refused.
TEST(Cli, TheWordWindowPrintsItsOwnOutputUntilItCloses) {
    const CliRun words = cli({q(u"words-of-table")});
    EXPECT_EQ(words.status, 0) << words.err.toStdString();
    // The output is the window's caption, its summary and header, and then 13142 rows, one for
    // each distinct word.
    ASSERT_EQ(words.out.size(), 3 + 13142);
    EXPECT_EQ(words.out[0], q(u"فرز كلمات كل القرآن الكريم"));
    EXPECT_EQ(words.out[1], q(u"الكلمات 86968    النوع 13142    الحروف 322604"));
    EXPECT_EQ(words.out[2], q(u"index\tالترتيب\tالكلمة\tعدد الحروف\tالتكرار"));
    EXPECT_EQ(words.out[3], q(u"1\t1\tبسم\t3\t0003"));

    const CliRun ordered = cli({q(u"--letters"), q(u"words-of-table"), q(u"+"), q(u"word-order"),
                                q(u"4"), q(u"+"), q(u"word-reverse")});
    EXPECT_EQ(ordered.status, 0) << ordered.err.toStdString();
    // With --letters the word window prints its caption and summary, then its letter list in place
    // of the table.
    EXPECT_EQ(ordered.out, (QStringList{q(u"فرز كلمات كل القرآن الكريم"),
                                        q(u"الكلمات 86968    النوع 13142    الحروف 322604"),
                                        q(u"عدد الحروف 1"), q(u"--------------"), q(u"1 = و")}));

    // While the word window is open, a main-window command is refused with status 2. After
    // word-close, the same command runs.
    const CliRun refused = cli({q(u"words-begin"), q(u"بسم"), q(u"+"), q(u"surahs")});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.err.contains(q(u"surahs: هذا الأمر غير متاح")))
        << refused.err.toStdString();
    const CliRun closed =
        cli({q(u"words-begin"), q(u"بسم"), q(u"+"), q(u"word-close"), q(u"+"), q(u"surahs")});
    EXPECT_EQ(closed.status, 0) << closed.err.toStdString();
    EXPECT_EQ(closed.out.size(), 1 + 115);
    // The window's commands need the window.
    EXPECT_EQ(cli({q(u"word-order"), q(u"1")}).status, 2);
    // The status is not checked here: the full error text, including its newline, is compared
    // instead.
    EXPECT_EQ(cli({q(u"words-length"), q(u"١")}).err,
              q(u"words-length: هناك خطأ في كتابة الرقم\n"));
}

TEST(Cli, ThePhraseListFromItsCommands) {
    struct Case {
        QStringList args;
        int status;
        const char16_t* first; // the first line of the output, or of the error
    };
    const Case cases[] = {
        {{q(u"phrase"), q(u"الله"), q(u"+"), q(u"phrase"), q(u"لله"), q(u"+"), q(u"phrases-whole"),
          q(u"off"), q(u"+"), q(u"phrases-any")},
         0,
         u"عدد الآيات 1837    مجموع الكلمات 40556    مجموع الحروف 149095    مجموع التكرار 2727"},
        {{q(u"phrase"), q(u"قل"), q(u"+"), q(u"phrases-begin")},
         0,
         u"عدد الآيات 177    مجموع الكلمات 3155    مجموع الحروف 11244"},
        {{q(u"phrase"), q(u"الله"), q(u"+"), q(u"phrase"), q(u"الله")},
         1,
         u"phrase: هذه العبارة سبق وأن أضيفت"},
        // An empty list offers no search; the surah table no Ctrl+N.
        {{q(u"phrases-any")}, 2, u"phrases-any: هذا الأمر غير متاح"},
        {{q(u"surahs"), q(u"+"), q(u"phrase"), q(u"الله")}, 2, u"phrase: هذا الأمر غير متاح"},
        // The letters of the letter list, then a search from the surah table.
        {{q(u"surahs"), q(u"+"), q(u"phrases-from-letters"), q(u"+"), q(u"phrase-delete"), q(u"1"),
          q(u"+"), q(u"phrases-all")},
         0,
         u"لا يوجد نتائج"},
        {{q(u"phrase"), q(u"الله"), q(u"+"), q(u"phrases-clear"), q(u"+"), q(u"phrases-any")},
         2,
         u"phrases-any: هذا الأمر غير متاح"},
        // The next command of the main window closes the list.
        {{q(u"phrase"), q(u"الله"), q(u"+"), q(u"phrases-any"), q(u"+"), q(u"order"), q(u"5")},
         0,
         u"عدد الآيات 1661    مجموع الكلمات 37383    مجموع الحروف 137336    مجموع التكرار 2395"},
        // The words of the word window, searched, and both windows closed.
        {{q(u"words-of-table"), q(u"+"), q(u"word-add-all"), q(u"+"), q(u"phrases-any"), q(u"+"),
          q(u"word-close")},
         0,
         u"عدد الآيات 6236    مجموع الكلمات 86968    مجموع الحروف 322604    مجموع التكرار 86968"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        // For a run that succeeds, the first output line is compared. For a refused run, the
        // beginning of the error is compared.
        if (c.status == 0) {
            ASSERT_FALSE(r.out.isEmpty());
            EXPECT_EQ(r.out[0], q(c.first));
        } else {
            EXPECT_TRUE(r.err.startsWith(q(c.first))) << r.err.toStdString();
        }
    }

    // Saved and loaded back.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("list"));
    EXPECT_EQ(cli({q(u"phrase"), q(u"يعلمون"), q(u"+"), q(u"phrase"), q(u"تعلمون"), q(u"+"),
                   q(u"phrases-save"), name})
                  .status,
              0);
    // phrases-save adds ".txt" to the name it is given, so the list is loaded back from that name.
    const CliRun loaded =
        cli({q(u"phrases-load"), name + QStringLiteral(".txt"), q(u"+"), q(u"phrases-end")});
    EXPECT_EQ(loaded.status, 0) << loaded.err.toStdString();
    EXPECT_EQ(loaded.out[0], cli({q(u"phrase"), q(u"يعلمون"), q(u"+"), q(u"phrase"), q(u"تعلمون"),
                                  q(u"+"), q(u"phrases-end")})
                                 .out[0]);
    // No file exists under the bare name, so loading it fails with status 1. The message names the
    // file in the form named() gives.
    const CliRun missing = cli({q(u"phrases-load"), name});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains(q(u"تعذرت قراءة الملف ") + named(name)))
        << missing.err.toStdString();
}

TEST(Cli, AnUnknownFormatIsRefusedBeforeAnyCommand) {
    for (const QStringList& args : {QStringList{QStringLiteral("--format"), QStringLiteral("xml")},
                                    QStringList{QStringLiteral("--format")},
                                    QStringList{QStringLiteral("--format"), QStringLiteral("JSON"),
                                                QStringLiteral("surahs")}}) {
        // The --format value is case-sensitive ("JSON" is refused), and a missing value is
        // refused. Each ends with status 2 before any command runs.
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err, QStringLiteral("tallyra-cli: --format takes tsv, json or csv\n"));
    }
}

// A command that would take an empty input for a cancelled dialog, and do
// nothing, says so on the command line: an empty file name, phrase or
// position.
TEST(Cli, AnEmptyNameFileOrNumberIsRefused) {
    struct Case {
        QStringList before; // the commands that make the verb's window ready
        const char* verb;
        const char* input;
    };
    const Case cases[] = {
        {{}, "export-csv", "NAME"},
        {{}, "export-display", "NAME"},
        {{q(u"words-of-table"), q(u"+")}, "word-export", "NAME"},
        {{q(u"phrase"), q(u"الله"), q(u"+")}, "phrases-save", "NAME"},
        {{}, "phrases-load", "FILE"},
        {{}, "phrase", "P"},
        {{q(u"show"), q(u"1"), q(u"+")}, "word-at", "N"},
        {{q(u"show"), q(u"1"), q(u"+")}, "letter-in-table", "N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        // Each case gives the verb one empty input after the commands that make its window ready.
        // The run must end with status 1 and a message that names the empty input.
        const CliRun r = run(c.before + QStringList{QString::fromLatin1(c.verb), QString()});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err, QString::fromLatin1(c.verb) + QStringLiteral(": ") +
                             QString::fromLatin1(c.input) + QStringLiteral(" must not be empty\n"));
    }
}

namespace {

// A run of the program whose standard output is a pipe that nobody reads:
// its reading end is closed before the program starts, which starts with
// SIGPIPE's default action, as a shell starts it.
ShellRun run_into_closed_pipe(const QStringList& args) {
    int out[2], err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0)
        return {-1, {}, QStringLiteral("no pipe")};
    ::close(out[0]);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], 1);
    posix_spawn_file_actions_adddup2(&files, err[1], 2);
    // The child closes its copy of the error pipe's reading end. Otherwise a reader would remain
    // on that pipe inside the child itself.
    posix_spawn_file_actions_addclose(&files, err[0]);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    // Putting SIGPIPE back to its default action in the child means the child would be killed if
    // it did not deal with the signal itself.
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // The byte arrays stay alive in `words` while argv points into their data. argv[0] is the
    // program's path and the list ends with nullptr.
    QList<QByteArray> words{QByteArrayLiteral(TALLYRA_CLI_PATH)};
    for (const QString& arg : args)
        words << arg.toUtf8();
    std::vector<char*> argv;
    for (QByteArray& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    ::close(out[1]);
    ::close(err[1]);
    QByteArray said;
    char buffer[4096];
    for (ssize_t n; spawned == 0 && (n = ::read(err[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    ::close(err[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid)
        return {-1, {}, QStringLiteral("not started")};
    // A death by signal is returned as the negative signal number, so it can never equal the
    // expected status 3.
    return {
        WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), {}, QString::fromUtf8(said)};
}

} // namespace

// A reader that has gone: the run says so with status 3, as for any output
// that cannot be written, and is not killed by the signal.
TEST(Cli, APipeClosedByItsReaderEndsWithStatus3) {
    // The three runs are the default table, a search, and JSON output of the surah table.
    for (const QStringList& args :
         {QStringList{}, QStringList{q(u"search"), q(u"الله")},
          QStringList{QStringLiteral("--format"), QStringLiteral("json"), q(u"surahs")}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const ShellRun r = run_into_closed_pipe(args);
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.err, q(u"tallyra-cli: the output could not be written: Broken pipe\n"));
    }
}

// Every command that writes a file, on a disk that is full: the message of
// the command names the file and the system's reason, the run ends with
// status 1, and the file written before keeps every byte.
TEST(Cli, EveryWriterOnAFullDiskSaysSoAndKeepsTheEarlierFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* verb;
        QStringList before;
        const char* ending;
    };
    const QStringList selected = {q(u"show"), q(u"1"), q(u"+"), q(u"select"),
                                  q(u"1"),    q(u"3"), q(u"+")};
    const Case cases[] = {
        {"export-display", selected, ".doc"},
        {"export-letters", selected, ".doc"},
        {"export-table", selected, ".doc"},
        {"export-table-texts", selected, ".doc"},
        {"export-selected", selected, ".doc"},
        {"export-selected-texts", selected, ".doc"},
        {"export-separated", selected, ".doc"},
        {"export-merged", selected, ".doc"},
        {"export-csv", selected, ".csv"},
        {"export-selected-csv", selected, ".csv"},
        {"export-html", selected, ".html"},
        {"word-export", {q(u"words-of-table"), q(u"+")}, ".doc"},
        {"phrases-save", {q(u"phrase"), q(u"الله"), q(u"+")}, ".txt"},
    };
    // The earlier content ends in "\r\n", so a write that normalized line endings would also
    // change the bytes compared afterwards.
    const QByteArray before("earlier\r\n");
    for (const Case& c : cases) {
        const QString name = dir.filePath(QString::fromLatin1(c.verb));
        const QString file = name + QString::fromLatin1(c.ending);
        const QStringList args = c.before + QStringList{QString::fromLatin1(c.verb), name};
        // Nothing written, and a part of the bytes written first.
        for (const qsizetype room : {0, 3}) {
            SCOPED_TRACE(std::string(c.verb) + " with room for " + std::to_string(room));
            ASSERT_TRUE(write_bytes(file, before));
            CliOutput r;
            {
                const FailingDisk disk(FailingDisk::Fails::Write, ENOSPC, room);
                r = run_cli_captured(args);
            }
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, QString::fromLatin1(c.verb) + q(u": تعذر حفظ الملف ") + named(file) +
                                 QStringLiteral(": ") +
                                 isolated(QStringLiteral("No space left on device")) + u'\n');
            // Whether the failure comes at the first byte or partway, the earlier file keeps every
            // byte.
            EXPECT_EQ(file_bytes(file), before);
        }
        // With room on the disk it is written.
        EXPECT_EQ(run_cli_captured(args).status, 0);
        EXPECT_NE(file_bytes(file), before);
    }
    // No file of the writer's own is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
              qsizetype(std::size(cases)));
}

// A FIFO named as a phrase list is refused at once, naming it.
TEST(Cli, AFifoIsNoPhraseListAndNothingWaits) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("list.txt"));
    // The FIFO has no writer, so a reader that opened it and waited would block.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // timeout bounds the run at 20 seconds. Status 1 with the message shows the program refused
    // the FIFO instead of being stopped by the timeout.
    const ShellRun r = shell(QStringLiteral("timeout 20 \"$0\" phrases-load \"%1\"").arg(fifo));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, q(u"phrases-load: تعذرت قراءة الملف ") + named(fifo) + QStringLiteral(": ") +
                         isolated(q(u"ليس ملفا عاديا بل أنبوب مسمى (FIFO)")) + u'\n');
}
