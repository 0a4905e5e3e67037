#pragma once
// Storage of an engine's stage tables: [row][column] values and single rows, allocated once per run.
//
// Every entry is zero when allocated, so that nothing an earlier point, a failed or a cancelled
// calculation left unwritten is read as a value. The zeros are those of calloc, not a pass over
// the entries: a large table comes as fresh pages that the system hands over zeroed, and each page
// is first touched by the stage thread that writes it, not all of them by the run's thread at the
// allocation. Hence the entries are of types whose all-zero bytes are the value zero. An
// allocation failure calls the engine's out-of-memory exit, which ends the process; a table that
// was never allocated is empty and its release does nothing, also after a partial allocation.

#include <cstddef>
#include <cstdlib>
#include <limits>
#include <memory>
#include <type_traits>

#include "core/numerics/complex.h"

namespace orbek::numerics {

//! Whether a value whose bytes are all zero is the value zero (+0): true of the IEEE floating
//! types, the x87 extended one included, and of complex values over them.
template <typename T>
inline constexpr bool kZeroFromZeroBytes = std::is_floating_point_v<T> && std::numeric_limits<T>::is_iec559;
template <typename Real>
inline constexpr bool kZeroFromZeroBytes<BasicComplex<Real>> = kZeroFromZeroBytes<Real>;

namespace stage_tables_detail {

struct FreeEntries {
  void operator()(void* entries) const { std::free(entries); }
};

template <typename T>
using Entries = std::unique_ptr<T[], FreeEntries>;

//! n zero entries, or the out-of-memory exit.
template <typename T, void (*OutOfMemory)()>
Entries<T> ZeroEntries(std::size_t n) {
  static_assert(kZeroFromZeroBytes<T>, "calloc's zero bytes must be the value zero");
  // calloc's block holds T objects without a constructor run (T has an implicit lifetime), and
  // free ends them without a destructor.
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  static_assert(alignof(T) <= alignof(std::max_align_t));
  Entries<T> entries(static_cast<T*>(std::calloc(n, sizeof(T))));
  if (!entries && n != 0) OutOfMemory();
  return entries;
}

}  // namespace stage_tables_detail

template <typename T, void (*OutOfMemory)()>
class Table {
 public:
  void Allocate(std::size_t rows, std::size_t columns) {
    data_ = stage_tables_detail::ZeroEntries<T, OutOfMemory>(rows * columns);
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
  stage_tables_detail::Entries<T> data_;
  std::size_t rows_ = 0, columns_ = 0;
};

template <typename T, void (*OutOfMemory)()>
class Row {
 public:
  void Allocate(std::size_t size) {
    data_ = stage_tables_detail::ZeroEntries<T, OutOfMemory>(size);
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
  stage_tables_detail::Entries<T> data_;
  std::size_t size_ = 0;
};

}  // namespace orbek::numerics
