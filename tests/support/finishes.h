#pragma once
// Work that might hang (a FIFO opened, a lock waited for) run with a deadline,
// so that a test fails instead of hanging.

#include <chrono>
#include <future>
#include <memory>
#include <thread>

// Runs `work` on a thread of its own; false when it has not finished within
// ten seconds (the thread is left hanging then).
template <typename Work> bool finishes(Work work) {
    auto done = std::make_shared<std::promise<void>>();
    std::thread([work, done] {
        work();
        done->set_value();
    }).detach();
    return done->get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}
