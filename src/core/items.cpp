// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/items.h"

#include <QByteArray>

namespace tallyra {

namespace {

template <class E> constexpr std::span<const char* const> names_of() {
    return ItemsOf<E>::names;
}

} // namespace

std::span<const char* const> item_names(WindowId window) {
    switch (window) {
    case WindowId::Main:
        return names_of<MainItem>();
    case WindowId::GoTo:
        return names_of<GoToItem>();
    case WindowId::WordSort:
        return names_of<WordSortItem>();
    case WindowId::PhraseList:
        return names_of<PhraseListItem>();
    case WindowId::Notes:
        return names_of<NotesItem>();
    case WindowId::Factorization:
        return names_of<FactorizationItem>();
    case WindowId::SurahChooser:
        return names_of<SurahChooserItem>();
    case WindowId::VerseChooser:
        return names_of<VerseChooserItem>();
    case WindowId::Distribution:
        return names_of<DistributionItem>();
    case WindowId::None:
    case WindowId::About:
        break;
    }
    return {};
}

QLatin1StringView ItemId::name() const {
    const std::span<const char* const> names = item_names(window_);
    return index_ < names.size() ? QLatin1StringView(names[index_]) : QLatin1StringView();
}

std::vector<ItemId> declared_items(WindowId window) {
    std::vector<ItemId> out;
    for (const char* name : item_names(window))
        out.push_back(*item_named(window, QString::fromLatin1(name)));
    return out;
}

std::optional<ItemId> item_named(WindowId window, QStringView name) {
    const std::span<const char* const> names = item_names(window);
    for (size_t i = 0; i < names.size(); ++i)
        if (name == QLatin1StringView(names[i]))
            return ItemId(window, quint16(i));
    return std::nullopt;
}

ItemState Items::state(ItemId item) const {
    check(item);
    return states_.value(item);
}

std::vector<ItemId> Items::held() const {
    return {states_.keyBegin(), states_.keyEnd()};
}

ItemState& Items::at(ItemId item) {
    check(item);
    return states_[item];
}

void Items::check(ItemId item) const {
    if (item.window() != window_)
        qFatal("The item %s of window %d was given to the items of window %d.",
               QByteArray(item.name().data(), item.name().size()).constData(), int(item.window()),
               int(window_));
}

} // namespace tallyra
