// SPDX-License-Identifier: GPL-3.0-or-later
// The program's text files: their encodings, their lines, and what a write
// that cannot be made leaves on disk.
#include "core/text_file.h"

#include "failing_disk.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <future>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

using namespace tallyra;

namespace {

QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Every character of the code page: one for each byte.
QString code_page_characters() {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    return decode_text(all).text;
}

// Alif, lam, ha in each encoding.
const QString kAllah = q(u"الله");

// The files of a folder, hidden ones too: a temporary file left behind shows.
QStringList files_in(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The message of a write refused for a reason of the system.
QString cannot_write(const QString& path, const char* reason) {
    return q(u"تعذر حفظ الملف ") + named(path) + QStringLiteral(": ") +
           isolated(QString::fromUtf8(reason));
}

// The sizes written: below, at and above the buffers a writer might keep.
const qsizetype kSizes[] = {1, 100, 4095, 4096, 16383, 16384, 16385, 65537, 1 << 20};

} // namespace

TEST(TextFile, TheByteOrderMarkSelectsTheEncodingElseTheCodePage) {
    struct Case {
        QByteArray bytes;
        QString text;
        TextEncoding encoding;
        qsizetype invalidAt;
    };
    const Case cases[] = {
        {"", QString(), TextEncoding::Windows1256, -1},
        {"\xC7\xE1\xE1\xE5", kAllah, TextEncoding::Windows1256, -1},
        {"\xEF\xBB\xBF\xD8\xA7\xD9\x84\xD9\x84\xD9\x87", kAllah, TextEncoding::Utf8, -1},
        {QByteArray("\xFF\xFE\x27\x06\x44\x06\x44\x06\x47\x06", 10), kAllah, TextEncoding::Utf16LE,
         -1},
        {QByteArray("\xFE\xFF\x06\x27\x06\x44\x06\x44\x06\x47", 10), kAllah, TextEncoding::Utf16BE,
         -1},
        // A mark alone is an empty text of its encoding; a second one is text.
        {"\xEF\xBB\xBF", QString(), TextEncoding::Utf8, -1},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", QString(QChar(0xFEFF)), TextEncoding::Utf8, -1},
        // Without a mark, UTF-8 bytes are code page characters.
        {"\xD8\xA7", q(u"ط§"), TextEncoding::Windows1256, -1},
        {"a\rb\r\n", q(u"a\rb\r\n"), TextEncoding::Windows1256, -1},
        // Bytes the mark's encoding rejects, counted after the mark.
        {"\xEF\xBB\xBF"
         "ab\xFF"
         "c",
         q(u"ab\uFFFDc"), TextEncoding::Utf8, 2},
        {"\xEF\xBB\xBF\xD8", q(u"\uFFFD"), TextEncoding::Utf8, 0},
        {"\xEF\xBB\xBF"
         "a\xD9\x84\xD9",
         q(u"aل\uFFFD"), TextEncoding::Utf8, 3},
        {QByteArray("\xFF\xFE\x27\x06\x44", 5), q(u"ا\uFFFD"), TextEncoding::Utf16LE, 2},
        // A surrogate pair is one character; half of one is no text.
        {QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6), q(u"\U0001F600"), TextEncoding::Utf16LE, -1},
        {QByteArray("\xFF\xFE\x27\x06\x3D\xD8\x27\x06", 8), q(u"ا\xD83Dا"), TextEncoding::Utf16LE,
         2},
        {QByteArray("\xFE\xFF\xDE\x00", 4), QString(QChar(0xDE00)), TextEncoding::Utf16BE, 0},
        {QByteArray("\xFE\xFF\x06\x27\xD8\x3D", 6), q(u"ا\xD83D"), TextEncoding::Utf16BE, 2},
        {QByteArray("\xFE\xFF\xD8\x3D\xD8\x3D\xDE\x00", 8), q(u"\xD83D\U0001F600"),
         TextEncoding::Utf16BE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex(' ').toStdString());
        const DecodedText d = decode_text(c.bytes);
        EXPECT_EQ(d.text, c.text);
        EXPECT_EQ(d.encoding, c.encoding);
        EXPECT_EQ(d.invalidAt, c.invalidAt);
    }

    // Each of the 256 bytes is one character of the code page, which the
    // code page writes back as that byte.
    const QString all = code_page_characters();
    ASSERT_EQ(all.size(), 256);
    EXPECT_EQ(all.indexOf(QChar(0xFFFD)), -1);
    std::optional<QByteArray> back = encode_text(all, TextEncoding::Windows1256);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), 256);
    EXPECT_EQ(decode_text(*back).text, all);
}

