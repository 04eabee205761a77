/*
 * Runs the game binary through the shell, reading standard output from a pipe and standard error
 * from a temporary file, so only one pipe needs draining.
 */
#include "support/Process.h"

#include <cstdio>
#include <sys/wait.h>

#include "support/TestEngine.h"

namespace testing_support {

ProcessResult RunPopshot(const std::string& arguments, const std::string& prefix)
{
    TempFolder folder;
    const std::string errFile = (folder.Path() / "stderr").string();
    const std::string command = prefix + " '" + POPSHOT_BINARY + "' " + arguments + " 2>'" + errFile + "'";
    ProcessResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.Out.append(buffer, read);
    const int status = pclose(pipe);
    // An end by signal gives -1, the same value as when the pipe could not be opened.
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Err = folder.Read("stderr");
    return result;
}

}
