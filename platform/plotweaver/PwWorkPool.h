#pragma once
// A few threads shared by the whole program for the parts of a load that split well (decoding
// pieces of a file, checksums, boxes). The waiting thread runs queued jobs too, so a pool
// whose threads could not be started still finishes the work, on the caller's thread.
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>

namespace pw {

class WorkPool {
public:
    // Jobs waited for together; the first exception one of them threw is rethrown by wait().
    class Batch {
    public:
        Batch() = default;
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        friend class WorkPool;
        int pending_ = 0;  // guarded by the pool's lock
        std::exception_ptr error_;
    };

    static WorkPool& shared();
    // Threads that take part, the caller's included.
    int width() const { return width_; }
    void submit(Batch& b, std::function<void()> job);
    void wait(Batch& b);
    // f(0) … f(n - 1) spread over the threads; returns when all are done.
    void forEach(int n, const std::function<void(int)>& f);

private:
    WorkPool();
    struct Impl;
    Impl* d_;
    int width_ = 1;
};

} // namespace pw
