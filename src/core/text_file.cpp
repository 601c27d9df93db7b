// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyra {

namespace {

struct Mark {
    TextEncoding encoding;
    QByteArrayView bytes;
};

const Mark kMarks[] = {
    {TextEncoding::Utf8, QByteArrayView("\xEF\xBB\xBF", 3)},
    {TextEncoding::Utf16LE, QByteArrayView("\xFF\xFE", 2)},
    {TextEncoding::Utf16BE, QByteArrayView("\xFE\xFF", 2)},
};

constexpr QStringConverter::Flags kFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// The converters' name of each encoding: built into Qt for UTF-8 and
// UTF-16, ICU's for the code page.
const char* converter_name(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return "UTF-8";
    case TextEncoding::Utf16LE:
        return "UTF-16LE";
    case TextEncoding::Utf16BE:
        return "UTF-16BE";
    case TextEncoding::Windows1256:
        break;
    }
    return "windows-1256";
}

QStringDecoder decoder(TextEncoding encoding) {
    return QStringDecoder(converter_name(encoding), kFlags);
}

QStringEncoder encoder(TextEncoding encoding) {
    return QStringEncoder(converter_name(encoding), kFlags);
}

QByteArrayView mark_of(TextEncoding encoding) {
    for (const Mark& m : kMarks)
        if (m.encoding == encoding)
            return m.bytes;
    return {};
}

QString cannot_read(const QString& path, const QString& reason) {
    return QStringLiteral("تعذرت قراءة الملف ") + quoted_path(path) + QStringLiteral(": ") +
           isolated(reason);
}

QString cannot_write(const QString& path, const QString& reason) {
    return QStringLiteral("تعذر حفظ الملف ") + quoted_path(path) + QStringLiteral(": ") +
           isolated(reason);
}

QString encoding_name(TextEncoding encoding) {
    return QString::fromLatin1(converter_name(encoding));
}

// The offset of the first byte that is not part of a well-formed UTF-8
// sequence (no overlong form, no surrogate, nothing above U+10FFFF), or -1.
qsizetype first_invalid_utf8(QByteArrayView bytes) {
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const quint8 b = quint8(bytes[i]);
        int length = 0;
        quint8 low = 0x80, high = 0xBF; // the allowed range of the second byte
        if (b < 0x80)
            length = 1;
        else if (b >= 0xC2 && b <= 0xDF)
            length = 2;
        else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else
            return i;
        for (int k = 1; k < length; ++k) {
            if (i + k >= n)
                return i;
            const quint8 c = quint8(bytes[i + k]);
            if (k == 1 ? (c < low || c > high) : (c & 0xC0) != 0x80)
                return i;
        }
        i += length;
    }
    return -1;
}

// The offset of the first byte of UTF-16 that is not part of a character:
// a surrogate without its other half, or half a code unit at the end; -1
// when there is none.
qsizetype first_invalid_utf16(QByteArrayView bytes, bool bigEndian) {
    const qsizetype units = bytes.size() / 2;
    const auto unit = [&](qsizetype i) {
        const quint8 a = quint8(bytes[2 * i]), b = quint8(bytes[2 * i + 1]);
        return bigEndian ? char16_t(a << 8 | b) : char16_t(b << 8 | a);
    };
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t u = unit(i);
        if (QChar::isLowSurrogate(u))
            return 2 * i;
        if (QChar::isHighSurrogate(u)) {
            if (i + 1 >= units || !QChar::isLowSurrogate(unit(i + 1)))
                return 2 * i;
            ++i;
        }
    }
    return bytes.size() % 2 ? bytes.size() - 1 : -1;
}

// The system's reason for an error number, as Qt words it.
QString reason(int error) {
    return qt_error_string(error);
}

// Why a name that is no regular file cannot be read or written: a folder in
// Qt's words, as the messages always gave it, any other kind named.
QString not_a_file(mode_t mode, bool writing) {
    if (S_ISDIR(mode))
        return writing ? QCoreApplication::translate("QSaveFile", "Filename refers to a directory")
                       : QCoreApplication::translate("QIODevice", "file to open is a directory");
    QString kind = QStringLiteral("ملف خاص");
    if (S_ISFIFO(mode))
        kind = QStringLiteral("أنبوب مسمى (FIFO)");
    else if (S_ISSOCK(mode))
        kind = QStringLiteral("مقبس (socket)");
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        kind = QStringLiteral("جهاز (device)");
    return QStringLiteral("ليس ملفا عاديا بل ") + kind;
}

