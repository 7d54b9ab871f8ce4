#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "base/singleton.h"
#include "engine/graphics/image.h"

namespace corvanth {

// One way to draw one character. Lengths are in quarters of a pixel.
struct GlyphKey {
  static constexpr int kSteps = 4;

  char32_t character = 0;
  uint16_t size = 0;
  uint8_t outline = 0;    // Above 0 for the wider shape that is drawn behind the character.
  uint8_t shift : 7 = 0;  // How far past a whole pixel the pen stands.
  uint8_t bold : 1 = 0;
};

// White, to be tinted.
struct Glyph {
  std::shared_ptr<const Image> image;  // Null for a space.
  int left = 0;                        // Pixels from the pen to its left edge,
  int top = 0;                         // and up from the baseline to its top.
};

// The game's typeface. Measures are in ems and unhinted, so text lays out alike at every density.
class Fonts : public Singleton<Fonts> {
 public:
  static constexpr float kLineHeight = 1.2F;
  // Below the top of a line. It centres capitals and Chinese characters in the line.
  static constexpr float kBaseline = 0.95F;

  Fonts();
  ~Fonts();

  // What to add to the gap between the two. `previous` is 0 at the start of a line.
  float Kerning(char32_t previous, char32_t character);
  float Advance(char32_t character, bool bold);
  const Glyph& GetGlyph(GlyphKey key);

  // Empties the glyph cache when it has grown large. Labels keep the glyphs that they show.
  void Trim();

 private:
  class Face;

  Face& GetFace();

  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<uint64_t, float> kernings_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace corvanth
