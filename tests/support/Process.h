#pragma once
#include <string>

namespace testing_support {

struct ProcessResult {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs the popshot binary with these arguments (a shell-quoted string) and collects its output;
// prefix goes before the binary on the command line (an environment change, a time limit).
ProcessResult RunPopshot(const std::string& arguments, const std::string& prefix = "");

}