QString too_large() {
    return QStringLiteral("حجمه أكبر من ") + QString::number(kMaxTextFileSize / (1024 * 1024)) +
           QStringLiteral(" ميغابايت");
}

// Reads a regular file whole; false with the reason when it cannot. The
// kind of the name is known before it is opened (opening a device may act
// on it), and it is opened without waiting (a FIFO put in its place in
// between then fails the second look).
bool read_regular_file(const QString& path, QByteArray& bytes, QString& why) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0) {
        why = reason(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = not_a_file(st.st_mode, false);
        return false;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = reason(errno);
        return false;
    }
    if (::fstat(fd, &st) != 0)
        why = reason(errno);
    else if (!S_ISREG(st.st_mode))
        why = not_a_file(st.st_mode, false);
    else if (st.st_size > kMaxTextFileSize)
        why = too_large();
    // The file may grow while it is read: it is read to its end, or to one
    // byte beyond the limit.
    bytes.resize(why.isEmpty() ? qsizetype(st.st_size) + 1 : 0);
    qsizetype got = 0;
    while (why.isEmpty()) {
        if (got > kMaxTextFileSize) {
            why = too_large();
            break;
        }
        if (got == bytes.size())
            bytes.resize(std::min<qsizetype>(2 * bytes.size(), kMaxTextFileSize + 1));
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            why = reason(errno);
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(why.isEmpty() ? got : 0);
    ::close(fd);
    return why.isEmpty();
}

// The file written first, beside the target, before it takes the target's
// name: the target's name after a dot and before a random ending, cut at a
// character boundary so that the whole stays within the system's limit on a
// name, however long the target's is.
QByteArray temporary_path(const QByteArray& target) {
    constexpr qsizetype kNameMax = 255;
    static constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.first(slash + 1);
    QByteArray name = target.sliced(slash + 1);
    QByteArray ending(".", 1);
    quint32 random = QRandomGenerator::global()->generate();
    for (int i = 0; i < 6; ++i, random /= 36)
        ending += kDigits[random % 36];
    const qsizetype room = kNameMax - 1 - ending.size();
    if (name.size() > room) {
        qsizetype cut = room;
        // A UTF-8 character is not split: its continuation bytes go with it.
        while (cut > 0 && (quint8(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.truncate(cut);
    }
    return folder + '.' + name + ending;
}

// The name the bytes are to take: a symbolic link is followed to the file
// it names, as far as a chain of them goes.
QString final_target(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

} // namespace

DiskCalls& disk_calls() {
    static DiskCalls calls{::write, ::fsync, ::close};
    return calls;
}

QString isolated(const QString& text) {
    // FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE
    return QChar(0x2068) + text + QChar(0x2069);
}

QString quoted_path(const QString& path) {
    return QStringLiteral("«") + isolated(QDir::toNativeSeparators(path)) + QStringLiteral("»");
}

DecodedText decode_text(QByteArrayView bytes) {
    DecodedText d;
    for (const Mark& m : kMarks) {
        if (bytes.startsWith(m.bytes)) {
            d.encoding = m.encoding;
            bytes = bytes.sliced(m.bytes.size());
            break;
        }
    }
    QStringDecoder decode = decoder(d.encoding);
    d.text = decode(bytes);
    switch (d.encoding) {
    case TextEncoding::Utf8:
        d.invalidAt = first_invalid_utf8(bytes);
        break;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        d.invalidAt = first_invalid_utf16(bytes, d.encoding == TextEncoding::Utf16BE);
        break;
    case TextEncoding::Windows1256:
        break;
    }
    return d;
}

std::optional<QByteArray> encode_text(QStringView text, TextEncoding encoding) {
    QStringEncoder encode = encoder(encoding);
    if (!encode.isValid())
        return std::nullopt;
    QByteArray bytes = encode(text);
    if (encode.hasError())
        return std::nullopt;
    // Code page bytes that begin as a byte-order mark does (the letters «ï»؟»,
    // a right-to-left mark and «ے») would read back in another encoding.
    if (encoding == TextEncoding::Windows1256)
        for (const Mark& m : kMarks)
            if (bytes.startsWith(m.bytes))
                return std::nullopt;
    // The code page's converter may write a near character for one it lacks
    // (a best fit); only what reads back as it was counts as held.
    QStringDecoder decode = decoder(encoding);
    const QString back = decode(bytes);
    if (back != text || decode.hasError())
        return std::nullopt;
    return mark_of(encoding).toByteArray() + bytes;
}

QStringList split_lines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start).toString());
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start).toString());
    return lines;
}

