#pragma once

#include <cstdint>

#include "base/singleton.h"

namespace corvanth {

// The client's clocks. They move only between frames, so a headless run can drive them.
class Status : public Singleton<Status> {
 public:
  explicit Status(double start_unix_time) : start_unix_time_(start_unix_time) {}

  // Seconds since the client started.
  static double NowTime() { return Instance().now_; }
  // The length of this frame in seconds.
  static double ElapseTime() { return Instance().elapsed_; }
  static int64_t FrameNumber() { return Instance().frame_; }
  // The device's calendar clock, in seconds since 1970.
  static double UnixTime() { return Instance().start_unix_time_ + NowTime(); }

  void Advance(double seconds) {
    now_ += seconds;
    elapsed_ = seconds;
    ++frame_;
  }

 private:
  double start_unix_time_;
  double now_ = 0;
  double elapsed_ = 0;
  int64_t frame_ = 0;
};

}  // namespace corvanth
