// Running part of a test in a child process: to bound how long it may take,
// to kill it part-way, to give it limits, or to run it without root's rights.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct ChildOutcome {
    bool exited = false;  // ended by returning; otherwise by `signal`
    int code = -1;
    int signal = 0;      // SIGALRM: it ran out of time
    std::string report;  // what the body put into its report
};

// Runs `body` in a forked child that SIGALRM ends after `timeoutSeconds`.
// With `unprivileged` and when running as root, the child first becomes the
// user and group 65534 (nobody), so that file permissions bind it.
ChildOutcome RunInChild(const std::function<int(std::string& report)>& body,
                        unsigned timeoutSeconds = 20, bool unprivileged = false);

// Runs a program with these exact argument bytes (argv[0] = program) and
// returns its exit status, standard output and standard error.
struct ProgramOutcome {
    bool exited = false;
    int code = -1;
    std::string out;
    std::string err;
};
ProgramOutcome RunProgramBytes(const std::string& program,
                               const std::vector<std::string>& arguments,
                               unsigned timeoutSeconds = 60);

// The bytes of the file; empty when it cannot be read.
std::string ReadBytes(const std::string& path);
// Writes the bytes to the file, replacing it.
bool WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace testing_support
