// Golden files: a drawing recorded as text and compared with a committed file, so that a
// changed file in a diff shows exactly what a change did. With JW_UPDATE_GOLDEN set the file is
// rewritten instead and the test skipped.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace golden_file {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first line where the two texts differ, for the failure message.
inline std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected), a(actual);
  std::string le, la;
  for (int line = 1;; ++line) {
    const bool he = static_cast<bool>(std::getline(e, le)), ha = static_cast<bool>(std::getline(a, la));
    if (!he && !ha) return "no difference";
    if (le != la || he != ha)
      return "line " + std::to_string(line) + "\n  golden: " + (he ? le : "<end>") + "\n  drawn:  " + (ha ? la : "<end>");
  }
}

// Compares actual with the file at path (or rewrites it); the last statement of a test.
inline void Compare(const std::string& path, const std::string& actual) {
  if (std::getenv("JW_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
    GTEST_SKIP() << "rewrote " << path;
  }
  const std::string expected = ReadFile(path);
  ASSERT_FALSE(expected.empty()) << "missing " << path;
  EXPECT_TRUE(expected == actual) << path << ": " << FirstDifference(expected, actual);
}

}  // namespace golden_file
