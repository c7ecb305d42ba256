/*
 * Gives each slot-file test its own directory, made with mkdtemp under the system temporary path
 * and removed with everything in it when the TempDirectory object goes out of scope, together with
 * whole-file binary read and write helpers and a conversion from a fixed-size byte array to Bytes.
 */
#pragma once
// A fresh temporary directory per test and whole-file reads and writes, for the
// slot file tests that work on real files.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace zibor::testing {

using Bytes = std::vector<unsigned char>;

class TempDirectory {
 public:
  TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zibor-slots-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary directory";
    path_ = pattern;
  }
  ~TempDirectory() {
    std::error_code ec;
    // Owner read, write and search come back first so remove_all can delete entries even if a test
    // took them away; the error_code overloads keep a failure from throwing out of the destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  // Copying is off so only one object ever removes the directory.
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Every name in the directory, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    // Sorted so tests compare with a fixed list whatever order the directory iterator yields.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

inline Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as empty Bytes.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // ASSERT_TRUE returns only from this function; the calling test keeps running unless it checks
  // for a fatal failure.
  ASSERT_TRUE(out.good()) << path;
}

template <std::size_t N>
Bytes AsBytes(const std::array<unsigned char, N>& a) {
  return Bytes(a.begin(), a.end());
}

}  // namespace zibor::testing
