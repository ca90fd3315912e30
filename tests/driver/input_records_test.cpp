// Tests of the design reader: line texts and what they yield, the line rules across a whole
// input, every cut of a valid input, real files and pipes (blocks, failed reads, interrupted
// reads, write-only access) and the wiring of the two reports a read can end the run with.
#include "driver/input_records.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "driver/data_file.h"

#include "tests/allocation_limit.h"  // to reach the reader's out-of-memory report

namespace quivane {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view end_of_file = "End of file";
constexpr std::string_view bad_real = "Bad real number in item 1 of list input";
constexpr std::string_view zero_repeat = "Zero repeat count in item 1 of list input";
constexpr std::string_view repeat_overflow = "Repeat count overflow in item 1 of list input";

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double qnan = std::numeric_limits<double>::quiet_NaN();
constexpr double denorm_min = std::numeric_limits<double>::denorm_min();

design_item value(double x) { return {item_kind::value, x, {}}; }
const design_item empty_item{item_kind::empty, 0.0, {}};
design_item fails(std::string_view message) { return {item_kind::failure, 0.0, std::string(message)}; }

// Values by bit pattern, so that -0, the sign of NaN and every last bit count.
std::string describe(const design_item& item) {
  switch (item.kind) {
    case item_kind::value: {
      char text[64];
      std::snprintf(text, sizeof text, "value %.17g (0x%016" PRIx64 ")", item.value,
                    std::bit_cast<std::uint64_t>(item.value));
      return text;
    }
    case item_kind::empty: return "empty item";
    case item_kind::failure: return "failure: " + item.message;
  }
  return "?";
}

std::string shown(std::string_view bytes) {
  std::string out = "\"";
  for (unsigned char c : bytes) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02x", c);
    out += c >= 32 && c < 127 ? std::string(1, static_cast<char>(c)) : std::string(hex);
  }
  return out + "\"";
}

// Up to COUNT reads of BYTES, stopping after the first failure.
std::vector<std::string> read_items(std::string_view bytes, int count) {
  input_cursor in(bytes);
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) {
    const design_item item = scan_design_item(in);
    out.push_back(describe(item));
    if (item.kind == item_kind::failure) break;
  }
  return out;
}

std::vector<std::string> described(const std::vector<design_item>& items) {
  std::vector<std::string> out;
  for (const design_item& item : items) out.push_back(describe(item));
  return out;
}

struct line_case {
  std::string_view line;   // without its LF
  design_item expected;
};

