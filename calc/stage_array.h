#pragma once
// Storage of the engine's stage arrays: [radial point i][k point j] values, allocated once per run.
//
// Every entry is zero when allocated (entries above a point's own nk keep what an earlier point
// wrote, and the writers read them). An allocation failure ends the process through
// OutOfMemoryExit, as every stage allocation does.

#include <cstddef>
#include <memory>
#include <new>

#include "calc/complex.h"

namespace orbek::calc {

[[noreturn]] void OutOfMemoryExit();

template <typename T>
class Grid2D {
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
  bool allocated() const { return data_ != nullptr; }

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
  bool allocated() const { return data_ != nullptr; }
  T* begin() { return data_.get(); }
  T* end() { return data_.get() + size_; }

 private:
  std::unique_ptr<T[]> data_;
  std::size_t size_ = 0;
};

using StageArray = Grid2D<Complex>;     // complex [radial point][k point]
using RealStageArray = Grid2D<long double>;
using KArray = Row<Complex>;            // complex per k point
using RealKArray = Row<long double>;    // real per k point or per radius

}  // namespace orbek::calc
