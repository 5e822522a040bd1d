// Batch work on every core: independent jobs run on several threads, their results kept in order.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace mazekit {

// The threads a batch command runs by default: one a core.
inline int DefaultJobs() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// work(i) for every i in 0..count - 1 on up to `jobs` threads, the calling one
// among them; the results in the order of i, whatever order the jobs finish
// in, so a batch gives the same bytes on one thread or many. `finished(n)` is
// called on the calling thread with how many jobs are done, now and then. The
// first exception a job throws is thrown again here once every thread stopped.
template <class Result, class Work>
std::vector<Result> ParallelMap(std::size_t count, int jobs, Work work,
                                const std::function<void(std::size_t)>& finished = {}) {
    std::vector<Result> results(count);
    std::atomic<std::size_t> next{0}, done{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto run = [&](bool report) {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) {
            try {
                results[i] = work(i);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
                next = count;  // the others stop after their current job
            }
            const std::size_t now = ++done;
            if (report && finished) finished(now);
        }
    };
    {
        std::vector<std::jthread> threads;
        const std::size_t helpers = std::min<std::size_t>(
            count > 0 ? count - 1 : 0, static_cast<std::size_t>(std::max(jobs, 1) - 1));
        for (std::size_t t = 0; t < helpers; ++t)
            threads.emplace_back(run, false);
        run(true);  // the calling thread works too, and reports between its jobs
    }
    if (failure) std::rethrow_exception(failure);
    return results;
}

}  // namespace mazekit
