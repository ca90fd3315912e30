// The three reports that end a failed run. Each writes its lines to standard error, closes
// every attached file (handing over what was collected for it) and ends the process with
// its own exit status. None returns.
#pragma once

#include <string_view>

namespace quivane {

inline constexpr int exit_io_failure = 2;
inline constexpr int exit_os_failure = 1;
inline constexpr int exit_internal_failure = 3;

// Source name shown on every locus line.
inline constexpr std::string_view source_name = "quivane";
// Marks the message line of an I/O failure as the run-time system's.
inline constexpr std::string_view io_message_prefix = "Runtime error: ";

// "At line L of file quivane (unit = U, file = 'NAME')", then the prefixed message; status 2.
[[noreturn]] void report_io_failure(int line, int unit, std::string_view message);
// "Operating system error: " with the text of the current errno, then the message; status 1.
[[noreturn]] void report_os_failure(std::string_view message);
// The operating-system report of memory that could not be had, with the text of ENOMEM.
[[noreturn]] void report_out_of_memory();
// The locus line, then "Internal Error: " and the message; status 3.
[[noreturn]] void report_internal_failure(int line, int unit, std::string_view message);

}  // namespace quivane
