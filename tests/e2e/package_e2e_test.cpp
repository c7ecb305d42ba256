// The Debian package as the build makes it (tools/dev package): lintian finds no
// error in it, it holds the game where a Debian desktop looks for it, and it
// installs into this machine and out again without a trace.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/e2e/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace zibor::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using zibor::testing::TempDir;

constexpr const char* kPackage = "slot-zibor";

bool PackageInstalled() {
  const ProgramRun query = RunProgram({"dpkg-query", "-W", "-f=${Status}", kPackage}, "/");
  return query.exited && query.exitCode == 0 && query.out.find("install ok installed") != std::string::npos;
}

// Removes the package again however the test ends.
struct Purge {
  ~Purge() { RunProgram({"dpkg", "--purge", kPackage}, "/", {{"DEBIAN_FRONTEND=noninteractive"}, {}}, 120s); }
};

TEST(PackageE2eTest, BuildsPassesLintianInstallsAndPurges) {
  TempDir out;
  const ProgramRun cpack = RunProgram(
      {"cpack", "-G", "DEB", "--config", std::string(ZIBOR_BUILD_DIR) + "/CPackConfig.cmake", "-B", out.path().string()},
      out.path(), {}, 300s);
  ASSERT_TRUE(cpack.exited && cpack.exitCode == 0) << cpack.out << cpack.err;
  fs::path deb;
  for (const auto& entry : fs::directory_iterator(out.path()))
    if (entry.path().extension() == ".deb") deb = entry.path();
  ASSERT_FALSE(deb.empty()) << "no .deb was made";
  EXPECT_EQ(deb.filename().string().rfind(std::string(kPackage) + "_" + ZIBOR_VERSION + "-1_", 0), 0u) << deb;

  const ProgramRun lintian = RunProgram({"lintian", "--fail-on", "error", deb.string()}, out.path(), {}, 300s);
  EXPECT_TRUE(lintian.exited && lintian.exitCode == 0) << lintian.out << lintian.err;
  for (const std::string& line : Lines(lintian.out)) EXPECT_NE(line.rfind("E: ", 0), 0u) << line;

  const ProgramRun fields = RunProgram({"dpkg-deb", "--field", deb.string(), "Depends", "Section"}, out.path());
  ASSERT_TRUE(fields.exited && fields.exitCode == 0) << fields.err;
  EXPECT_NE(fields.out.find("libqt6widgets6"), std::string::npos) << "dependencies come from the linked libraries";
  EXPECT_NE(fields.out.find("Section: games"), std::string::npos) << fields.out;

  const ProgramRun contents = RunProgram({"dpkg-deb", "--contents", deb.string()}, out.path());
  ASSERT_TRUE(contents.exited && contents.exitCode == 0) << contents.err;
  for (const char* file : {"./usr/games/zibor", "./usr/libexec/slot-zibor/zibor-display-watchdog",
                           "./usr/share/applications/example.slot_zibor.Zibor.desktop",
                           "./usr/share/metainfo/example.slot_zibor.Zibor.metainfo.xml",
                           "./usr/share/icons/hicolor/48x48/apps/example.slot_zibor.Zibor.png",
                           "./usr/share/man/man6/zibor.6.gz", "./usr/share/doc/slot-zibor/copyright",
                           "./usr/share/doc/slot-zibor/changelog.Debian.gz"}) {
    EXPECT_NE(contents.out.find(std::string(file) + "\n"), std::string::npos) << file << " is not in the package";
  }

  if (::geteuid() != 0) GTEST_SKIP() << "installing the package into the machine needs root";
  if (PackageInstalled()) GTEST_SKIP() << "slot-zibor is installed on this machine already; it is left alone";
  Purge purge;
  const ProgramRun install =
      RunProgram({"dpkg", "-i", deb.string()}, out.path(), {{"DEBIAN_FRONTEND=noninteractive"}, {}}, 300s);
  ASSERT_TRUE(install.exited && install.exitCode == 0) << install.out << install.err;
  EXPECT_TRUE(PackageInstalled());
  const ProgramRun version = RunProgram({"/usr/games/zibor", "--version"}, out.path());
  EXPECT_TRUE(version.exited && version.exitCode == 0) << version.err;
  EXPECT_EQ(version.out, std::string("zibor (Slot Zibor) ") + ZIBOR_VERSION + "\n");
  const ProgramRun entry =
      RunProgram({"desktop-file-validate", "/usr/share/applications/example.slot_zibor.Zibor.desktop"}, "/");
  EXPECT_TRUE(entry.exited && entry.exitCode == 0) << entry.out << entry.err;

  const ProgramRun purged = RunProgram({"dpkg", "--purge", kPackage}, "/", {{"DEBIAN_FRONTEND=noninteractive"}, {}}, 120s);
  ASSERT_TRUE(purged.exited && purged.exitCode == 0) << purged.out << purged.err;
  EXPECT_FALSE(PackageInstalled());
  EXPECT_FALSE(fs::exists("/usr/games/zibor"));
  EXPECT_FALSE(fs::exists("/usr/libexec/slot-zibor"));
}

}  // namespace
}  // namespace zibor::e2e