TEST(TextFile, EncodingWritesTheMarkOfUtfAndRefusesWhatItCannotHold) {
    EXPECT_EQ(encode_text(kAllah, TextEncoding::Windows1256), QByteArray("\xC7\xE1\xE1\xE5"));
    EXPECT_EQ(encode_text(kAllah, TextEncoding::Utf8),
              QByteArray("\xEF\xBB\xBF\xD8\xA7\xD9\x84\xD9\x84\xD9\x87"));
    EXPECT_EQ(encode_text(q(u"ا"), TextEncoding::Utf16LE), QByteArray("\xFF\xFE\x27\x06", 4));
    EXPECT_EQ(encode_text(q(u"ا"), TextEncoding::Utf16BE), QByteArray("\xFE\xFF\x06\x27", 4));
    // Letters and marks outside the code page, and a best fit it would make.
    for (const char16_t* text : {u"א", u"\U0001F600", u"ٱ", u"ﻻ", u"Ａ"})
        EXPECT_FALSE(encode_text(q(text), TextEncoding::Windows1256)) << q(text).toStdString();
    EXPECT_TRUE(encode_text(q(u"\U0001F600"), TextEncoding::Utf8));
    // Code page bytes that would begin as a byte-order mark: «ï»؟», a
    // right-to-left mark before «ے» and the other way round.
    for (const char16_t* text : {u"ï»؟ا", u"ے\u200F", u"\u200Fے"})
        EXPECT_FALSE(encode_text(q(text), TextEncoding::Windows1256)) << q(text).toStdString();
    EXPECT_EQ(encode_text(q(u"اے\u200F"), TextEncoding::Windows1256), QByteArray("\xC7\xFF\xFE"));
    // Half of a surrogate pair is no character in any encoding.
    const QString lone(QChar(0xD83D));
    EXPECT_FALSE(encode_text(lone, TextEncoding::Utf8));
    EXPECT_FALSE(encode_text(lone, TextEncoding::Windows1256));
}