QString join_lines(const QStringList& lines) {
    QString text;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

QString normalize_line_ends(QStringView text, QStringView end) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            out += end;
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QString file_read_error(const QString& path, const QString& reason) {
    return cannot_read(path, reason);
}

TextFileRead read_text_file(const QString& path) {
    TextFileRead r;
    QByteArray bytes;
    QString why;
    if (!read_regular_file(path, bytes, why)) {
        r.error = cannot_read(path, why);
        return r;
    }
    DecodedText d = decode_text(bytes);
    if (d.invalidAt >= 0) {
        r.error = cannot_read(
            path, QStringLiteral("ليس نصا صالحا بترميز ") + encoding_name(d.encoding) +
                      QStringLiteral(" (البايت رقم ") +
                      QString::number(d.invalidAt + 1 + mark_of(d.encoding).size()) + u')');
        return r;
    }
    r.text = std::move(d.text);
    r.encoding = d.encoding;
    return r;
}

QString write_file(const QString& path, QByteArrayView bytes) {
    const DiskCalls& calls = disk_calls();
    const QByteArray target = QFile::encodeName(final_target(path));
    const auto failed = [&](const QString& why) { return cannot_write(path, why); };
    // What stands under the name now: nothing, or a regular file that its
    // owner may write, whose permissions the new file takes.
    struct stat st;
    const bool exists = ::stat(target.constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return failed(not_a_file(st.st_mode, true));
    if (exists && ::access(target.constData(), W_OK) != 0)
        return failed(
            QCoreApplication::translate("QSaveFile", "Existing file %1 is not writable").arg(path));

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporary_path(target);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return failed(reason(errno));
    if (exists)
        ::fchmod(fd, st.st_mode & 07777);

    // Every byte written, then synced; a write that takes only part of the
    // bytes is followed by one for the rest, which says why it fails.
    int error = 0;
    const char* data = bytes.data();
    for (qsizetype left = bytes.size(); left > 0 && !error;) {
        const ssize_t n = calls.write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        else if (n == 0)
            error = ENOSPC;
        data += n > 0 ? n : 0;
        left -= n > 0 ? n : 0;
    }
    if (!error && calls.fsync(fd) != 0)
        error = errno;
    if (calls.close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return failed(reason(error));
    }
    // The new name made lasting too, where the system can sync a folder.
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder =
        slash < 0 ? QByteArray(".") : target.first(std::max<qsizetype>(slash, 1));
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

TextFileWrite write_text_file(const QString& path, QStringView text, TextEncoding encoding) {
    TextFileWrite w;
    w.encoding = encoding;
    std::optional<QByteArray> bytes = encode_text(text, encoding);
    if (!bytes && encoding == TextEncoding::Windows1256) {
        w.encoding = TextEncoding::Utf8;
        bytes = encode_text(text, w.encoding);
    }
    if (!bytes) {
        w.error = cannot_write(path, QStringLiteral("النص يحوي ما لا يمكن ترميزه بـ ") +
                                         encoding_name(w.encoding));
        return w;
    }
    w.error = write_file(path, *bytes);
    return w;
}

QString word_file_name(const QString& chosen) {
    return chosen + QStringLiteral(".doc");
}

TextFileWrite write_word_file(const QString& chosen, const QStringList& lines) {
    return write_text_file(word_file_name(chosen), join_lines(lines));
}

} // namespace tallyra
