#pragma once

#include <memory>
#include <string>

#include "base/signal.h"
#include "engine/graphics/picture.h"
#include "engine/nodes/node.h"

namespace corvanth {

struct Animation;
enum class Blend;

enum class AnimateEventType { AsyncLoadFail = -1, Start = 0, Update = 1, Stop = 2 };

inline constexpr int kEndlessLoops = 99999999;

// A frame animation: the sheet's picture path, and the prefix of its frames' names.
struct AnimPath {
  std::string sheet;
  std::string name;

  bool Empty() const { return sheet.empty() || name.empty(); }
  bool operator==(const AnimPath&) const = default;
};

struct AnimOptions {
  double frame_interval = 0.15;
  int loops = kEndlessLoops;
  bool flip_x = false;
  bool pause_on_last_frame = false;  // Otherwise nothing shows after the last loop.
};

// Plays frame animations. It has no content size: each frame's own anchor (a figure's feet, an
// effect's centre) stands at the node's position. Time runs while it is hidden or off screen, and
// events come from the frame's update, never from inside Play. A child of a Figure keeps the
// figure's time rather than a clock of its own.
class AnimateSprite : public Node {
 public:
  AnimateSprite();
  explicit AnimateSprite(const AnimPath& path, const AnimOptions& options = {});
  ~AnimateSprite() override;

  void Play(const AnimPath& path, const AnimOptions& options = {});
  // Shows nothing, and reports nothing.
  void Stop();
  bool IsPlaying() const;
  const AnimPath& Path() const;
  double FrameInterval() const { return options_.frame_interval; }
  void SetFrameInterval(double seconds);
  void SetPauseOnLastFrame(bool pause);

  // The event and the frame's number. A failed load is followed by Stop, so nobody waits for ever.
  Signal<AnimateEventType, int>& Events();

  // How far the first frame's visible pixels reach above the node's position.
  float Height() const;
  // Pixel-accurate.
  bool HitTest(Vec2 local) const override;
  void Draw(Canvas& canvas) const override;
  void PrefetchDrawing() const override;

 private:
  friend class Figure;
  enum class State { kIdle, kLoading, kFailed, kStarting, kPlaying };

  // Runs the animation on its figure's clock, or on one of its own.
  void StartClock();
  void Update(double elapsed);
  // How much time may pass before the update must hear of it: until the next frame shows.
  double SecondsUntilDue() const;
  bool IsListened() const { return !events_.Empty(); }
  void Advance(double elapsed);
  void ShowFrame(int frame);
  void Finish();
  // False when a listener removed the sprite, stopped it or played something else.
  bool Report(AnimateEventType event);

  // What drawing reads comes first, near the node's own fields. Of the animation, kept here so
  // that drawing and the update need not look there each frame.
  const Picture* picture_ = nullptr;  // The frame shown.
  Vec2 anchor_;
  Blend blend_{};  // Normal.
  bool mirrored_ = false;
  mutable Painting last_shown_;  // Stands in while a new frame is being painted.
  int frame_ = 0;
  int frame_count_ = 0;
  std::shared_ptr<const Animation> animation_;

  AnimPath path_;
  AnimOptions options_;
  State state_ = State::kIdle;
  int run_ = 0;
  double progress_ = 0;  // In frames since the start.
  Signal<AnimateEventType, int> events_;
  Token load_;
  Token update_;
};

}  // namespace corvanth
