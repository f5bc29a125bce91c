#pragma once

namespace startup {

// The program's entry: parses the command line, starts the application and runs it; returns the
// exit code.
int run(int argc, char *argv[]);

} // namespace startup
