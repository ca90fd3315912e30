// End-to-end runs of the quivane binary in a scratch directory. Each case checks the exit
// status, standard output, standard error byte for byte, and every entry of the directory
// afterwards: what a run creates or replaces, and that it leaves everything else alone (no
// core file either). The expected "output.txt" comes from func and the field formatter
// in-process, so these runs check the plumbing from "input.txt" to "output.txt"; the zero
// design pins the objective's line and the NaN lines independently of both.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "driver/func.h"
#include "driver/problem_tables.h"
#include "driver/result_field.h"
#include "tests/process/binary_run.h"
#include "tests/process/scratch_dir.h"

namespace quivane::process {
namespace {

using design = std::array<double, n_design>;

constexpr std::size_t record_bytes = 28;
constexpr std::size_t output_bytes = 69 * record_bytes;

// Neighbouring entries differ, so that values read out of order change f.
design sample_design() {
  design x;
  for (int i = 0; i < n_design; ++i) x[i] = (i % 11) * 0.0625 + (i / 11) * 0.5;
  return x;
}

// The first COUNT values, one per line, each as its shortest round-trip decimal.
std::string design_text(const design& x, int count = n_design) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, x[i]).ptr;
    text.append(digits, end).push_back('\n');
  }
  return text;
}

std::string result_record(double v) {
  char field[result_field_width];
  EXPECT_TRUE(format_result_field(v, field));
  return std::string(field, result_field_width) + '\n';
}

struct evaluation {
  double f = 0.0;
  std::array<double, n_constraints> g{};
};

evaluation evaluate(const design& x) {
  evaluation e;
  const int n = n_design, m = n_constraints;
  func(n, m, x.data(), e.f, e.g.data());
  return e;
}

std::string expected_output(const design& x) {
  const evaluation e = evaluate(x);
  std::string text = result_record(e.f);
  for (double v : e.g) text += result_record(v);
  return text;
}

const std::string sample_input = design_text(sample_design());
const std::string old_output = "an older result\nthat a failed run must leave as it is\n";

// The sample input with line LINE (from 1) replaced by TEXT.
std::string sample_input_with(int line, const std::string& text) {
  const design x = sample_design();
  return design_text(x, line - 1) + text + '\n' + sample_input.substr(design_text(x, line).size());
}

std::string io_report(int line, int unit, const std::string& file, const std::string& message) {
  return "At line " + std::to_string(line) + " of file quivane (unit = " + std::to_string(unit) +
         ", file = '" + file + "')\nRuntime error: " + message + "\n";
}

template <class test_case>
std::string case_name(const testing::TestParamInfo<test_case>& param) {
  return param.param.name;
}

void skip_without_unprivileged_user(bool unprivileged) {
  if (unprivileged && !unprivileged_runs_possible())
    GTEST_SKIP() << "needs a user who is not root, and this root cannot give up its ids";
}

// --- Runs that fail: the report, status 2, nothing on stdout, the directory as it was. ---

struct failure_case {
  const char* name;
  bool unprivileged;
  void (*setup)(const scratch_dir&);
  int line;
  int unit;
  std::string file;
  std::string message;
  bool creates_empty_input = false;  // the one change that a failed run may make
};