TEST(TextFile, EveryLineEndEndsALineAndEveryLineCounts) {
    struct Case {
        const char16_t* text;
        QStringList lines;
        const char16_t* lf; // the text with LF line ends
    };
    const Case cases[] = {
        {u"", {}, u""},
        {u"ا", {q(u"ا")}, u"ا"},
        {u"ا\r\n", {q(u"ا")}, u"ا\n"},
        {u"\r\n", {QString()}, u"\n"},
        {u"a\r\nb", {q(u"a"), q(u"b")}, u"a\nb"},
        {u"a\rb\nc\r\n\r\nd", {q(u"a"), q(u"b"), q(u"c"), QString(), q(u"d")}, u"a\nb\nc\n\nd"},
        {u"\n\r", {QString(), QString()}, u"\n\n"},
        {u"\r\r\n", {QString(), QString()}, u"\n\n"},
        {u"  ", {q(u"  ")}, u"  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toUtf8().toHex(' ').toStdString());
        EXPECT_EQ(split_lines(q(c.text)), c.lines);
        EXPECT_EQ(normalize_line_ends(q(c.text), u"\n"), q(c.lf));
        // Lines written with CR LF each read back as they were.
        EXPECT_EQ(split_lines(join_lines(c.lines)), c.lines);
    }
    EXPECT_EQ(join_lines({q(u"a"), QString()}), q(u"a\r\n\r\n"));
}

TEST(TextFile, EachEncodingReadsBackWhatWasWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(q(u"قائمة.txt"));
    const QString text = q(u"بسم الله الرحمن الرحيم\r\nقُلْ هُوَ اللَّهُ أَحَدٌ\r\n\r\nTallyra 1, 2\r\n");
    struct Case {
        TextEncoding encoding;
        QByteArray start;
    };
    const Case cases[] = {
        {TextEncoding::Windows1256, "\xC8\xD3\xE3 "},
        {TextEncoding::Utf8, "\xEF\xBB\xBF"},
        {TextEncoding::Utf16LE, "\xFF\xFE"},
        {TextEncoding::Utf16BE, "\xFE\xFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.encoding));
        const TextFileWrite w = write_text_file(path, text, c.encoding);
        EXPECT_EQ(w.error, QString());
        EXPECT_EQ(w.encoding, c.encoding);
        EXPECT_TRUE(bytes_of(path).startsWith(c.start));
        const TextFileRead r = read_text_file(path);
        EXPECT_EQ(r.error, QString());
        EXPECT_EQ(r.text, text);
        EXPECT_EQ(r.encoding, c.encoding);
    }

    // What the code page cannot hold is written in UTF-8 with its mark, and
    // reads back whole.
    const QString beyond = q(u"א ٱلله \U0001F600");
    const QString markLike = q(u"\u200Fے\r\n");
    EXPECT_EQ(write_text_file(path, markLike).encoding, TextEncoding::Utf8);
    EXPECT_EQ(read_text_file(path).text, markLike);
    const TextFileWrite w = write_text_file(path, beyond);
    EXPECT_EQ(w.error, QString());
    EXPECT_EQ(w.encoding, TextEncoding::Utf8);
    EXPECT_TRUE(bytes_of(path).startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(read_text_file(path).text, beyond);
}

TEST(TextFile, AWordFileIsCodePageLinesEndedByCrLfUnderTheNamePlusDoc) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chosen = dir.filePath(QStringLiteral("report.doc"));
    EXPECT_EQ(word_file_name(chosen), chosen + QStringLiteral(".doc"));

    // Every character of the code page but the line ends, on lines of 16.
    QStringList lines;
    const QString all = code_page_characters();
    for (int b = 0; b < 256; b += 16)
        lines << all.mid(b, 16).remove(u'\r').remove(u'\n');
    const TextFileWrite w = write_word_file(chosen, lines);
    EXPECT_EQ(w.error, QString());
    EXPECT_EQ(w.encoding, TextEncoding::Windows1256);
    EXPECT_FALSE(QFile::exists(chosen));
    const QByteArray bytes = bytes_of(chosen + QStringLiteral(".doc"));
    EXPECT_EQ(bytes.size(), 256 - 2 + 2 * 16);
    EXPECT_TRUE(
        bytes.endsWith("\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF\r\n"));
    EXPECT_EQ(split_lines(decode_text(bytes).text), lines);

    // An existing file of that name is replaced.
    EXPECT_EQ(write_word_file(chosen, {kAllah}).error, QString());
    EXPECT_EQ(bytes_of(chosen + QStringLiteral(".doc")), QByteArray("\xC7\xE1\xE1\xE5\r\n"));
    EXPECT_EQ(write_word_file(chosen, {}).error, QString());
    EXPECT_EQ(bytes_of(chosen + QStringLiteral(".doc")), QByteArray());
}

TEST(TextFile, AFileThatCannotBeReadSaysWhichAndWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString big = dir.filePath(QStringLiteral("big.txt"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kMaxTextFileSize + 1));
    }
    const QString broken = dir.filePath(QStringLiteral("broken.txt"));
    put(broken, "\xEF\xBB\xBF\xD8\xA7\n\xC7");
    const QString half = dir.filePath(QStringLiteral("half.txt"));
    put(half, QByteArray("\xFF\xFE\x27\x06\x3D\xD8\n\0", 8));
    struct Case {
        QString path;
        const char16_t* reason;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("missing.txt")), u"No such file"},
        {dir.path(), u""},
        {big, u"حجمه أكبر من 64 ميغابايت"},
        {broken, u"ليس نصا صالحا بترميز UTF-8 (البايت رقم 7)"},
        {half, u"ليس نصا صالحا بترميز UTF-16LE (البايت رقم 5)"},
        {QStringLiteral("/dev/null"), u"ليس ملفا عاديا بل جهاز (device)"},
    };
    for (const Case& c : cases) {
        const TextFileRead r = read_text_file(c.path);
        EXPECT_TRUE(r.error.startsWith(q(u"تعذرت قراءة الملف ") + named(c.path) + q(u": \u2068")))
            << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(q(c.reason))) << r.error.toStdString();
        EXPECT_TRUE(r.text.isEmpty());
    }
}

// Every write that cannot be made says which file and why, and leaves what was
// on disk as it was.
TEST(TextFile, AFailedWriteLeavesTheExistingFileWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString kept = dir.filePath(QStringLiteral("notes.txt"));
    const QByteArray before("\xC7\xE1\xE1\xE5\r\n");
    put(kept, before);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));

    struct Case {
        QString path;
        QString text;
        const char16_t* reason;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("folder")), kAllah, u""},
        {dir.filePath(QStringLiteral("missing/list.txt")), kAllah, u""},
        {dir.filePath(QStringLiteral("notes.txt/list.txt")), kAllah, u""},
        {kept, QString(QChar(0xDC00)), u"النص يحوي ما لا يمكن ترميزه بـ UTF-8"},
    };
    for (const Case& c : cases) {
        const TextFileWrite w = write_text_file(c.path, c.text);
        EXPECT_TRUE(w.error.startsWith(q(u"تعذر حفظ الملف ") + named(c.path) + q(u": \u2068")))
            << w.error.toStdString();
        EXPECT_GT(w.error.size(), c.path.size() + 20) << "the reason is given";
        EXPECT_TRUE(w.error.contains(q(c.reason))) << w.error.toStdString();
    }
    EXPECT_TRUE(write_file(dir.filePath(QStringLiteral("folder")), "%PDF")
                    .startsWith(q(u"تعذر حفظ الملف «")));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing"))));
    EXPECT_EQ(bytes_of(kept), before);

    // A disk that fills up while the file is written: the writes beyond the
    // limit fail, whoever runs the test.
    {
        struct rlimit old;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const TextFileWrite w = write_text_file(kept, QString(100000, QChar(0x0627)));
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
        EXPECT_TRUE(w.error.startsWith(q(u"تعذر حفظ الملف «"))) << w.error.toStdString();
        EXPECT_EQ(bytes_of(kept), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("notes.txt")})
            << "no temporary file is left behind";
    }
}