const line_case line_cases[] = {
    // Forms of a value and their conversion.
    {"  1.5  junk", value(1.5)},                // the rest of the line is never examined
    {"1.5 \0junk\x7f"sv, value(1.5)},
    {"1.5d2", value(150.0)},
    {"1.5D2", value(150.0)},
    {"2.5E-1", value(0.25)},
    {"1e+05", value(1e5)},
    {"1.5-3", value(1.5e-3)},                   // a bare sign starts the exponent
    {"2+4", value(20000.0)},
    {"5.", value(5.0)},
    {".5", value(0.5)},
    {"+.5", value(0.5)},
    {"5.e3", value(5000.0)},
    {"007", value(7.0)},
    {"0", value(0.0)},
    {"-0", value(-0.0)},
    {"-0.0e7", value(-0.0)},
    // Separators end the value; the rest of the line goes with it.
    {"1,5", value(1.0)},
    {"1/5", value(1.0)},
    {"1\t5", value(1.0)},
    {"\t1.5 ", value(1.5)},
    {"1.5\r", value(1.5)},                      // CR LF
    {"5\r6", value(5.0)},                       // a lone CR is a blank
    {"\r5", value(5.0)},
    // Range, subnormals, rounding of long decimals.
    {"1e400", value(inf)},
    {"-1e400", value(-inf)},
    {"1e-400", value(0.0)},
    {"-1e-400", value(-0.0)},
    {"1e99999999999999999999", value(inf)},
    {"-1e-99999999999999999999", value(-0.0)},
    {"4.9406564584124654e-324", value(denorm_min)},
    {"2.2250738585072011e-308", value(0x0.fffffffffffffp-1022)},
    // 40 significant digits just below and just above half of the smallest subnormal
    {"2.470328229206232720882843964341106861825e-324", value(0.0)},
    {"2.470328229206232720882843964341106861826e-324", value(denorm_min)},
    // 40 significant digits just below and just above 1 + 2^-53, halfway between doubles
    {"1.000000000000000111022302462515654042363", value(1.0)},
    {"1.000000000000000111022302462515654042364", value(0x1.0000000000001p+0)},
    // Special values.
    {"-Infinity", value(-inf)},
    {"INF", value(inf)},
    {"+inf", value(inf)},
    {"iNfInItY", value(inf)},
    {"NaN", value(qnan)},
    {"-nan", value(-qnan)},
    // Repeat prefix: one value is taken, the count only checked.
    {"3*0.25", value(0.25)},
    {"3*-inf", value(-inf)},
    {"200000000*1", value(1.0)},
    {"0000000000000000000002*1", value(1.0)},
    // Empty items.
    {",5", empty_item},
    {"  , 5", empty_item},
    {"/", empty_item},
    {" /0.5", empty_item},
    {"3* 0.25", empty_item},
    {"3*", empty_item},
    {"3*,1", empty_item},
    {"3*/", empty_item},
    {"3*\r", empty_item},
    // Bad real numbers.
    {"1;5", fails(bad_real)},                   // a semicolon is no separator
    {"1.5q0", fails(bad_real)},
    {"1.5Q0", fails(bad_real)},
    {"1.5e", fails(bad_real)},                  // exponent letter without digits
    {"1.5e+", fails(bad_real)},
    {"1.5-", fails(bad_real)},
    {"1.5e5e", fails(bad_real)},
    {"1.5e5.1", fails(bad_real)},
    {"1.5e5+3", fails(bad_real)},
    {"1.5.2", fails(bad_real)},                 // second point
    {"1..5", fails(bad_real)},
    {"- 5", fails(bad_real)},                   // blank after the sign
    {"-", fails(bad_real)},
    {"+,", fails(bad_real)},
    {"--5", fails(bad_real)},
    {".", fails(bad_real)},                     // mantissa without a digit
    {"-.", fails(bad_real)},
    {".e5", fails(bad_real)},
    {"+.d1", fails(bad_real)},
    {"e5", fails(bad_real)},
    {"-3*1", fails(bad_real)},                  // only digits may stand before the asterisk
    {"1.5*2", fails(bad_real)},
    {".5*2", fails(bad_real)},
    {"1e5*2", fails(bad_real)},
    {"*5", fails(bad_real)},
    {"3**1", fails(bad_real)},                  // second asterisk
    {"3*4*5", fails(bad_real)},
    {"3*-*", fails(bad_real)},
    {"infinit", fails(bad_real)},               // misspelt keywords or a suffix
    {"infi", fails(bad_real)},
    {"info", fails(bad_real)},
    {"inf5", fails(bad_real)},
    {"infinityy", fails(bad_real)},
    {"in", fails(bad_real)},
    {"nan()", fails(bad_real)},
    {"nana", fails(bad_real)},
    {"-n", fails(bad_real)},
    {"0x1p3", fails(bad_real)},                 // no hexadecimal form
    {"T", fails(bad_real)},
    {"\"1.5\"", fails(bad_real)},
    {"'1.5'", fails(bad_real)},
    {"\xEF\xBB\xBF" "1.5", fails(bad_real)},    // byte-order mark
    {"1.5\f", fails(bad_real)},                 // form feed is no separator
    {"\0" "1.5"sv, fails(bad_real)},            // a NUL has no role
    {"1.5\0"sv, fails(bad_real)},
    // Repeat counts, checked when the asterisk is read.
    {"0*1", fails(zero_repeat)},
    {"000*", fails(zero_repeat)},
    {"200000001*1", fails(repeat_overflow)},
    {"4294967296*1", fails(repeat_overflow)},   // 2^32: wraps to zero unless saturated
    {"18446744073709551616*1", fails(repeat_overflow)},   // 2^64
    {"99999999999999999999999999999999999999*1", fails(repeat_overflow)},
};

