// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For a step whose fault is to block (a read that waits on a FIFO, a cost that grows with the
// square of a huge text): the step runs on a thread of its own, and the test fails with its
// name if the step has not ended after a minute, however loaded the machine. Never a check of
// speed: a step that ends is fine however long it took.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

namespace tw::test {

inline void EndsAtAll(const char* what, const std::function<void()>& step) {
  std::packaged_task<void()> task(step);
  std::future<void> ended = task.get_future();
  std::thread(std::move(task)).detach();
  if (ended.wait_for(std::chrono::minutes(1)) == std::future_status::timeout) {
    // The blocked thread cannot be ended: the whole run stops, saying which step blocked.
    std::fprintf(stderr, "FAILED: %s blocked\n", what);
    std::_Exit(1);
  }
  ended.get();
}

}  // namespace tw::test
