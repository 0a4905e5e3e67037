#pragma once
// A piece of a test run in a child process, with a deadline: a read that would wait for good or
// grow without end fails the test instead of blocking or exhausting the suite. The child's address
// space is capped (not under a sanitizer, whose allocator needs its own), and the child is killed at
// the deadline. The child returns a text; the test checks it in the parent.

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <exception>
#include <fstream>
#include <functional>
#include <string>

namespace orbek::testing {

struct ChildOutcome {
  std::string text;     //!< what the body returned
  std::string failure;  //!< empty when the body returned in time, else what happened
};

//! The address space this process has mapped [bytes].
inline std::size_t MappedBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmSize:")) return std::stoul(line.substr(7)) * 1024;
  return 0;
}

//! Runs `body` in a child process that may map `extraBytes` more than this process and must end
//! within `deadline`.
inline ChildOutcome RunInChild(const std::function<std::string()>& body, std::chrono::milliseconds deadline,
                               std::size_t extraBytes = std::size_t{1} << 30) {
  int fds[2];
  if (pipe(fds) != 0) return {"", "no pipe"};
  const pid_t child = fork();
  if (child < 0) return {"", "no child process"};
  if (child == 0) {
    close(fds[0]);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    const rlim_t cap = MappedBytes() + extraBytes;
    const rlimit limit{cap, cap};
    setrlimit(RLIMIT_AS, &limit);
#else
    (void)extraBytes;
#endif
    int status = 0;
    std::string text;
    try {
      text = body();
    } catch (const std::exception& e) {
      text = std::string("exception: ") + e.what();
      status = 3;
    }
    for (std::size_t sent = 0; sent < text.size();) {
      const ssize_t n = write(fds[1], text.data() + sent, text.size() - sent);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    _exit(status);
  }
  close(fds[1]);
  ChildOutcome outcome;
  const auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd p{fds[0], POLLIN, 0};
    const int ready = left.count() > 0 ? poll(&p, 1, static_cast<int>(left.count())) : 0;
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) {
      kill(child, SIGKILL);
      outcome.failure = "did not end within " + std::to_string(deadline.count()) + " ms";
      break;
    }
    char buffer[4096];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    outcome.text.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (outcome.failure.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
    outcome.failure = WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                          : "ended with status " + std::to_string(WEXITSTATUS(status)) + ": " +
                                                outcome.text;
  return outcome;
}

}  // namespace orbek::testing
