#pragma once

#include <iosfwd>

namespace gv {

struct CommandLine;

// One run of the game: data directory, lock, log, save, trace, then frames until the run ends.
// Returns the process exit code; `err` gets the message of anything that stops the start.
int RunGame(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

}  // namespace gv