const failure_case failure_cases[] = {
    {"MissingInput", false, [](const scratch_dir& d) { d.write("output.txt", old_output); }, 22, 7,
     "input.txt", "End of file", true},
    {"MissingInputInLockedDirectory", true,
     [](const scratch_dir& d) {
       d.write("output.txt", old_output);
       d.set_mode(".", 0555);
     },
     20, 7, "", "Permission denied trying to open file 'input.txt'"},
    {"InputIsDirectory", false, [](const scratch_dir& d) { d.make_dir("input.txt"); }, 20, 7, "",
     "'input.txt' is a directory"},
    {"InputWithoutAnyPermission", true,
     [](const scratch_dir& d) { d.write("input.txt", sample_input, 0000); }, 20, 7, "",
     "Permission denied trying to open file 'input.txt'"},
    {"WriteOnlyInput", true,
     [](const scratch_dir& d) {
       d.write("input.txt", sample_input, 0200);
       d.write("output.txt", old_output);
     },
     22, 7, "input.txt", "Cannot read from file opened for WRITE"},
    {"InputOf123Values", false,
     [](const scratch_dir& d) {
       d.write("input.txt", design_text(sample_design(), 123));
       d.write("output.txt", old_output);
     },
     22, 7, "input.txt", "End of file"},
    {"MalformedValueOnLine50", false,
     [](const scratch_dir& d) {
       d.write("input.txt", sample_input_with(50, "0.2.5"));
       d.write("output.txt", old_output);
     },
     22, 7, "input.txt", "Bad real number in item 1 of list input"},
    {"InputLinkedIntoMissingDirectory", false,
     [](const scratch_dir& d) { d.make_link("input.txt", "missing/input.txt"); }, 20, 7, "",
     "File 'input.txt' does not exist"},
    {"ReadOnlyOutput", true,
     [](const scratch_dir& d) {
       d.write("input.txt", sample_input);
       d.write("output.txt", old_output, 0444);
     },
     29, 8, "output.txt", "Cannot write to file opened for READ"},
    {"OutputIsDirectory", false,
     [](const scratch_dir& d) {
       d.write("input.txt", sample_input);
       d.make_dir("output.txt");
     },
     28, 8, "", "'output.txt' is a directory"},
    {"OutputLinkedIntoMissingDirectory", false,
     [](const scratch_dir& d) {
       d.write("input.txt", sample_input);
       d.make_link("output.txt", "missing/output.txt");
     },
     28, 8, "", "File 'output.txt' does not exist"},
    {"OutputLinkedToItself", false,
     [](const scratch_dir& d) {
       d.write("input.txt", sample_input);
       d.make_link("output.txt", "output.txt");
     },
     28, 8, "", std::strerror(ELOOP)},
    // The records are held until the close, so the full device refuses them there.
    {"OutputLinkedToFullDevice", false,
     [](const scratch_dir& d) {
       d.write("input.txt", sample_input);
       d.make_link("output.txt", "/dev/full");
     },
     33, 8, "output.txt", std::strerror(ENOSPC)},
};

void PrintTo(const failure_case& c, std::ostream* out) { *out << c.name; }

class failed_run : public testing::TestWithParam<failure_case> {};

// Standard output is a terminal here: "done" would show there at once, even if the run then
// failed, while a pipe's buffer would be dropped at the exit and hide it.
TEST_P(failed_run, ReportsAndLeavesTheDirectoryAsItWas) {
  const failure_case& c = GetParam();
  skip_without_unprivileged_user(c.unprivileged);
  const scratch_dir dir;
  c.setup(dir);
  dir_snapshot expected = dir.snapshot();
  if (c.creates_empty_input) expected["input.txt"] = file_entry("");

  run_options options;
  options.unprivileged = c.unprivileged;
  options.out = stdout_sink::terminal;
  const run_result result = run_binary(dir.path(), options);

  EXPECT_TRUE(result.exited) << result;
  EXPECT_EQ(result.status, 2) << result;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, io_report(c.line, c.unit, c.file, c.message));
  EXPECT_EQ(dir.snapshot(), expected);
}

INSTANTIATE_TEST_SUITE_P(Run, failed_run, testing::ValuesIn(failure_cases),
                         case_name<failure_case>);

// --- Runs that succeed: "done", status 0, exactly the 69 new records in "output.txt". ---

struct success_case {
  const char* name;
  bool unprivileged;
  void (*setup)(const scratch_dir&);
  std::vector<std::string> args;
  stdout_sink out = stdout_sink::captured;
};

std::string many_old_lines() {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "an older line, longer than one record of the new file\n";
  return text;
}

