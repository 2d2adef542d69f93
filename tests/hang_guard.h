// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For a step whose fault is to block (a read that waits on a FIFO, a cost that grows with the
// square of a huge text): a watchdog thread ends the test run, naming the step, if the step has
// not ended after a minute, however loaded the machine. Never a check of speed: a step that
// ends is fine however long it took. The step itself runs on the calling thread, as the game
// runs on its own: the libraries' per-thread state stays that of the thread that owns it.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

namespace tw::test {

inline void EndsAtAll(const char* what, const std::function<void()>& step) {
  struct Watchdog {
    std::mutex lock;
    std::condition_variable told;
    bool ended = false;
    std::thread thread;
    explicit Watchdog(const char* name)
        : thread([this, name] {
            std::unique_lock held(lock);
            if (!told.wait_for(held, std::chrono::minutes(1), [this] { return ended; })) {
              // The blocked step cannot be ended: the whole run stops, saying which blocked.
              std::fprintf(stderr, "FAILED: %s blocked\n", name);
              std::_Exit(1);
            }
          }) {}
    ~Watchdog() {
      {
        const std::lock_guard<std::mutex> held(lock);
        ended = true;
      }
      told.notify_one();
      thread.join();
    }
  } watchdog(what);
  step();
}

}  // namespace tw::test
