/*
 * Holds columns and items in two separate vectors, so an item may have more or fewer sub-items
 * than there are columns. Reading a missing sub-item gives a shared empty string, and writing one
 * grows the item. The selection is an index into items_, which Remove and Sort rewrite so that it
 * keeps naming the same item. Several mutators call Item only so that it throws for an index
 * outside the list.
 */
#include "controls/ListView.h"

#include <stdexcept>

namespace pw {

namespace {

// The function-local static outlives every call, so the reference returned to Text stays valid.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

void CheckColumnNumber(int column) {
    if (column < 0) {
        throw std::out_of_range("list column " + std::to_string(column) + " is negative");
    }
}

} // namespace

void ListView::AddColumn(std::string caption, int width, TextAlignment alignment) {
    columns_.push_back({std::move(caption), width, alignment});
}

const ListColumn& ListView::Column(int column) const {
    if (column < 0 || column >= ColumnCount()) {
        throw std::out_of_range("list column " + std::to_string(column) + " outside " +
                                std::to_string(ColumnCount()) + " columns");
    }
    return columns_[column];
}

std::size_t ListView::Add(std::string text, std::vector<std::string> subItems, std::string key) {
    // Empty keys skip this check, so any number of items may have no key.
    if (!key.empty() && FindKey(key)) {
        throw std::invalid_argument("list key \"" + key + "\" is already in the list");
    }
    items_.push_back({std::move(text), std::move(subItems), false, std::move(key), {}});
    return items_.size() - 1;
}

void ListView::Remove(std::size_t index) {
    Item(index);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    if (selected_ == index) {
        selected_.reset();
    } else if (selected_ && *selected_ > index) {
        --*selected_;
    }
}

void ListView::Clear() {
    items_.clear();
    selected_.reset();
}

const ListItem& ListView::Item(std::size_t index) const {
    if (index >= items_.size()) {
        throw std::out_of_range("list item " + std::to_string(index) + " outside " +
                                std::to_string(items_.size()) + " items");
    }
    return items_[index];
}

const std::string& ListView::Text(std::size_t index, int column) const {
    CheckColumnNumber(column);
    const auto& item = Item(index);
    if (column == 0) {
        return item.text;
    }
    auto sub = static_cast<std::size_t>(column - 1);
    // A column beyond the item's sub-items reads as the shared empty text instead of throwing.
    return sub < item.subItems.size() ? item.subItems[sub] : EmptyText();
}

void ListView::SetText(std::size_t index, int column, std::string text) {
    CheckColumnNumber(column);
    Item(index);
    auto& item = items_[index];
    if (column == 0) {
        item.text = std::move(text);
        return;
    }
    auto sub = static_cast<std::size_t>(column - 1);
    if (sub >= item.subItems.size()) {
        // The vector grows with empty strings up to the column: column 3 on an item with one
        // sub-item resizes it to three and sets subItems[2].
        item.subItems.resize(sub + 1);
    }
    item.subItems[sub] = std::move(text);
}

void ListView::SetChecked(std::size_t index, bool checked) {
    Item(index);
    items_[index].checked = checked;
}

void ListView::SetAllChecked(bool checked) {
    for (auto& item : items_) {
        item.checked = checked;
    }
}

void ListView::SetTag(std::size_t index, std::string tag) {
    Item(index);
    items_[index].tag = std::move(tag);
}

std::optional<std::size_t> ListView::Find(std::string_view text, int column, std::size_t from) const {
    CheckColumnNumber(column);
    // A from at or past the end finds nothing.
    for (std::size_t i = from; i < items_.size(); ++i) {
        if (Text(i, column) == text) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> ListView::FindKey(std::string_view key) const {
    if (key.empty()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].key == key) {
            return i;
        }
    }
    return std::nullopt;
}

void ListView::Sort(int column, SortOrder order, SortKind kind) {
    CheckColumnNumber(column);
    // With no columns defined, any non-negative column is accepted, and items lacking that
    // sub-item sort as empty text.
    if (!columns_.empty() && column >= ColumnCount()) {
        throw std::out_of_range("list column " + std::to_string(column) + " outside " +
                                std::to_string(ColumnCount()) + " columns");
    }
    std::vector<CellSortKey> keys;
    keys.reserve(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        keys.push_back(MakeSortKey(Text(i, column), kind == SortKind::Numeric));
    }
    auto positions = SortedOrder(keys, order);
    std::vector<ListItem> items;
    items.reserve(items_.size());
    std::optional<std::size_t> selected;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // The selected item's new index is the slot it lands in, so the selection follows the
        // item.
        if (selected_ == positions[i]) {
            selected = i;
        }
        items.push_back(std::move(items_[positions[i]]));
    }
    items_ = std::move(items);
    selected_ = selected;
}

void ListView::Select(std::optional<std::size_t> index) {
    if (index) {
        // Item is called only so that a bad index throws; nullopt clears the selection.
        Item(*index);
    }
    selected_ = index;
}

} // namespace pw
