#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/content.h"
#include "base/geometry.h"
#include "base/result.h"
#include "engine/graphics/bitmap.h"

namespace corvanth {

struct SkinPicture {
  Bitmap bitmap;
  Size size;                    // In points. The bitmap is this times the density it was drawn at.
  std::optional<Insets> slice;  // Set for a picture that stretches as a nine-slice.
  int glyphs = 0;  // Pictograms of the colour emoji font drawn into it: none in drawn art.
};

struct SkinAnimation {
  int frame_count = 1;
  Size size;              // Of every frame, in points.
  Vec2 anchor{0.5, 0.5};  // The point of a frame that stands at the sprite's position.
  bool additive = false;  // Drawn as light.
  float sharpness = 1;    // Multiplies the density, for frames that are always shown enlarged.
};

// Draws the pictures that content/ has no file for, by the rules in content/skin/*.json.
// Safe to call from any thread. Errors name the path, and the rule's file when it is at fault.
class Skin {
 public:
  explicit Skin(const ContentRoot& content);
  ~Skin();

  bool HasRule(std::string_view path) const;
  // The size and slice alone, with an empty bitmap.
  Result<SkinPicture> Measure(std::string_view path) const;
  // `density` is pixels per point.
  Result<SkinPicture> Draw(std::string_view path, float density) const;

  // An animation's rule is found by its name; the sheet only goes into errors.
  Result<SkinAnimation> Describe(std::string_view sheet, std::string_view name) const;
  Result<Bitmap> DrawFrame(std::string_view sheet, std::string_view name, int frame,
                           float density) const;

  // One path or animation name for each rule.
  std::vector<std::string> ExamplePictures() const;
  std::vector<std::string> ExampleAnimations() const;

 private:
  class Rules;

  std::unique_ptr<Rules> rules_;
};

}  // namespace corvanth
