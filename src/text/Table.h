#pragma once
// Arrays and tables indexed from 1, as the rankings number their rows.
// Every access is checked; an index outside the bounds throws
// std::out_of_range.

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace pw {

// Elements 1 .. Size().
template <typename T> class Array {
public:
    Array() = default;
    explicit Array(int size) : items_(static_cast<size_t>(size > 0 ? size : 0)) {}
    Array(std::initializer_list<T> items) : items_(items) {}

    int Size() const { return static_cast<int>(items_.size()); }
    T& operator()(int i) { return items_[Index(i)]; }
    const T& operator()(int i) const { return items_[Index(i)]; }

private:
    size_t Index(int i) const {
        if (i < 1 || i > Size()) {
            throw std::out_of_range("array index " + std::to_string(i) + " outside 1.." +
                                    std::to_string(Size()));
        }
        return static_cast<size_t>(i - 1);
    }
    std::vector<T> items_;
};

// Cells (i, j) with i in 1 .. Size1() and j in 1 .. Size2(). Which index is
// the row is up to the user of the table.
template <typename T> class Table {
public:
    Table() = default;
    Table(int size1, int size2)
        : size1_(size1 > 0 ? size1 : 0), size2_(size2 > 0 ? size2 : 0),
          cells_(static_cast<size_t>(size1_) * static_cast<size_t>(size2_)) {}

    int Size1() const { return size1_; }
    int Size2() const { return size2_; }
    T& operator()(int i, int j) { return cells_[Index(i, j)]; }
    const T& operator()(int i, int j) const { return cells_[Index(i, j)]; }

private:
    size_t Index(int i, int j) const {
        if (i < 1 || i > size1_ || j < 1 || j > size2_) {
            throw std::out_of_range("table cell (" + std::to_string(i) + ", " + std::to_string(j) +
                                    ") outside (1.." + std::to_string(size1_) + ", 1.." +
                                    std::to_string(size2_) + ")");
        }
        return static_cast<size_t>(i - 1) * static_cast<size_t>(size2_) + static_cast<size_t>(j - 1);
    }
    int size1_ = 0;
    int size2_ = 0;
    std::vector<T> cells_;
};

} // namespace pw
