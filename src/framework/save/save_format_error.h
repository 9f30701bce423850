#pragma once

#include <stdexcept>

/// A save file does not hold a record. Only this lets loading go on to the backup: any other error says nothing
/// against the file.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