TEST(TextFile, AReadOnlyFolderLeavesItsFileWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray before("\xC7\xE1\xE1\xE5\r\n");
    // Its owner may write there anyway when he is root.
    const QString locked = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    const QString inside = locked + QStringLiteral("/list.txt");
    put(inside, before);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(locked + QStringLiteral("/probe"));
    const bool rootWrites = probe.open(QIODevice::WriteOnly);
    probe.close();
    probe.remove();
    if (!rootWrites) {
        const TextFileWrite w = write_text_file(inside, kAllah + kAllah);
        EXPECT_TRUE(w.error.startsWith(q(u"تعذر حفظ الملف «"))) << w.error.toStdString();
        EXPECT_EQ(bytes_of(inside), before);
        // A file its owner may not write is not replaced, in a folder that
        // could take a new one.
        const QString readOnly = dir.filePath(QStringLiteral("read-only.txt"));
        put(readOnly, before);
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
        EXPECT_TRUE(write_text_file(readOnly, kAllah).error.startsWith(q(u"تعذر حفظ الملف «")));
        EXPECT_EQ(bytes_of(readOnly), before);
    }
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (rootWrites)
        GTEST_SKIP() << "run as root: a read-only folder does not stop the write";
}

// A full disk or a failing one, at sizes below and above any buffer: the
// write is refused with the system's reason, the earlier file keeps every
// byte, and no temporary file stays behind.
TEST(TextFile, AFailingDiskLeavesTheEarlierFileWholeAtEverySize) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString kept = dir.filePath(QStringLiteral("list.txt"));
    const QByteArray before("\xC7\xE1\xE1\xE5\r\n");
    struct Fault {
        FailingDisk::Fails what;
        int error;
        const char* reason;
    };
    const Fault faults[] = {
        {FailingDisk::Fails::Write, ENOSPC, "No space left on device"},
        {FailingDisk::Fails::Write, EIO, "Input/output error"},
        {FailingDisk::Fails::Sync, EIO, "Input/output error"},
        {FailingDisk::Fails::Close, EIO, "Input/output error"},
    };
    for (const Fault& f : faults) {
        for (const qsizetype size : kSizes) {
            // No room at all, and room for half the bytes: a short write first.
            for (const qsizetype room : {qsizetype(0), size / 2}) {
                SCOPED_TRACE(std::string(f.reason) + ", " + std::to_string(size) + " bytes, " +
                             std::to_string(room) + " of them taken");
                put(kept, before);
                QString message;
                {
                    const FailingDisk disk(f.what, f.error, room);
                    message = write_file(kept, QByteArray(size, 'x'));
                }
                EXPECT_EQ(message, cannot_write(kept, f.reason));
                EXPECT_EQ(bytes_of(kept), before);
                EXPECT_EQ(files_in(dir.path()), QStringList{QStringLiteral("list.txt")});
            }
        }
    }
    // Writes that each take a part of the bytes, or are interrupted before
    // they take any, write them all.
    const QByteArray big(1 << 20, 'y');
    {
        const FailingDisk disk(FailingDisk::Fails::Nothing, 0, 1000);
        EXPECT_EQ(write_file(kept, big), QString());
    }
    EXPECT_EQ(bytes_of(kept), big);
    {
        const FailingDisk disk(FailingDisk::Fails::Nothing, EINTR, 4096);
        EXPECT_EQ(write_file(kept, before), QString());
    }
    EXPECT_EQ(bytes_of(kept), before);
}

