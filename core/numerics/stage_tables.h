#pragma once
// Storage of an engine's stage tables: [row][column] values and single rows, allocated once per run.
//
// Every entry is zero when allocated, so that nothing an earlier point, a failed or a cancelled
// calculation left unwritten is read as a value. An allocation failure calls the engine's
// out-of-memory exit, which ends the process; a table that was never allocated is empty and its
// release does nothing, also after a partial allocation.

#include <cstddef>
#include <memory>
#include <new>

namespace orbek::numerics {

template <typename T, void (*OutOfMemory)()>
class Table {
 public:
  void Allocate(std::size_t rows, std::size_t columns) {
    data_.reset(new (std::nothrow) T[rows * columns]());
    if (!data_ && rows * columns != 0) OutOfMemory();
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
  bool allocated() const { return data_ != nullptr; }

 private:
  std::unique_ptr<T[]> data_;
  std::size_t rows_ = 0, columns_ = 0;
};

template <typename T, void (*OutOfMemory)()>
class Row {
 public:
  void Allocate(std::size_t size) {
    data_.reset(new (std::nothrow) T[size]());
    if (!data_ && size != 0) OutOfMemory();
    size_ = size;
  }
  void Free() {
    data_.reset();
    size_ = 0;
  }
  T& operator[](std::size_t j) { return data_[j]; }
  const T& operator[](std::size_t j) const { return data_[j]; }
  std::size_t size() const { return size_; }
  bool allocated() const { return data_ != nullptr; }
  T* begin() { return data_.get(); }
  T* end() { return data_.get() + size_; }
  const T* begin() const { return data_.get(); }
  const T* end() const { return data_.get() + size_; }

 private:
  std::unique_ptr<T[]> data_;
  std::size_t size_ = 0;
};

}  // namespace orbek::numerics