// Each line is followed by "7": the next read must begin on that line, after a value, an
// empty item or a bad value (whose rest of line is consumed before the failure).
TEST(ScanDesignItem, LineTexts) {
  for (const line_case& c : line_cases) {
    const std::string bytes = std::string(c.line) + "\n7\n";
    input_cursor in(bytes);
    EXPECT_EQ(describe(scan_design_item(in)), describe(c.expected)) << shown(c.line);
    const bool line_consumed = c.expected.kind != item_kind::failure || c.expected.message == bad_real;
    if (line_consumed) {
      EXPECT_EQ(describe(scan_design_item(in)), describe(value(7.0))) << "after " << shown(c.line);
    }
  }
}

// Texts far longer than any block or small buffer.
TEST(ScanDesignItem, LongTexts) {
  const std::string zeros(100000, '0');
  EXPECT_EQ(read_items("0." + zeros + "1e100001\n", 1)[0], describe(value(1.0)));
  EXPECT_EQ(read_items("-" + zeros + "25" + zeros + ".5d-100000\n", 1)[0], describe(value(-25.0)));
  EXPECT_EQ(read_items(zeros + "3*2.5\n", 1)[0], describe(value(2.5)));
  EXPECT_EQ(read_items(std::string(100000, '9') + "*2.5\n", 1)[0], describe(fails(repeat_overflow)));
  EXPECT_EQ(read_items("1 " + std::string(100000, 'x') + "\n2\n", 2),
            described({value(1.0), value(2.0)}));
}

struct file_case {
  std::string_view bytes;
  int reads;
  std::vector<design_item> expected;   // one per read until the first failure
};

TEST(ScanDesignItem, WholeInputs) {
  const file_case cases[] = {
      {"", 1, {fails(end_of_file)}},
      {"   ", 1, {fails(end_of_file)}},
      {"\n \t\n\r\n", 1, {fails(end_of_file)}},           // only blank lines
      {"1\n2", 2, {value(1), fails(end_of_file)}},         // last line without LF
      {"1\n2 ", 2, {value(1), fails(end_of_file)}},
      {"1\n2,", 2, {value(1), fails(end_of_file)}},
      {"1\n3*", 2, {value(1), fails(end_of_file)}},
      {"1\n,", 2, {value(1), fails(end_of_file)}},
      {"1\n\n,  ", 2, {value(1), fails(end_of_file)}},
      {"1\nabc", 2, {value(1), fails(end_of_file)}},       // bad value on a last line without LF
      {"1\nabc\n", 2, {value(1), fails(bad_real)}},
      {"1\n0*5", 2, {value(1), fails(zero_repeat)}},       // raised at the asterisk
      {"1\r\n2\r\n", 2, {value(1), value(2)}},
      {"\n\n  \t\n1\n\r\n\t\r\n2\n\n", 3, {value(1), value(2), fails(end_of_file)}},
      {"1 2 3\n4\n", 2, {value(1), value(4)}},
      // After a blank line a comma is passed over ...
      {"\n,0.5\n", 1, {value(0.5)}},
      {"\n , 0.5\n", 1, {value(0.5)}},
      {"\r\n,\r\n\n,\t\n0.5\n", 1, {value(0.5)}},
      // ... unless a comma or a slash follows it; a slash always gives an empty item.
      {"\n,,0.5\n7\n", 2, {empty_item, value(7)}},
      {"\n,/\n7\n", 2, {empty_item, value(7)}},
      {"\n,\r,5\n7\n", 2, {empty_item, value(7)}},        // a lone CR is a blank
      {"\n/0.5\n7\n", 2, {empty_item, value(7)}},
      // On a line that is not after a blank line, a comma is an empty item.
      {",0.5\n7\n", 2, {empty_item, value(7)}},
      {"\xEF\xBB\xBF" "1.5\n2\n", 2, {fails(bad_real)}},  // byte-order mark
  };
  for (const file_case& c : cases) {
    EXPECT_EQ(read_items(c.bytes, c.reads), described(c.expected)) << shown(c.bytes);
  }
}

std::string numbered_lines(int count, std::string_view between) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += std::to_string(i) + ".5\n" + std::string(between);
  return text;
}

std::vector<design_item> numbered_values(int count) {
  std::vector<design_item> out;
  for (int i = 1; i <= count; ++i) out.push_back(value(i + 0.5));
  return out;
}

