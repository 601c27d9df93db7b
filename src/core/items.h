// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows and the names of their items: every button, menu,
// menu item, control and key a window has, declared once per window as an
// enumeration of its own (MainItem::N73, WordSortItem::RadioGroup1), so that
// a name that is not declared, or one of another window, does not compile.
// The names are those the windows have always used. A name that comes as
// text (the tests, a file) becomes an item only through item_named(), which
// can fail.
#pragma once

#include <QHash>
#include <QLatin1StringView>
#include <QStringView>
#include <QtGlobal>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace tallyra {

// The windows in the order the program creates them.
enum class WindowId {
    None,
    Main,
    GoTo,          // the verse go-to dialog
    WordSort,      // the word sorting window
    PhraseList,    // the phrase list window
    About,         // the about window
    Notes,         // the notes pad
    Factorization, // the prime factorization window
    SurahChooser,  // the surah chooser
    VerseChooser,  // the verse-set chooser
    Distribution,  // the chart of the result per surah
};

// clang-format off

// The main window: the search bar's buttons and the keys of the window, the
// ordering selector and the table, the menu bar (MainMenu) with its menus,
// the table's context menu (PopupMenu1), the letter list's (PopupMenu2), the
// search button's (PopupMenu3), the display box's (PopupMenu4) and the
// search box's (PopupMenu5), and the controls that own those menus.
#define TALLYRA_MAIN_ITEMS(X)                                                                     \
    X(BitBtn1) X(BitBtn2) X(BitBtn3) X(BitBtn4) X(BitBtn5)                                        \
    X(FocusSearchBox) X(FocusTable) X(FocusDisplay)                                               \
    X(RadioGroup1) X(StringGrid1) X(Edit1) X(RichEdit1) X(ListBox1)                               \
    X(MainMenu) X(N108) X(N27) X(N44) X(N12)                                                      \
    X(N37) X(N26) X(N35) X(N36) X(N38) X(N39) X(N40) X(N33) X(N34)                                \
    X(ExportUtf8) X(ExportCsv) X(ExportSelectedCsv) X(ExportHtml)                                 \
    X(Distribution) X(N6)                                                                         \
    X(N20) X(N24) X(N25) X(N31) X(N01)                                                            \
    X(N8) X(N1) X(N2) X(N3) X(N5) X(N4) X(N46) X(N51) X(N77) X(N48) X(N49) X(N210) X(N310)        \
    X(N7) X(N9) X(N10) X(N11) X(N17) X(N18) X(N02) X(N43) X(N45) X(N13) X(N15)                    \
    X(N22) X(N28) X(N29) X(N30) X(N78)                                                            \
    X(PopupMenu1) X(N73) X(N79) X(N84) X(N97) X(N98)                                              \
    X(N58) X(N74) X(N56) X(N55) X(N57) X(N52) X(N53) X(N54)                                       \
    X(N59) X(N75) X(N60) X(N61) X(N62) X(N63) X(N64) X(N65)                                       \
    X(N66) X(N76) X(N67) X(N68) X(N69) X(N70) X(N71) X(N72)                                       \
    X(N93) X(N94) X(N91) X(N96) X(N82) X(N47)                                                     \
    X(StringGrid1Rows) X(DeleteSelected) X(DistributionOfTable)                                   \
    X(PopupMenu2) X(N80) X(N87) X(N92) X(N81) X(N89) X(N107)                                      \
    X(PopupMenu3) X(N86) X(N88) X(N104)                                                           \
    X(PopupMenu4) X(N103) X(N99) X(N105) X(N106) X(Copy1) X(N100)                                 \
    X(PopupMenu5)

// The verse go-to dialog: its surah list, its verse list and OK.
#define TALLYRA_GOTO_ITEMS(X) X(ListBox1) X(ListBox2) X(Button1)

// The word sorting window: the selector, the table, the key that passes the
// word on, the export button, the closing, and the table's context menu
// with its three filter submenus.
#define TALLYRA_WORD_SORT_ITEMS(X)                                                                \
    X(RadioGroup1) X(StringGrid1) X(PassOn) X(BitBtn1) X(Close)                                   \
    X(PopupMenu1) X(N1) X(N18) X(N19) X(N21) X(StringGrid1Rows)                                   \
    X(N3) X(N12) X(N13) X(N14) X(N4) X(N9) X(N10) X(N11) X(N5) X(N8) X(N6) X(N7)                  \
    X(N17) X(N2) X(N20)

// The phrase list: the independence options, the buttons, the list and its
// context menu.
#define TALLYRA_PHRASE_LIST_ITEMS(X)                                                              \
    X(RadioButton2) X(RadioButton1) X(BitBtn1) X(FocusInput) X(ListBox1) X(BitBtn2)               \
    X(PopupMenu1) X(N4) X(N5) X(N1) X(N2) X(N3) X(N9) X(N11) X(N13) X(N10) X(N7)

// The notes pad: the text box's context menu and the closing.
#define TALLYRA_NOTES_ITEMS(X)                                                                    \
    X(RichEdit1) X(PopupMenu1) X(Copy) X(Cut) X(Paste) X(SelectAll) X(Undo) X(N1) X(N5)           \
    X(FormClose)

// The prime factorization window: the keys typed, cancel and close.
#define TALLYRA_FACTORIZATION_ITEMS(X) X(FormKeyPress) X(SpeedButton1) X(SpeedButton3)