const success_case success_cases[] = {
    {"FreshDirectory", false, [](const scratch_dir& d) { d.write("input.txt", sample_input); }, {}},
    {"ReadOnlyInput",
     true,
     [](const scratch_dir& d) { d.write("input.txt", sample_input, 0444); },
     {}},
    {"OldOutputOfMoreLines",
     false,
     [](const scratch_dir& d) {
       d.write("input.txt", sample_input);
       d.write("output.txt", many_old_lines());
     },
     {}},
    {"OldOutputShorterThanARecord",
     false,
     [](const scratch_dir& d) {
       d.write("input.txt", sample_input);
       d.write("output.txt", "x\n");
     },
     {}},
    {"EmptyOldOutput",
     false,
     [](const scratch_dir& d) {
       d.write("input.txt", sample_input);
       d.write("output.txt", "");
     },
     {}},
    {"WriteOnlyOutput",
     true,
     [](const scratch_dir& d) {
       d.write("input.txt", sample_input);
       d.write("output.txt", many_old_lines(), 0200);
     },
     {}},
    {"CommandLineArguments",
     false,
     [](const scratch_dir& d) { d.write("input.txt", sample_input); },
     {"--help", "-v", "other.txt", ""}},
    {"DoneOnATerminal",
     false,
     [](const scratch_dir& d) { d.write("input.txt", sample_input); },
     {},
     stdout_sink::terminal},
};

void PrintTo(const success_case& c, std::ostream* out) { *out << c.name; }

class successful_run : public testing::TestWithParam<success_case> {};