TEST(ScanDesignItem, ShortAndFullDesigns) {
  std::vector<design_item> short_design = numbered_values(123);
  short_design.push_back(fails(end_of_file));
  EXPECT_EQ(read_items(numbered_lines(123, ""), 124), described(short_design));
  EXPECT_EQ(read_items("\n \r\n" + numbered_lines(124, "\t\n\r\n \n") + "junk\n", 124),
            described(numbered_values(124)));
}

// Every prefix of a valid input yields the items whose lines it holds to their LF, then
// "End of file".
TEST(ScanDesignItem, EveryCutOfAValidInput) {
  struct line {
    std::string_view text;
    bool item;
  };
  const line lines[] = {{" 1.5  junk\n", true}, {"\n", false},        {" \t\r\n", false},
                        {"3*0.25\r\n", true},   {"-Infinity,7\n", true}, {",skip\n", true},
                        {"\n", false},          {",2+4\n", true},       {"  /x\n", true},
                        {"1e-400 \n", true}};
  const std::vector<design_item> items = {value(1.5), value(0.25), value(-inf), empty_item,
                                          value(20000), empty_item, value(0.0)};
  std::string text;
  std::vector<std::size_t> item_ends;   // length of the input that completes each item
  for (const line& l : lines) {
    text += l.text;
    if (l.item) item_ends.push_back(text.size());
  }
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    std::vector<design_item> expected;
    for (std::size_t k = 0; k < items.size() && item_ends[k] <= cut; ++k) expected.push_back(items[k]);
    if (expected.size() < items.size()) expected.push_back(fails(end_of_file));
    const int reads = static_cast<int>(items.size());
    EXPECT_EQ(read_items(std::string_view(text).substr(0, cut), reads), described(expected))
        << "cut at " << cut;
  }
}

// A scratch directory, removed with what it holds.
struct scratch_dir {
  std::filesystem::path path;
  scratch_dir() {
    char name[] = "/tmp/quivane_reader_XXXXXX";
    if (::mkdtemp(name) == nullptr) std::abort();
    path = name;
  }
  ~scratch_dir() { std::filesystem::remove_all(path); }
  std::string write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = path / name;
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
  }
};

// 124 values in three blocks: one value straddles the first block boundary, and the CR of a
// CR LF is the last byte of the second block.
TEST(ReadDesignFile, ValuesAcrossBlockBoundaries) {
  constexpr std::size_t block = input_cursor::block_size;
  std::string text = std::string(block - 7, ' ') + "\n";
  std::vector<design_item> expected;
  const auto add = [&](const std::string& line, double x) {
    text += line;
    expected.push_back(value(x));
  };
  add("1.2345678901234567e-5\n", 1.2345678901234567e-5);
  for (int i = 0; text.size() < 2 * block - 200; ++i) {
    add(std::to_string(i) + ".25 " + std::string(120, '-') + "\n", i + 0.25);
  }
  text += std::string(2 * block - 1 - text.size(), ' ') + "\r\n";
  for (int i = 0; expected.size() < 124; ++i) {
    add(std::string("-").append(std::to_string(i)).append("d-1\n"), -(i / 10.0));
  }
  text += "never examined \xff\0\n"sv;
  ASSERT_EQ(text[2 * block - 1], '\r');
  ASSERT_GT(text.size(), 2 * block);

  const scratch_dir dir;
  data_file& file = open_data_file(dir.write("input.txt", text), input_unit, 20);
  input_cursor in(file);
  std::vector<std::string> got;
  for (std::size_t i = 0; i < expected.size(); ++i) got.push_back(describe(scan_design_item(in)));
  close_data_file(file, 24);
  EXPECT_EQ(got, described(expected));
}

// An empty file is at its end from the opening on, even if bytes are appended later.
TEST(ReadDesignFile, EmptyAtOpeningStaysAtItsEnd) {
  const scratch_dir dir;
  const std::string path = dir.write("input.txt", "");
  data_file& file = open_data_file(path, input_unit, 20);
  input_cursor in(file);
  dir.write("input.txt", "1\n");
  EXPECT_EQ(describe(scan_design_item(in)), describe(fails(end_of_file)));
  close_data_file(file, 24);
}