// The same on a real file system that is full: a small one, mounted for the
// test, which needs root.
TEST(TextFile, AFullFileSystemLeavesTheEarlierFileWhole) {
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root; the failing disk above "
                        "makes the same faults for every user";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system could be mounted: " << std::strerror(errno);
    const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });

    const QString kept = dir.filePath(QStringLiteral("list.txt"));
    const QByteArray before("\xC7\xE1\xE1\xE5\r\n");
    put(kept, before);
    // The rest of it filled, to the last block.
    {
        QFile fill(dir.filePath(QStringLiteral("fill")));
        ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (fill.write(QByteArray(4096, 'f')) > 0) {
        }
    }
    for (const qsizetype size : kSizes) {
        SCOPED_TRACE(size);
        EXPECT_EQ(write_file(kept, QByteArray(size, 'x')),
                  cannot_write(kept, "No space left on device"));
        EXPECT_EQ(bytes_of(kept), before);
        EXPECT_EQ(files_in(dir.path()),
                  (QStringList{QStringLiteral("fill"), QStringLiteral("list.txt")}));
    }
    // With room made, the same write goes through.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("fill"))));
    EXPECT_EQ(write_file(kept, QByteArray(16385, 'x')), QString());
    EXPECT_EQ(bytes_of(kept), QByteArray(16385, 'x'));
}

// A file whose name is as long as the system allows is replaced like any
// other: the file written first has a name within the limit too.
TEST(TextFile, AFileOfTheLongestNameIsReplaced) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList names;
    for (int length = 247; length <= 255; ++length)
        names << QString(length, u'a');
    // Two-byte letters, so that a cut could fall inside one.
    names << QString(127, QChar(0x0628)) + u'x' << QString(127, QChar(0x0628))
          << u'x' + QString(127, QChar(0x0628));
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        SCOPED_TRACE(QFile::encodeName(name).size());
        ASSERT_LE(QFile::encodeName(name).size(), 255);
        put(path, "old");
        EXPECT_EQ(write_file(path, "new"), QString());
        EXPECT_EQ(bytes_of(path), QByteArray("new"));
        EXPECT_EQ(files_in(dir.path()), QStringList{name});
        QFile::remove(path);
    }
}

// A FIFO, a socket or a device is neither read nor written, and nothing
// waits on it: the message names it and says what it is.
TEST(TextFile, ANameThatIsNoRegularFileIsRefusedWithoutWaiting) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socket = dir.filePath(QStringLiteral("socket"));
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    const auto closeSocket = qScopeGuard([&] { ::close(s); });
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socket);
    ASSERT_LT(size_t(socketName.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketName.constData(), size_t(socketName.size()));
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    struct Case {
        QString path;
        const char16_t* kind;
    };
    const Case cases[] = {
        {fifo, u"أنبوب مسمى (FIFO)"},
        {socket, u"مقبس (socket)"},
        {QStringLiteral("/dev/zero"), u"جهاز (device)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // A reader that waited would wait for ever: it is given ten seconds,
        // then a writer that lets it go.
        auto reading = std::async(std::launch::async, [&] { return read_text_file(c.path); });
        if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the reader waits on " << c.path.toStdString();
            QFile writer(c.path);
            if (writer.open(QIODevice::WriteOnly))
                writer.close();
        }
        const TextFileRead r = reading.get();
        EXPECT_EQ(r.error, q(u"تعذرت قراءة الملف ") + named(c.path) + QStringLiteral(": ") +
                               isolated(q(u"ليس ملفا عاديا بل ") + q(c.kind)));
        EXPECT_TRUE(r.text.isEmpty());
    }
    // Not written over either: it stays what it was.
    for (const QString& path : {fifo, socket}) {
        EXPECT_EQ(write_text_file(path, kAllah).error,
                  q(u"تعذر حفظ الملف ") + named(path) + QStringLiteral(": ") +
                      isolated(q(u"ليس ملفا عاديا بل ") +
                               q(path == fifo ? u"أنبوب مسمى (FIFO)" : u"مقبس (socket)")));
        struct stat st;
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode));
    }
    EXPECT_EQ(files_in(dir.path()),
              (QStringList{QStringLiteral("fifo"), QStringLiteral("socket")}));
}

// A symbolic link is followed: the file it names is replaced, and keeps its
// permissions; the link stays a link.
TEST(TextFile, ALinkIsFollowedAndTheFileKeepsItsPermissions) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("notes.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    put(target, "old");
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(target, mode));
    const QFileDevice::Permissions permissions = QFile::permissions(target);
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(write_file(link, "new"), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(bytes_of(target), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(target), permissions);
    EXPECT_EQ(files_in(dir.path()),
              (QStringList{QStringLiteral("link.txt"), QStringLiteral("notes.txt")}));
}
