// Holds the loaded tables against what the game cannot run without. A table may parse and still be useless:
// emptied, or with a count that would keep a frame from ever ending.
#pragma once

namespace fh {

// Logs an error, naming the table, for the first such fault and gives false.
bool CheckTables();

}  // namespace fh
