/*
 * Runs test code in forked children and reports how they ended. RunInChild forks a body that
 * writes its report into a close-on-exec pipe, which the parent drains to end of file before Wait
 * reaps the child. RunProgramBytes instead execs a program with its output and error sent to
 * temporary files, which are read back after the wait. Both children carry an alarm, so a hung
 * child ends by SIGALRM and shows as not exited.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testing_support {

namespace {

constexpr uid_t kNobody = 65534;

ChildOutcome Wait(pid_t pid) {
    ChildOutcome outcome;
    int status = 0;
    // Retries a wait that a signal interrupts; any other failure returns the default outcome: not
    // exited, code -1, signal 0.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return outcome;
    outcome.exited = WIFEXITED(status);
    outcome.code = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

}  // namespace

ChildOutcome RunInChild(const std::function<int(std::string& report)>& body,
                        unsigned timeoutSeconds, bool unprivileged) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return {};
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return {};
    if (pid == 0) {
        ::close(pipe[0]);
        ::signal(SIGALRM, SIG_DFL);
        ::alarm(timeoutSeconds);
        // setgroups and setgid must come before setuid, since once the uid is nobody the process
        // may no longer change its groups; a failed step ends the child with code 99 before the
        // body runs.
        if (unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(99);
        std::string report;
        const int code = body(report);
        std::size_t done = 0;
        while (done < report.size()) {
            const ssize_t n = ::write(pipe[1], report.data() + done, report.size() - done);
            // A failed write drops the rest of the report rather than retrying it.
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(code);
    }
    ::close(pipe[1]);
    // The parent has closed its write end, so the read sees end of file once the child exits;
    // reading before waiting keeps a report larger than the pipe from blocking the child for ever.
    std::string report = ReadAll(pipe[0]);
    ::close(pipe[0]);
    ChildOutcome outcome = Wait(pid);
    outcome.report = std::move(report);
    return outcome;
}

ProgramOutcome RunProgramBytes(const std::string& program,
                               const std::vector<std::string>& arguments, unsigned timeoutSeconds) {
    ProgramOutcome result;
    char outName[] = "/tmp/program_out_XXXXXX";
    char errName[] = "/tmp/program_err_XXXXXX";
    const int out = ::mkstemp(outName);
    const int err = ::mkstemp(errName);
    if (out < 0 || err < 0) return result;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Only async-signal-safe calls between fork and exec: the test process may
    // run threads.
    const pid_t pid = ::fork();
    // The child's output and error go to the temporary files; if execv fails, exit code 127
    // reports it.
    if (pid == 0) {
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::alarm(timeoutSeconds);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out);
    ::close(err);
    // A failed fork leaves exited false and code -1, and the still-empty files are read back.
    if (pid > 0) {
        const ChildOutcome outcome = Wait(pid);
        result.exited = outcome.exited;
        result.code = outcome.code;
    }
    result.out = ReadBytes(outName);
    result.err = ReadBytes(errName);
    ::unlink(outName);
    ::unlink(errName);
    return result;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out.flush());
}

}  // namespace testing_support
