/*
 * Turns the command line into one mode and hands over to that mode's function, whose result
 * becomes the process exit code. Parsing comes first, so a bad command line ends the process
 * before any mode starts.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "app/PlaytestCommand.hpp"
#include "app/PrefsCommand.hpp"
#include "app/ValidateContent.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "app/Version.hpp"
#include "platform/core/DataDirectory.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto commandLine = gv::CommandLine::Parse(args, error);
  if (!commandLine) {
    std::cerr << "gunvale: " << error << "\n";
    // Differs from the 1 that ValidateContent returns for refused content, so a calling script can
    // tell the two apart.
    return 2;
  }
  switch (commandLine->mode) {
    case gv::CommandLine::Mode::Help:
      std::cout << gv::CommandLine::HelpText();
      return 0;
    case gv::CommandLine::Mode::Version:
      std::cout << "gunvale " << gv::kVersion << " (commit " << gv::kCommit << ")\n";
      return 0;
    case gv::CommandLine::Mode::Prefs: {
      // An empty directory means none was given, so the default applies.
      const auto dir = commandLine->dataDir.empty() ? gv::DataDirectory::Default() : commandLine->dataDir;
      return gv::RunPrefsCommand(commandLine->prefsArgs, dir, std::cout, std::cerr);
    }
    case gv::CommandLine::Mode::Playtest:
      return gv::RunPlaytestCommand(commandLine->playtestArgs, std::cout, std::cerr);
    case gv::CommandLine::Mode::ValidateContent: {
      const auto dir = commandLine->contentDir.empty() ? gv::ContentCatalogue::DefaultDirectory() : commandLine->contentDir;
      return gv::ValidateContent(dir, std::cout, std::cerr);
    }
    case gv::CommandLine::Mode::Play:
      return gv::RunGame(*commandLine, std::cout, std::cerr);
  }
  // Every case above returns, so this is reached only by a value outside them.
  return 0;
}