TEST_P(successful_run, WritesTheRecordsAndDone) {
  const success_case& c = GetParam();
  skip_without_unprivileged_user(c.unprivileged);
  const scratch_dir dir;
  c.setup(dir);
  dir_snapshot expected = dir.snapshot();
  const unsigned mode = expected.contains("output.txt") ? expected["output.txt"].mode : 0644;
  expected["output.txt"] = file_entry(expected_output(sample_design()), mode);

  run_options options;
  options.args = c.args;
  options.unprivileged = c.unprivileged;
  options.out = c.out;
  const run_result result = run_binary(dir.path(), options);

  EXPECT_TRUE(result.exited) << result;
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_EQ(result.out, "done\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(dir.snapshot(), expected);
}

INSTANTIATE_TEST_SUITE_P(Run, successful_run, testing::ValuesIn(success_cases),
                         case_name<success_case>);

// The objective of the all-zero design is 151.96793427421122, whose 23 digits
// 1.5196793427421121691623e+02 are cut after 16 decimals; every constraint has a value.
TEST(Run, ZeroDesignShowsItsObjectiveAndEveryConstraint) {
  const scratch_dir dir;
  const design zeros{};
  dir.write("input.txt", design_text(zeros));

  const run_result result = run_binary(dir.path());
  ASSERT_TRUE(result.exited && result.status == 0) << result;

  const dir_snapshot after = dir.snapshot();
  ASSERT_TRUE(after.contains("output.txt"));
  const std::string& output = after.at("output.txt").bytes;
  ASSERT_EQ(output.size(), output_bytes);
  EXPECT_EQ(output.substr(0, record_bytes), "       151.9679342742112169\n");
  const evaluation e = evaluate(zeros);
  for (int j = 0; j < n_constraints; ++j) {
    const std::string record = output.substr((j + 1) * record_bytes, record_bytes);
    EXPECT_EQ(record.back(), '\n') << "constraint " << j + 1;
    EXPECT_FALSE(std::isnan(e.g[j])) << "constraint " << j + 1;
    EXPECT_NE(record, std::string(24, ' ') + "NaN\n") << "constraint " << j + 1;
  }
}

// --- "output.txt" linked to something that is not a regular file: written, never cut. ---

TEST(Run, OutputLinkedToFifoReceivesTheRecords) {
  const scratch_dir dir;
  dir.write("input.txt", sample_input);
  dir.make_fifo("sink");
  dir.make_link("output.txt", "sink");
  const int reader = ::open((dir.path() / "sink").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0) << std::strerror(errno);
  const dir_snapshot before = dir.snapshot();

  const run_result result = run_binary(dir.path());

  std::string received;
  char block[4096];
  for (ssize_t n; (n = ::read(reader, block, sizeof block)) > 0;)
    received.append(block, static_cast<std::size_t>(n));
  ::close(reader);
  EXPECT_TRUE(result.exited && result.status == 0) << result;
  EXPECT_EQ(result.out, "done\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(received, expected_output(sample_design()));
  EXPECT_EQ(dir.snapshot(), before);
}

TEST(Run, OutputLinkedToNullDeviceSucceeds) {
  const scratch_dir dir;
  dir.write("input.txt", sample_input);
  dir.make_link("output.txt", "/dev/null");
  const dir_snapshot before = dir.snapshot();

  const run_result result = run_binary(dir.path());

  EXPECT_TRUE(result.exited && result.status == 0) << result;
  EXPECT_EQ(result.out, "done\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(dir.snapshot(), before);
}

// A file-size limit (ulimit -f) makes the system refuse the write-out at the close: that is
// the report, not the signal that such a write raises unless it is ignored.
TEST(Run, FileSizeLimitAtTheCloseIsReported) {
  constexpr std::size_t limit = 1000;
  const scratch_dir dir;
  dir.write("input.txt", sample_input);
  dir_snapshot expected = dir.snapshot();
  expected["output.txt"] = file_entry(expected_output(sample_design()).substr(0, limit));

  run_options options;
  options.out = stdout_sink::terminal;
  options.file_size_limit = limit;
  const run_result result = run_binary(dir.path(), options);

  EXPECT_TRUE(result.exited) << result;
  EXPECT_EQ(result.status, 2) << result;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, io_report(33, 8, "output.txt", std::strerror(EFBIG)));
  EXPECT_EQ(dir.snapshot(), expected);
}

// --- Standard output that cannot take "done": the run fails after "output.txt" is whole. ---

struct stdout_case {
  const char* name;
  stdout_sink sink;
  int error;
};

const stdout_case stdout_cases[] = {
    {"FullDevice", stdout_sink::full_device, ENOSPC},
    {"ClosedPipe", stdout_sink::closed_pipe, EPIPE},
    // "output.txt" then opens as descriptor 1; "done" must not end up in it.
    {"ClosedDescriptor", stdout_sink::closed, EBADF},
};

void PrintTo(const stdout_case& c, std::ostream* out) { *out << c.name; }

// With no standard error the report goes nowhere, but "input.txt", opened first, must not
// take descriptor 2 and receive it.
TEST(Run, ClosedStandardErrorLeavesTheInputAlone) {
  const scratch_dir dir;
  dir.write("input.txt", sample_input_with(50, "0.2.5"));
  const dir_snapshot before = dir.snapshot();
  run_options options;
  options.stderr_closed = true;
  const run_result result = run_binary(dir.path(), options);
  EXPECT_TRUE(result.exited) << result;
  EXPECT_EQ(result.status, 2) << result;
  EXPECT_EQ(dir.snapshot(), before);
}

class refused_done : public testing::TestWithParam<stdout_case> {};

TEST_P(refused_done, EndsWithStatus2AndTheSystemsText) {
  const stdout_case& c = GetParam();
  const scratch_dir dir;
  dir.write("input.txt", sample_input);
  dir_snapshot expected = dir.snapshot();
  expected["output.txt"] = file_entry(expected_output(sample_design()));

  run_options options;
  options.out = c.sink;
  const run_result result = run_binary(dir.path(), options);

  EXPECT_TRUE(result.exited) << result;
  EXPECT_EQ(result.status, 2) << result;
  EXPECT_NE(result.err.find(std::strerror(c.error)), std::string::npos) << result;
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result;
  EXPECT_EQ(dir.snapshot(), expected);
}

INSTANTIATE_TEST_SUITE_P(Run, refused_done, testing::ValuesIn(stdout_cases),
                         case_name<stdout_case>);

}  // namespace
}  // namespace quivane::process
