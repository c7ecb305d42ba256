#pragma once
// A program run to its end by a test, in a folder and environment of its own,
// with what it printed on standard output and standard error.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace zibor::e2e {

struct ProgramRun {
  bool ended = false;     // false: it was still running at the limit and was killed
  bool exited = false;    // ended by exit(), not by a signal
  int exitCode = -1;
  std::string out, err;
};

struct RunEnvironment {
  std::vector<std::string> set;    // "NAME=value", added to the test's own environment
  std::vector<std::string> unset;  // names removed from it
};

ProgramRun RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& workingDirectory,
                      const RunEnvironment& environment = {},
                      std::chrono::milliseconds limit = std::chrono::seconds(60));

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace zibor::e2e
