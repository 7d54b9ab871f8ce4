/*
 * Turns an XML property list into a particle definition and draws the particles it describes.
 * Parse rewrites the entries as JSON fields and checks them, Create builds a node from a file that
 * passed, and Draw works out each particle's place, size and colour from the clock and the node's
 * seed. Nothing is kept between draws, so a particle stays steady through its life only because
 * Draw takes its random numbers in the same order each time.
 */
#include "engine/nodes/particle_system.h"

#include <algorithm>
#include <pugixml.hpp>

#include "base/content.h"
#include "base/json.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/random.h"
#include "base/status.h"
#include "base/text.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/picture.h"
#include "engine/resources/resource_mgr.h"

namespace corvanth {
namespace {

constexpr int kMostParticles = 1000;
constexpr double kFadeShare = 0.25;  // Of a life, at each end.

// Braces become brackets, so "{3,4}" parses as the JSON array [3,4]. A string that starts with a
// brace is therefore read as numbers, not as text.
Result<Json> PlistValue(pugi::xml_node value) {
  const std::string_view kind = value.name();
  const std::string text = value.child_value();
  if (kind == "true" || kind == "false") return Json(kind == "true");
  if (kind == "string" && !text.starts_with('{')) return Json(text);
  return Json::Parse(ReplaceAll(ReplaceAll(text, "{", "["), "}", "]"));
}

Vec2 Scattered(Random& random, Vec2 middle, Vec2 spread) {
  const double x = random.Real(-1, 1) * spread.x;
  return middle + Vec2{x, random.Real(-1, 1) * spread.y};
}

}  // namespace

Result<ParticleSystemDef> ParticleSystemDef::Parse(std::string_view plist) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(plist.data(), plist.size());
  if (!parsed) return Fail("%s", parsed.description());

  Json fields{Json::Object{}};
  for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
    const Result<Json> value = PlistValue(key.next_sibling());
    if (!value) return Fail("%s: %s", key.child_value(), value.Message());
    fields.Set(key.child_value(), *value);
  }
  Result<ParticleSystemDef> def = FromJson<ParticleSystemDef>(fields);
  if (!def) return def;
  if (def->count < 1 || def->count > kMostParticles) return Fail("count: out of range");
  // Written as a negation so that NaN is refused as well; Draw divides by the life.
  if (!(def->life > 0)) return Fail("life: must be above 0");
  return def;
}

std::unique_ptr<ParticleSystemCommon> ParticleSystemCommon::Create(std::string_view path) {
  const Result<std::string> text = Content::Instance().Read(path);
  if (!text) return nullptr;
  const Result<ParticleSystemDef> def = ParticleSystemDef::Parse(*text);
  if (!def) {
    ErrorLog("%s: %s", path, def.Message());
    return nullptr;
  }
  return std::make_unique<ParticleSystemCommon>(*def);
}

// def_ is declared first, so the texture name is read from it after the parameter was moved from.
ParticleSystemCommon::ParticleSystemCommon(ParticleSystemDef def)
    : def_(std::move(def)),
      picture_(ResourceMgr::Instance().GetPicture(def_.texture)),
      seed_(SharedRandom::Instance().Next()) {}

void ParticleSystemCommon::Draw(Canvas& canvas) const {
  if (!picture_) return;
  const Painting& painting = picture_->Painted(canvas.Density());
  if (!painting.image) return;

  const double lives_so_far = Status::NowTime() / def_.life + Random(seed_).Real();
  for (int slot = 0; slot < def_.count; ++slot) {
    // Slots are spread evenly over one life: with a count of 4 they are 0, 0.25, 0.5 and 0.75 of a
    // life ahead.
    const double lives = lives_so_far + Ratio(slot, def_.count);
    const double progress = lives - std::floor(lives);
    const double age = progress * def_.life;
    // The whole part of `lives` numbers the slot's current life, so its random values change only
    // at rebirth. Parse keeps slots below kMostParticles, so life 2 of slot 5 adds 2005, which no
    // other pair does.
    Random random(seed_ + static_cast<uint64_t>(FloorToInt64(lives)) * kMostParticles + slot);

    const Vec2 start = Scattered(random, def_.origin, def_.origin_spread);
    const Vec2 velocity = Scattered(random, def_.velocity, def_.velocity_spread);
    const Vec2 center = start + velocity * age + def_.gravity * (age * age / 2);
    const double size = std::lerp(def_.start_size, def_.end_size, progress) *
                        (1 + random.Real(-1, 1) * def_.size_spread);
    const double scale = Ratio(size, picture_->size.width);
    // The painting may cover only part of the picture, so it is placed relative to the picture's
    // centre, which lands on the particle.
    const Vec2 corner = center + (painting.area.Corner() - picture_->size.Center()) * scale;

    const Color color = Lerp(def_.start_color, def_.end_color, progress);
    // At a progress of 0.1 this is 0.1 / 0.25 = 0.4; from 0.25 to 0.75 it stays at 1.
    const double presence = std::min(1.0, std::min(progress, 1 - progress) / kFadeShare);
    canvas.DrawImage(*painting.image, {corner, painting.area.GetSize() * scale},
                     {color.WithAlpha(static_cast<uint8_t>(color.a * presence)),
                      def_.additive ? Blend::kAdd : Blend::kNormal});
  }
}

}  // namespace corvanth
