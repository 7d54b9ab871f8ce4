/*
 * Meters one connection's frames poll by poll and keeps count of the bad ones. StartPoll sets the
 * clock and budget that Next and Reject then work with. Once drop_reason_ is set, Next gives
 * nothing more.
 */
#include "protocol/frame_intake.h"

#include "base/log.h"

namespace corvanth {

void FrameIntake::StartPoll(std::string_view bytes, double now) {
  now_ = now;
  budget_ = kFramesPerPoll;
  waiting_ = false;
  reader_.Feed(bytes);
  if (minute_start_ && now_ >= *minute_start_ + kSummaryInterval) ReportUnlogged();
}

std::optional<MessageFrame> FrameIntake::Next() {
  if (!drop_reason_.empty()) return std::nullopt;
  if (budget_ == 0) {
    // The bytes left may be only part of a frame; the next StartPoll clears the flag either way.
    waiting_ = reader_.Buffered() > 0;
    return std::nullopt;
  }
  std::optional<MessageFrame> frame = reader_.Next();
  if (frame) {
    --budget_;
  } else if (!reader_.Broken().empty()) {
    drop_reason_ = reader_.Broken();
  }
  return frame;
}

void FrameIntake::Reject(std::string_view fault) {
  if (!minute_start_) minute_start_ = now_;
  ++minute_bad_frames_;
  // This count is never reset, unlike the minute's, so later minutes log no frame whole.
  if (++bad_frames_ <= kBadFramesLogged) {
    WarningLog("[Net] %s: %s", peer_, fault);
  } else {
    ++unlogged_;
  }
  if (minute_bad_frames_ > kBadFramesPerMinute) {
    drop_reason_ = Format("more than %d bad frames within a minute", kBadFramesPerMinute);
  }
}

void FrameIntake::ReportUnlogged() {
  if (unlogged_ > 0) {
    WarningLog("[Net] %s: %d more bad frames in the last minute", peer_, unlogged_);
  }
  unlogged_ = 0;
  minute_bad_frames_ = 0;
  minute_start_.reset();
}

}  // namespace corvanth
