#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/frame.h"

namespace corvanth {

// What one connection receives, held to limits so that a peer that floods it with frames can
// neither fill the log nor hold up the loop that serves everyone else:
//   - a poll hands out at most kFramesPerPoll frames; the rest wait, and no bytes are read
//     meanwhile, so the flood backs up into the sender;
//   - the first kBadFramesLogged bad frames are logged whole, the rest once a minute as a count;
//   - the peer is to be dropped when its stream breaks the frame format, or when it sends more
//     than kBadFramesPerMinute bad frames within a minute.
class FrameIntake {
 public:
  static constexpr int kFramesPerPoll = 1000;
  static constexpr int kBadFramesLogged = 5;
  static constexpr int kBadFramesPerMinute = 1000;
  static constexpr double kSummaryInterval = 60;

  // `peer` names the other end in the log.
  explicit FrameIntake(std::string peer) : peer_(std::move(peer)) {}

  // False while frames of an earlier poll wait: leave the bytes with the system until they are
  // handed out.
  bool WantsBytes() const { return !waiting_ && drop_reason_.empty(); }
  // Starts a poll at `now` (seconds) with the bytes that it read.
  void StartPoll(std::string_view bytes, double now);
  // The next whole frame, within the poll's budget.
  std::optional<MessageFrame> Next();
  // A frame that the owner could not use, and why.
  void Reject(std::string_view fault);
  // Why the peer is to be dropped; empty while it may stay.
  const std::string& DropReason() const { return drop_reason_; }

 private:
  void ReportUnlogged();

  std::string peer_;
  FrameReader reader_;
  double now_ = 0;
  int budget_ = 0;
  bool waiting_ = false;
  int bad_frames_ = 0;
  // Of the current minute, which starts with its first bad frame.
  std::optional<double> minute_start_;
  int minute_bad_frames_ = 0;
  int unlogged_ = 0;
  std::string drop_reason_;
};

}  // namespace corvanth
