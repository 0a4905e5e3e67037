#pragma once
// Storage of the library's stage tables: [row][column] values and per-k or per-radius rows,
// allocated once per run and zero when allocated, so that nothing a failed or cancelled k left
// unwritten can be stale. An allocation failure ends the process through OutOfMemoryExit; a table
// that was never allocated is empty and its release does nothing, also after a partial allocation.

#include <cstddef>
#include <memory>
#include <new>

namespace orbek::library {

[[noreturn]] void OutOfMemoryExit();

template <typename T>
class Table {
 public:
  void Allocate(std::size_t rows, std::size_t columns) {
    data_.reset(new (std::nothrow) T[rows * columns]());
    if (!data_ && rows * columns != 0) OutOfMemoryExit();
    rows_ = rows;
    columns_ = columns;
  }
  void Free() {
    data_.reset();
    rows_ = columns_ = 0;
  }
  T* operator[](std::size_t i) { return data_.get() + i * columns_; }
  const T* operator[](std::size_t i) const { return data_.get() + i * columns_; }
  std::size_t rows() const { return rows_; }
  std::size_t columns() const { return columns_; }

 private:
  std::unique_ptr<T[]> data_;
  std::size_t rows_ = 0, columns_ = 0;
};

template <typename T>
class Row {
 public:
  void Allocate(std::size_t size) {
    data_.reset(new (std::nothrow) T[size]());
    if (!data_ && size != 0) OutOfMemoryExit();
    size_ = size;
  }
  void Free() {
    data_.reset();
    size_ = 0;
  }
  T& operator[](std::size_t j) { return data_[j]; }
  const T& operator[](std::size_t j) const { return data_[j]; }
  std::size_t size() const { return size_; }
  T* begin() { return data_.get(); }
  T* end() { return data_.get() + size_; }

 private:
  std::unique_ptr<T[]> data_;
  std::size_t size_ = 0;
};

}  // namespace orbek::library
