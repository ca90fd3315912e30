// Every message text the run can end with, in one place. Callers and scripts match these
// texts byte for byte; the tests pin them.
#pragma once

#include <string_view>

namespace quivane::messages {

// Reading "input.txt". The item is always the first of its read.
inline constexpr std::string_view end_of_file = "End of file";
inline constexpr std::string_view bad_real = "Bad real number in item 1 of list input";
inline constexpr std::string_view zero_repeat = "Zero repeat count in item 1 of list input";
inline constexpr std::string_view repeat_overflow = "Repeat count overflow in item 1 of list input";
inline constexpr std::string_view conversion_error = "Error during floating point read";
inline constexpr std::string_view read_on_write_only = "Cannot read from file opened for WRITE";

// Writing "output.txt".
inline constexpr std::string_view write_on_read_only = "Cannot write to file opened for READ";
inline constexpr std::string_view broken_conversion = "printf is broken";

// Opening a file: the text around its quoted name.
struct around_name {
  std::string_view before, after;
};
inline constexpr around_name is_directory = {"", " is a directory"};
inline constexpr around_name permission_denied = {"Permission denied trying to open file ", ""};
inline constexpr around_name does_not_exist = {"File ", " does not exist"};

// The operating-system report.
inline constexpr std::string_view memory = "Memory allocation failed";

}  // namespace quivane::messages
