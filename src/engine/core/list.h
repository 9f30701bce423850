#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

[[noreturn]] void ThrowBadIndex(std::ptrdiff_t index, std::size_t count);

/// A vector whose element access is checked, and which counts in `int` as the game's data does.
template <class T>
class List : public std::vector<T> {
 public:
  using Base = std::vector<T>;
  using Base::Base;

  int Count() const { return static_cast<int>(this->size()); }

  decltype(auto) operator[](std::ptrdiff_t index) { return Base::operator[](Checked(index)); }
  decltype(auto) operator[](std::ptrdiff_t index) const { return Base::operator[](Checked(index)); }
  decltype(auto) front() { return (*this)[0]; }
  decltype(auto) front() const { return (*this)[0]; }
  decltype(auto) back() { return (*this)[Count() - 1]; }
  decltype(auto) back() const { return (*this)[Count() - 1]; }

  bool HasIndex(std::ptrdiff_t index) const { return static_cast<std::size_t>(index) < this->size(); }
  bool Contains(const T& value) const { return IndexOf(value) >= 0; }

  /// The place of the first element equal to `value`, or -1.
  int IndexOf(const T& value) const {
    const auto found = std::find(this->begin(), this->end(), value);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }

  void RemoveAt(std::ptrdiff_t index) { this->erase(this->begin() + static_cast<std::ptrdiff_t>(Checked(index))); }

  /// Removes the first element equal to `value`; false when there is none.
  bool Remove(const T& value) {
    const int index = IndexOf(value);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

 private:
  std::size_t Checked(std::ptrdiff_t index) const {
    if (!HasIndex(index)) [[unlikely]] {
      ThrowBadIndex(index, this->size());
    }
    return static_cast<std::size_t>(index);
  }
};
