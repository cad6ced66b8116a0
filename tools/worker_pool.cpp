#include "tools/worker_pool.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <iostream>
#include <map>
#include <vector>

namespace {

struct Worker {
    pid_t pid = -1;
    int task = -1;          // parent writes job indices
    int result = -1;        // parent reads answers
    std::deque<long> jobs;  // the jobs it holds, in the order it does them
};

// Jobs a worker holds at once: while it works on one the next is already in
// its pipe, so it never waits for the parent between two jobs.
constexpr size_t kJobsInFlight = 3;

bool write_all(int fd, const void *data, size_t size) {
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool read_all(int fd, void *data, size_t size) {
    char *p = static_cast<char *>(data);
    while (size > 0) {
        ssize_t n = read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void close_fd(int &fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// The child's loop: a job index in, its text out, until the pipe closes.
[[noreturn]] void serve(int task, int result, const std::function<std::string(long)> &job) {
    int64_t index = 0;
    while (read_all(task, &index, sizeof index)) {
        std::string text;
        try {
            text = job(static_cast<long>(index));
        } catch (...) {
            _exit(3);  // the parent reports the job as lost
        }
        const uint64_t size = text.size();
        if (!write_all(result, &index, sizeof index) || !write_all(result, &size, sizeof size) ||
            !write_all(result, text.data(), text.size()))
            _exit(4);
    }
    _exit(0);
}

class Pool {
  public:
    Pool(const std::function<std::string(long)> &job) : job_(job) {}
    ~Pool() {
        for (Worker &w : workers_) stop(w);
    }

    bool start(Worker &w) {
        int task[2], result[2];
        if (pipe(task) != 0) return false;
        if (pipe(result) != 0) {
            close(task[0]);
            close(task[1]);
            return false;
        }
        std::fflush(nullptr);
        std::cout.flush();
        pid_t pid = fork();
        if (pid < 0) {
            for (int fd : {task[0], task[1], result[0], result[1]}) close(fd);
            return false;
        }
        if (pid == 0) {
            // Only this worker's own ends stay open: another worker holding
            // a copy of a task pipe would keep its reader from seeing the end.
            for (Worker &other : workers_) {
                close_fd(other.task);
                close_fd(other.result);
            }
            close(task[1]);
            close(result[0]);
            serve(task[0], result[1], job_);
        }
        close(task[0]);
        close(result[1]);
        w.pid = pid;
        w.task = task[1];
        w.result = result[0];
        w.jobs.clear();
        return true;
    }

    void stop(Worker &w) {
        close_fd(w.task);
        close_fd(w.result);
        if (w.pid > 0) {
            int status = 0;
            while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {}
        }
        w.pid = -1;
    }

    std::vector<Worker> workers_;

  private:
    const std::function<std::string(long)> &job_;
};

}  // namespace

long machine_cores() {
    long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n < 1 ? 1 : n;
}

bool run_in_workers(long count, long workers, const std::function<std::string(long)> &job,
                    const std::function<void(long, const std::string &)> &deliver,
                    const std::function<std::string(long)> &lost) {
    if (count <= 0) return true;
    if (workers > count) workers = count;
    if (workers < 1) workers = 1;
    struct sigaction ignore = {}, old = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &old);

    Pool pool(job);
    pool.workers_.resize(static_cast<size_t>(workers));
    bool ok = true;
    for (Worker &w : pool.workers_)
        if (!pool.start(w)) ok = false;
    if (!ok) {
        for (Worker &w : pool.workers_) pool.stop(w);
        sigaction(SIGPIPE, &old, nullptr);
        return false;
    }

    long next_job = 0, next_out = 0;
    std::map<long, std::string> done;
    std::deque<long> again;  // jobs a dead worker held behind the one it died on
    auto give = [&](Worker &w) {
        while (w.jobs.size() < kJobsInFlight && (!again.empty() || next_job < count)) {
            long job_index = next_job;
            if (!again.empty()) {
                job_index = again.front();
                again.pop_front();
            } else {
                ++next_job;
            }
            w.jobs.push_back(job_index);
            const int64_t index = job_index;
            write_all(w.task, &index, sizeof index);  // a dead worker shows at its result pipe
        }
        if (w.jobs.empty()) pool.stop(w);  // no more work: its pipe closes and it ends
    };
    auto flush = [&] {
        for (auto it = done.find(next_out); it != done.end(); it = done.find(next_out)) {
            deliver(next_out, it->second);
            done.erase(it);
            ++next_out;
        }
    };
    for (Worker &w : pool.workers_) give(w);
    while (next_out < count) {
        std::vector<pollfd> fds;
        std::vector<Worker *> owner;
        for (Worker &w : pool.workers_)
            if (w.pid > 0) {
                fds.push_back({w.result, POLLIN, 0});
                owner.push_back(&w);
            }
        if (fds.empty()) break;  // cannot happen while answers are missing
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (size_t k = 0; k < fds.size(); ++k) {
            if (fds[k].revents == 0) continue;
            Worker &w = *owner[k];
            int64_t index = 0;
            uint64_t size = 0;
            std::string text;
            bool answered = read_all(w.result, &index, sizeof index) &&
                            read_all(w.result, &size, sizeof size) && !w.jobs.empty() &&
                            index == w.jobs.front();
            if (answered) {
                text.resize(size);
                answered = size == 0 || read_all(w.result, &text[0], size);
            }
            if (answered) {
                done[w.jobs.front()] = std::move(text);
                w.jobs.pop_front();
                give(w);
                continue;
            }
            // The worker died: the job it was doing is lost, the ones queued
            // behind it go to a fresh worker.
            std::deque<long> held;
            held.swap(w.jobs);
            pool.stop(w);
            if (!held.empty()) {
                done[held.front()] = lost(held.front());
                held.pop_front();
                again.insert(again.begin(), held.begin(), held.end());
            }
            if ((!again.empty() || next_job < count) && pool.start(w)) give(w);
        }
        flush();
    }
    // Only when no worker could be started again: the jobs never answered
    // are lost.
    for (; next_out < count; ++next_out) {
        auto it = done.find(next_out);
        deliver(next_out, it != done.end() ? it->second : lost(next_out));
    }
    for (Worker &w : pool.workers_) pool.stop(w);
    sigaction(SIGPIPE, &old, nullptr);
    return true;
}
