#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"
#include "engine/nodes/node.h"

namespace corvanth {

struct Picture;

// A particle file: an XML property list with these keys. Pairs are written "{x,y}", and a spread is
// how far a particle may differ either way.
struct ParticleSystemDef {
  std::string texture;
  bool additive = false;
  int count = 0;    // Alive at once.
  double life = 1;  // Seconds.
  Vec2 origin;
  Vec2 origin_spread;
  Vec2 velocity;  // Points a second.
  Vec2 velocity_spread;
  Vec2 gravity;
  double start_size = 16;
  double end_size = 16;
  double size_spread = 0;  // A share of the size.
  Color start_color;
  Color end_color;
  FIELDS(texture, additive, count, life, origin, origin_spread, velocity, velocity_spread, gravity,
         start_size, end_size, size_spread, start_color, end_color)

  static Result<ParticleSystemDef> Parse(std::string_view plist);
};

// Plays a particle file without end. Every particle is a function of the time, so the node keeps no
// state and costs nothing while it is not drawn.
class ParticleSystemCommon : public Node {
 public:
  // Null when the file is missing or broken.
  static std::unique_ptr<ParticleSystemCommon> Create(std::string_view path);

  explicit ParticleSystemCommon(ParticleSystemDef def);

  void Draw(Canvas& canvas) const override;

 private:
  ParticleSystemDef def_;
  std::shared_ptr<const Picture> picture_;
  uint64_t seed_;
};

}  // namespace corvanth
