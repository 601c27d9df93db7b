// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the engine tests.
#pragma once

#include "core/grid.h"
#include "shell/registry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable failure output for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
    *os << '}';
}

inline void PrintTo(const QSet<QString>& set, std::ostream* os) {
    QStringList list(set.begin(), set.end());
    list.sort();
    PrintTo(list, os);
}

namespace tallyra {
// Readable failure output for items: their window and name.
inline void PrintTo(ItemId item, std::ostream* os) {
    *os << int(item.window()) << ':' << item.name().toString().toStdString();
}
} // namespace tallyra

// A string literal of the test sources as a QString.
inline QString q(const char16_t* text) {
    return QString::fromUtf16(text);
}

// A text of Latin-1 characters: a verb, a choice word.
inline QString N(const char* name) {
    return QString::fromLatin1(name);
}

// The item a window names so; a name the window does not declare fails the
// test and gives no item.
inline tallyra::ItemId N(tallyra::WindowId window, const QString& name) {
    if (const std::optional<tallyra::ItemId> item = tallyra::item_named(window, name))
        return *item;
    ADD_FAILURE() << "no item " << name.toStdString() << " in window " << int(window);
    return {};
}

inline tallyra::ItemId N(tallyra::WindowId window, const char* name) {
    return N(window, QString::fromLatin1(name));
}

// The sum of the numbers in a column over the data rows.
// A file's name as the messages show it: between guillemets, and between
// the directional isolates that keep a path whole in a right-to-left line.
inline QString named(const QString& path) {
    return QStringLiteral("«\u2068") + QDir::toNativeSeparators(path) + QStringLiteral("\u2069»");
}

inline long long column_sum(const tallyra::Grid& t, int column) {
    long long sum = 0;
    for (int r = 1; r < t.rowCount(); ++r)
        sum += t.cell(column, r).toLongLong();
    return sum;
}

// The cells of a column over the data rows, top to bottom.
inline QStringList column_cells(const tallyra::Grid& t, int column) {
    QStringList cells;
    for (int r = 1; r < t.rowCount(); ++r)
        cells << t.cell(column, r);
    return cells;
}

// The command-line verbs of the registry.
inline QSet<QString> registered_verbs() {
    QSet<QString> verbs;
    for (const tallyra::Command& c : tallyra::registry())
        if (!c.verb.isEmpty())
            verbs.insert(c.verb);
    return verbs;
}

// The bytes of a file, or "(unreadable)".
inline QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Writes a file whole; false when it cannot be.
inline bool write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