TEST(ReadDesignFile, WriteOnlyFileFailsBeforeTakingAByte) {
  const scratch_dir dir;
  data_file file;
  file.fd = ::open(dir.write("input.txt", "1\n").c_str(), O_RDWR);
  ASSERT_GE(file.fd, 0);
  file.access = file_access::write_only;
  input_cursor in(file);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(describe(scan_design_item(in)), describe(fails("Cannot read from file opened for WRITE")));
  }
  EXPECT_EQ(::lseek(file.fd, 0, SEEK_CUR), 0);
  ::close(file.fd);
}

TEST(ReadDesignFile, FailedReadGivesTheSystemsText) {
  const scratch_dir dir;
  data_file file;
  file.fd = ::open(dir.path.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(file.fd, 0);
  input_cursor in(file);
  EXPECT_EQ(describe(scan_design_item(in)), describe(fails(std::strerror(EISDIR))));
  ::close(file.fd);
}

// On a pipe that holds exactly the lines, each read ends at its LF without asking for more;
// a read that must wait for more bytes gets the system's refusal instead.
TEST(ReadDesignFile, ReadsStopAtTheirLineEnd) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string_view bytes = "1\n2\r\n\n,3 tail\r\n";
  ASSERT_EQ(::write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ASSERT_EQ(::fcntl(ends[0], F_SETFL, O_NONBLOCK), 0);
  data_file file;
  file.fd = ends[0];
  input_cursor in(file);
  std::vector<std::string> got;
  for (int i = 0; i < 4; ++i) got.push_back(describe(scan_design_item(in)));
  EXPECT_EQ(got, described({value(1), value(2), value(3), fails(std::strerror(EAGAIN))}));
  ::close(ends[0]);
  ::close(ends[1]);
}

void ignore_signal(int) {}

// Signals hit the reader while it waits on an empty pipe; the value written afterwards
// still arrives.
TEST(ReadDesignFile, InterruptedReadsAreRetried) {
  struct sigaction action {}, previous {};
  action.sa_handler = ignore_signal;   // no SA_RESTART: read() returns EINTR
  ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous), 0);
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const pthread_t reader = ::pthread_self();
  std::thread writer([&] {
    for (int i = 0; i < 10; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ::pthread_kill(reader, SIGUSR1);
    }
    if (::write(ends[1], "4.5\n", 4) != 4) std::abort();
  });
  data_file file;
  file.fd = ends[0];
  input_cursor in(file);
  const design_item item = scan_design_item(in);
  writer.join();
  EXPECT_EQ(describe(item), describe(value(4.5)));
  ::sigaction(SIGUSR1, &previous, nullptr);
  ::close(ends[0]);
  ::close(ends[1]);
}

TEST(ReadDesignValue, StoresTheValueOrNanForAnEmptyItem) {
  input_cursor in("-2.5\n/\n"sv);
  double x = 0.0;
  read_design_value(in, x, 22);
  EXPECT_EQ(x, -2.5);
  read_design_value(in, x, 22);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(qnan));
}

TEST(ReadDesignValueDeathTest, FailureEndsTheRunWithTheReport) {
  const scratch_dir dir;
  dir.write("input.txt", "0.5\n1.5.2\n");
  EXPECT_EXIT(
      {
        if (::chdir(dir.path.c_str()) != 0) std::abort();
        data_file& file = open_data_file("input.txt", input_unit, 20);
        input_cursor in(file);
        double x[2];
        for (double& v : x) read_design_value(in, v, 22);
      },
      testing::ExitedWithCode(2),
      "^At line 22 of file quivane \\(unit = 7, file = 'input\\.txt'\\)\n"
      "Runtime error: Bad real number in item 1 of list input\n$");
}

TEST(ReadDesignValueDeathTest, ExhaustedMemoryEndsTheRunWithTheReport) {
  const std::string digits = std::string(4 << 20, '1') + "\n";
  EXPECT_EXIT(
      {
        input_cursor in(digits);
        allocation_limit = 1 << 20;
        scan_design_item(in);
      },
      testing::ExitedWithCode(1),
      "^Operating system error: " + std::string(std::strerror(ENOMEM)) +
          "\nMemory allocation failed\n$");
}

}  // namespace
}  // namespace quivane
