// The generator, run again into a temporary directory, reproduces the committed
// models/data/ byte for byte: the data is what the facts and the generator make, and
// nobody edited it by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> file_names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

TEST(Regenerate, GeneratorReproducesTheCommittedData) {
  const fs::path committed = fs::path(QUIVANE_SOURCE_DIR) / "models" / "data";
  const fs::path out = fs::temp_directory_path() / ("quivane_regenerate_" + std::to_string(::getpid()));
  fs::remove_all(out);
  fs::create_directories(out);
  const std::string command = std::string(QUIVANE_DATAGEN) + " " + out.string() + " > " + (out / "log").string();
  ASSERT_EQ(std::system(command.c_str()), 0) << contents(out / "log");
  fs::remove(out / "log");

  EXPECT_EQ(file_names(out), file_names(committed));
  for (const std::string& name : file_names(committed))
    EXPECT_TRUE(contents(out / name) == contents(committed / name)) << name << " differs from the generator's output";
  fs::remove_all(out);
}

}  // namespace
