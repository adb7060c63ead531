#include "PwWorkPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace pw {

namespace {
constexpr int kMaxThreads = 8;
}

struct WorkPool::Impl {
    std::mutex lock;
    std::condition_variable work, done;
    std::deque<std::pair<Batch*, std::function<void()>>> queue;

    // Runs one queued job; the lock is held on entry and on return.
    void runOne(std::unique_lock<std::mutex>& g)
    {
        auto [b, job] = std::move(queue.front());
        queue.pop_front();
        g.unlock();
        std::exception_ptr err;
        try {
            job();
        } catch (...) {
            err = std::current_exception();
        }
        job = nullptr;  // what it captured goes before the batch counts it done
        g.lock();
        if (err && !b->error_)
            b->error_ = err;
        if (--b->pending_ == 0)
            done.notify_all();
    }
    void serve()
    {
        std::unique_lock g(lock);
        for (;;) {
            work.wait(g, [&] { return !queue.empty(); });
            runOne(g);
        }
    }
};

WorkPool::Batch::~Batch()
{
    // A batch left behind by an exception still outlives its jobs.
    try {
        WorkPool::shared().wait(*this);
    } catch (...) {
    }
}

WorkPool::WorkPool() : d_(new Impl)
{
    const int want = std::clamp(int(std::thread::hardware_concurrency()), 1, kMaxThreads);
    for (int i = 1; i < want; ++i) {
        try {
            std::thread([d = d_] { d->serve(); }).detach();
            ++width_;
        } catch (const std::system_error&) {
            break;
        }
    }
}

WorkPool& WorkPool::shared()
{
    static WorkPool* p = new WorkPool;  // its threads live as long as the program
    return *p;
}

void WorkPool::submit(Batch& b, std::function<void()> job)
{
    {
        std::lock_guard g(d_->lock);
        ++b.pending_;
        d_->queue.emplace_back(&b, std::move(job));
    }
    d_->work.notify_one();
}

void WorkPool::wait(Batch& b)
{
    std::unique_lock g(d_->lock);
    while (b.pending_ > 0) {
        if (!d_->queue.empty())
            d_->runOne(g);
        else
            d_->done.wait(g);
    }
    if (std::exception_ptr err = std::exchange(b.error_, nullptr))
        std::rethrow_exception(err);
}

void WorkPool::forEach(int n, const std::function<void(int)>& f)
{
    Batch b;
    for (int i = 1; i < n; ++i)
        submit(b, [&f, i] { f(i); });
    std::exception_ptr first;
    if (n > 0) {
        try {
            f(0);
        } catch (...) {
            first = std::current_exception();
        }
    }
    wait(b);
    if (first)
        std::rethrow_exception(first);
}

} // namespace pw
