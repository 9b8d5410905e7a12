#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace gv {

// `gunvale playtest [--levels A-B] [--seeds A-B] [--jobs N] [--json FILE]`: the playtest bot plays
// each level headless in a child process of this binary, in a fresh data directory, until it wins
// or the seeds run out. Prints a progress line a run and a table, one row a level. Returns 0 when
// every level was won, 1 when one was lost on every seed, 2 for a usage error.
int RunPlaytestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gv
