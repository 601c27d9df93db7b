// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/items.h"

#include <QByteArray>

namespace tallyra {

std::span<const char* const> item_names(WindowId window) {
// Expands to one case for each window with items, returning the names of that window's
// enumeration.
#define TALLYRA_NAMES_OF(Enum, Window, LIST)                                                       \
    case WindowId::Window:                                                                         \
        return ItemsOf<Enum>::names;
    switch (window) {
        TALLYRA_WINDOWS_WITH_ITEMS(TALLYRA_NAMES_OF)
    default:
        // None and About have no list of items, so they get an empty span.
        return {};
    }
#undef TALLYRA_NAMES_OF
}

QLatin1StringView ItemId::name() const {
    const std::span<const char* const> names = item_names(window_);
    // An index past the list gives an empty name rather than reading out of range.
    return index_ < names.size() ? QLatin1StringView(names[index_]) : QLatin1StringView();
}

std::vector<ItemId> declared_items(WindowId window) {
    std::vector<ItemId> out;
    // The lookup always succeeds here, since each name comes from that same window's list.
    for (const char* name : item_names(window))
        out.push_back(*item_named(window, QString::fromLatin1(name)));
    return out;
}

std::optional<ItemId> item_named(WindowId window, QStringView name) {
    const std::span<const char* const> names = item_names(window);
    // A linear search that returns the first index whose name matches.
    for (size_t i = 0; i < names.size(); ++i)
        if (name == QLatin1StringView(names[i]))
            return ItemId(window, quint16(i));
    return std::nullopt;
}

ItemState Items::state(ItemId item) const {
    check(item);
    // value() gives a default state (enabled, visible, unticked) for an unset item without storing
    // it.
    return states_.value(item);
}

std::vector<ItemId> Items::held() const {
    return {states_.keyBegin(), states_.keyEnd()};
}

ItemState& Items::at(ItemId item) {
    check(item);
    // operator[] stores a default state first, so the item shows in held() from then on.
    return states_[item];
}

void Items::check(ItemId item) const {
    // A mismatch ends the program through qFatal, naming the item and both windows.
    if (item.window() != window_)
        qFatal("The item %s of window %d was given to the items of window %d.",
               QByteArray(item.name().data(), item.name().size()).constData(), int(item.window()),
               int(window_));
}

} // namespace tallyra
