/*
 * Creates a uniquely named directory under the system temporary folder when constructed, and
 * removes it with all its contents when destroyed. Copying is deleted, so exactly one object owns
 * and removes each directory.
 */
#pragma once
// A fresh directory under the system's temporary folder, removed with its contents.

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace zibor::testing {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zibor-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place. If it fails, path_ stays empty, and the
    // destructor's errors are dropped through the error_code overloads.
    if (char* made = ::mkdtemp(pattern.data())) path_ = made;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace zibor::testing
