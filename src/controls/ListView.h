#pragma once
// A list view in report mode: captioned columns, one row per item with the
// item's text in column 0 and its sub-items in columns 1 and up, an optional
// check box per row, an optional unique key and a free tag per item, and one
// selected row. Items are numbered from 0. An item index outside the list
// throws std::out_of_range naming it.

#include "controls/Alignment.h"
#include "controls/CellOrder.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pw {

struct ListColumn {
    std::string caption;
    int width = 1000; // twips
    TextAlignment alignment = TextAlignment::Left;
};

struct ListItem {
    std::string text;
    std::vector<std::string> subItems; // subItems[0] is sub-item 1 (column 1)
    bool checked = false;
    std::string key; // unique in the list when not empty
    std::string tag;
};

// How a column's texts compare when sorting: by character code, or as
// numbers by value (before texts that are no numbers).
enum class SortKind { Text, Numeric };

class ListView {
public:
    void AddColumn(std::string caption, int width, TextAlignment alignment = TextAlignment::Left);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    const ListColumn& Column(int column) const;
    void ClearColumns() { columns_.clear(); }
    // Replaces every column.
    void SetColumns(std::vector<ListColumn> columns) { columns_ = std::move(columns); }

    // Whether rows show check boxes.
    bool CheckBoxes() const { return checkBoxes_; }
    void SetCheckBoxes(bool show) { checkBoxes_ = show; }

    // Appends an item and returns its index. A key already in the list
    // throws std::invalid_argument.
    std::size_t Add(std::string text, std::vector<std::string> subItems = {}, std::string key = {});
    void Remove(std::size_t index);
    void Clear();
    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

    const ListItem& Item(std::size_t index) const;
    // Column 0 is the item's text, column k its sub-item k; a sub-item
    // never set reads as empty.
    const std::string& Text(std::size_t index, int column = 0) const;
    void SetText(std::size_t index, int column, std::string text);
    bool Checked(std::size_t index) const { return Item(index).checked; }
    void SetChecked(std::size_t index, bool checked);
    void SetAllChecked(bool checked);
    const std::string& Tag(std::size_t index) const { return Item(index).tag; }
    void SetTag(std::size_t index, std::string tag);

    // The first item from index `from` on whose text in the column equals
    // text exactly.
    std::optional<std::size_t> Find(std::string_view text, int column = 0, std::size_t from = 0) const;
    std::optional<std::size_t> FindKey(std::string_view key) const;

    // Orders the items by the texts of a column; items with equal texts
    // keep their order and the selected item stays selected.
    void Sort(int column, SortOrder order, SortKind kind = SortKind::Text);

    std::optional<std::size_t> Selected() const { return selected_; }
    // Selects one item, or none.
    void Select(std::optional<std::size_t> index);

private:
    std::vector<ListColumn> columns_;
    std::vector<ListItem> items_;
    std::optional<std::size_t> selected_;
    bool checkBoxes_ = false;
};

} // namespace pw
