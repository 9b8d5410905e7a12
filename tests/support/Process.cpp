/*
 * Runs the game binary through the shell with both outputs sent to files in a temporary folder,
 * then reads them back.
 */
#include "support/Process.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace gv::test {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

ProcessResult RunGunvale(const std::string& arguments) {
  TempDir io;
  const auto out = io.path() / "out", err = io.path() / "err";
  const std::string command =
      std::string(GUNVALE_BINARY) + " " + arguments + " >" + out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  ProcessResult r;
  // Stays -1 when the shell did not end by a normal exit.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadFile(out);
  r.err = ReadFile(err);
  return r;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gunvale-test-XXXXXX").string();
  // mkdtemp writes the chosen name into the pattern, hence the mutable string.
  path_ = ::mkdtemp(pattern.data());
}

TempDir::~TempDir() {
  std::error_code ec;
  // Gives access back first, so a folder a test has locked can still be removed; the error codes
  // keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
  std::filesystem::remove_all(path_, ec);
}

}  // namespace gv::test