// The surah chooser: its list, its check box and its two buttons.
#define TALLYRA_SURAH_CHOOSER_ITEMS(X) X(ListBox1) X(CheckBox1) X(BitBtn1) X(BitBtn2)

// The verse-set chooser: its buttons, its check box, its three lists and
// the chosen-verse list's context menu.
#define TALLYRA_VERSE_CHOOSER_ITEMS(X)                                                            \
    X(BitBtn2) X(CheckBox1) X(BitBtn3) X(ListBox1) X(ListBox2) X(BitBtn1) X(ListBox3)             \
    X(PopupMenu1) X(N1) X(N2)

// The distribution chart: a click on a bar, the two picture buttons, close.
#define TALLYRA_DISTRIBUTION_ITEMS(X) X(Chart) X(SavePng) X(SaveSvg) X(Close)

// clang-format on

// The window whose items an enumeration names; specialised for each below.
template <class E> struct ItemsOf;

#define TALLYRA_ENUMERATOR(name) name,
#define TALLYRA_NAME(name) #name,
#define TALLYRA_ITEMS(Enum, Window, LIST)                                                          \
    enum class Enum : quint16 { LIST(TALLYRA_ENUMERATOR) };                                        \
    template <> struct ItemsOf<Enum> {                                                             \
        static constexpr WindowId window = WindowId::Window;                                       \
        static constexpr const char* names[] = {LIST(TALLYRA_NAME)};                               \
    };

// The windows that have items: the enumeration of each, its window and its
// list of names.
#define TALLYRA_WINDOWS_WITH_ITEMS(X)                                                              \
    X(MainItem, Main, TALLYRA_MAIN_ITEMS)                                                          \
    X(GoToItem, GoTo, TALLYRA_GOTO_ITEMS)                                                          \
    X(WordSortItem, WordSort, TALLYRA_WORD_SORT_ITEMS)                                             \
    X(PhraseListItem, PhraseList, TALLYRA_PHRASE_LIST_ITEMS)                                       \
    X(NotesItem, Notes, TALLYRA_NOTES_ITEMS)                                                       \
    X(FactorizationItem, Factorization, TALLYRA_FACTORIZATION_ITEMS)                               \
    X(SurahChooserItem, SurahChooser, TALLYRA_SURAH_CHOOSER_ITEMS)                                 \
    X(VerseChooserItem, VerseChooser, TALLYRA_VERSE_CHOOSER_ITEMS)                                 \
    X(DistributionItem, Distribution, TALLYRA_DISTRIBUTION_ITEMS)

TALLYRA_WINDOWS_WITH_ITEMS(TALLYRA_ITEMS)

#undef TALLYRA_ITEMS
#undef TALLYRA_NAME
#undef TALLYRA_ENUMERATOR

template <class E>
concept ItemName = requires {
    ItemsOf<E>::window;
};

// An item of any window: what the registry, the dispatch and the windows
// pass around. Made from a declared name (MainItem::N73 converts to one), or
// found by its text with item_named(); the default one is no item.
class ItemId {
public:
    constexpr ItemId() = default;
    template <ItemName E>
    constexpr ItemId(E item) // NOLINT: every declared name is an item
        : window_(ItemsOf<E>::window), index_(quint16(item)) {}

    constexpr WindowId window() const { return window_; }
    constexpr int index() const { return index_; }
    constexpr bool isNull() const { return window_ == WindowId::None; }
    // The name the window gives the item ("N73"); empty for no item.
    QLatin1StringView name() const;

    friend constexpr bool operator==(ItemId, ItemId) = default;

private:
    friend std::optional<ItemId> item_named(WindowId window, QStringView name);
    constexpr ItemId(WindowId window, quint16 index) : window_(window), index_(index) {}

    WindowId window_ = WindowId::None;
    quint16 index_ = 0;
};

inline size_t qHash(ItemId item, size_t seed = 0) {
    return ::qHash(quint32(int(item.window()) << 16 | item.index()), seed);
}

// The names declared for a window, in their order; none for a window
// without items.
std::span<const char* const> item_names(WindowId window);
// Every item declared for a window.
std::vector<ItemId> declared_items(WindowId window);
// The item of a window that bears this name, or nothing.
std::optional<ItemId> item_named(WindowId window, QStringView name);

// Enabled, visible and checked state of a button, a menu item or the
// ordering selector.
struct ItemState {
    bool enabled = true;
    bool visible = true;
    bool checked = false;
};

// The item states of one window. Items never set are enabled, visible and
// unticked. An item of another window stops the program with its name: the
// state of one window never holds an item of another.
class Items {
public:
    explicit Items(WindowId window) : window_(window) {}

    WindowId window() const { return window_; }
    ItemState state(ItemId item) const;
    bool enabled(ItemId item) const { return state(item).enabled; }
    bool visible(ItemId item) const { return state(item).visible; }
    bool checked(ItemId item) const { return state(item).checked; }
    void setEnabled(ItemId item, bool on) { at(item).enabled = on; }
    void setVisible(ItemId item, bool on) { at(item).visible = on; }
    void setChecked(ItemId item, bool on) { at(item).checked = on; }

    // The items whose state has been set, in no particular order.
    std::vector<ItemId> held() const;

private:
    ItemState& at(ItemId item);
    void check(ItemId item) const;

    WindowId window_;
    QHash<ItemId, ItemState> states_;
};

} // namespace tallyra
