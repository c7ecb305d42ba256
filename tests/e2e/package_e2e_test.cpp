// The Debian package as the build makes it (tools/dev package): lintian finds no
// error in it, it holds the game where a Debian desktop looks for it, its
// relations name the libraries the game opens at run time, its menu entry starts
// the game with any PATH, and it installs into this machine and out again
// without a trace.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/e2e/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace zibor::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using zibor::testing::TempDir;

constexpr const char* kPackage = "slot-zibor";
constexpr const char* kRuntimeLibrariesCheck = ZIBOR_SOURCE_DIR "/tools/package/check_runtime_libraries.sh";

bool PackageInstalled() {
  const ProgramRun query = RunProgram({"dpkg-query", "-W", "-f=${Status}", kPackage}, "/");
  return query.exited && query.exitCode == 0 && query.out.find("install ok installed") != std::string::npos;
}

// Removes the package again however the test ends.
struct Purge {
  ~Purge() { RunProgram({"dpkg", "--purge", kPackage}, "/", {{"DEBIAN_FRONTEND=noninteractive"}, {}}, 120s); }
};

// Whether a Depends field names `package` as a relation of its own (not as
// part of another name, as libpulse0 is not of libpulse0-dev).
bool DependsOn(const std::string& fields, const std::string& package) {
  for (std::size_t at = fields.find(package); at != std::string::npos; at = fields.find(package, at + 1)) {
    const char before = at == 0 ? ' ' : fields[at - 1];
    const char after = at + package.size() < fields.size() ? fields[at + package.size()] : '\n';
    if ((before == ' ' || before == ',' || before == '|') && (after == ' ' || after == ',' || after == '\n' ||
                                                              after == '(' || after == ':'))
      return true;
  }
  return false;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The command of a menu entry (its Exec key).
std::string MenuCommand(const fs::path& entry) {
  std::ifstream in(entry);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Exec=", 0) == 0) return line.substr(5);
  return {};
}

// A package made of the game's own files whose relations leave out the sound
// library: the check names what is missing and fails.
TEST(PackageE2eTest, TheRuntimeLibraryCheckFailsWhenTheSoundLibraryIsNotARelation) {
  TempDir out;
  const fs::path root = out / "root";
  fs::create_directories(root / "DEBIAN");
  fs::create_directories(root / "usr/games");
  fs::copy_file(ZIBOR_EXECUTABLE, root / "usr/games/zibor");
  {
    std::ofstream control(root / "DEBIAN/control");
    control << "Package: slot-zibor-check\nVersion: 1\nArchitecture: all\nMaintainer: Test <test@example.org>\n"
               "Depends: libc6, libqt6widgets6\nRecommends: pulseaudio\nDescription: relations check\n test\n";
  }
  const fs::path deb = out / "check.deb";
  const ProgramRun build = RunProgram(
      {"dpkg-deb", "--root-owner-group", "-Zgzip", "-z1", "-b", root.string(), deb.string()}, out.path(), {}, 120s);
  ASSERT_TRUE(build.exited && build.exitCode == 0) << build.out << build.err;

  const ProgramRun check = RunProgram({kRuntimeLibrariesCheck, deb.string()}, out.path(), {}, 120s);
  EXPECT_TRUE(check.exited && check.exitCode == 1) << check.out << check.err;
  EXPECT_NE(check.err.find("/usr/games/zibor opens libpulse.so.0, but no relation names its package (libpulse0)"),
            std::string::npos)
      << check.err;

  const ProgramRun wrongUse = RunProgram({kRuntimeLibrariesCheck, (out / "none.deb").string()}, out.path());
  EXPECT_TRUE(wrongUse.exited && wrongUse.exitCode == 2) << wrongUse.err;
}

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
  EXPECT_TRUE(DependsOn(fields.out, "libpulse0")) << "the sound library opened at run time: " << fields.out;
  EXPECT_TRUE(DependsOn(fields.out, "qt6-qpa-plugins")) << "Qt's X11 platform plug-in: " << fields.out;
  EXPECT_NE(fields.out.find("Section: games"), std::string::npos) << fields.out;

  // The menu entry starts the program where the package puts it, with any PATH.
  const fs::path unpacked = out / "unpacked";
  const ProgramRun unpack = RunProgram({"dpkg-deb", "-x", deb.string(), unpacked.string()}, out.path());
  ASSERT_TRUE(unpack.exited && unpack.exitCode == 0) << unpack.err;
  const std::string entry = ReadText(unpacked / "usr/share/applications/example.slot_zibor.Zibor.desktop");
  EXPECT_NE(entry.find("\nExec=/usr/games/zibor\n"), std::string::npos) << entry;

  // The libraries the program opens at run time are in the package's relations.
  const ProgramRun check = RunProgram({kRuntimeLibrariesCheck, deb.string()}, out.path(), {}, 120s);
  EXPECT_TRUE(check.exited && check.exitCode == 0) << check.out << check.err;
  EXPECT_NE(check.out.find("opens libpulse.so.0: package libpulse0 is in the relations"), std::string::npos)
      << check.out << check.err;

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
  const ProgramRun valid =
      RunProgram({"desktop-file-validate", "/usr/share/applications/example.slot_zibor.Zibor.desktop"}, "/");
  EXPECT_TRUE(valid.exited && valid.exitCode == 0) << valid.out << valid.err;
  // The menu entry's command as root's session runs it: /usr/games is not on its PATH.
  const ProgramRun fromMenu = RunProgram({MenuCommand("/usr/share/applications/example.slot_zibor.Zibor.desktop"),
                                          "--version"},
                                         out.path(), {{"PATH=/usr/sbin:/usr/bin:/sbin:/bin"}, {}});
  EXPECT_TRUE(fromMenu.exited && fromMenu.exitCode == 0) << fromMenu.err;
  EXPECT_EQ(fromMenu.out, std::string("zibor (Slot Zibor) ") + ZIBOR_VERSION + "\n");

  const ProgramRun purged = RunProgram({"dpkg", "--purge", kPackage}, "/", {{"DEBIAN_FRONTEND=noninteractive"}, {}}, 120s);
  ASSERT_TRUE(purged.exited && purged.exitCode == 0) << purged.out << purged.err;
  EXPECT_FALSE(PackageInstalled());
  EXPECT_FALSE(fs::exists("/usr/games/zibor"));
  EXPECT_FALSE(fs::exists("/usr/libexec/slot-zibor"));
}

}  // namespace
}  // namespace zibor::e2e
