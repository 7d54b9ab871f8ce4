/*
 * Measures and draws the characters of one font file. HarfBuzz gives advances and kerning in ems,
 * FreeType renders white glyph images, and a map for each kind of result saves working it out
 * again. The font is opened at the first question that the maps cannot answer. Trim empties the
 * glyph map alone; the measures stay.
 */
#include "engine/text/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <array>
#include <bit>

#include "base/log.h"
#include "engine/graphics/imaging.h"

namespace corvanth {
namespace {

constexpr float kBoldGrowth = 0.04F;                  // In ems.
constexpr char32_t kLastKerned = 0x52F;               // The end of the European alphabets.
constexpr int kUnitsPerStep = 64 / GlyphKey::kSteps;  // The font library counts 64ths of a pixel.
constexpr size_t kMaxCachedGlyphs = 8000;

template <typename T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

Glyph ToGlyph(const FT_BitmapGlyphRec& rendered) {
  const FT_Bitmap& coverage = rendered.bitmap;
  Bitmap pixels(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
  if (pixels.Empty()) return {};
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      // Light strokes on a dark ground look thin unless their half-covered pixels are lifted.
      const int alpha = coverage.buffer[y * coverage.pitch + x];
      // The lift is greatest in the middle and nothing at the ends: 128 becomes 128 + 128 * 127 /
      // 800 = 148, while 0 and 255 stay as they are.
      pixels.At(x, y) = kWhite.WithAlpha(static_cast<uint8_t>(alpha + alpha * (255 - alpha) / 800));
    }
  }
  return {std::make_shared<Image>(std::move(pixels)), rendered.left, rendered.top};
}

}  // namespace

// The font file: FreeType draws its glyphs, and HarfBuzz reads its spacing.
class Fonts::Face {
 public:
  Face() {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kTextFontPath, 0, &face) != 0) {
      ErrorLog("%s: cannot open the font; install fonts-wqy-microhei", kTextFontPath);
    }
    library_.reset(library);
    face_.reset(face);
    // HarfBuzz counts references: the font holds the face and the face holds the blob, so these
    // two handles may go when the constructor ends.
    const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(kTextFontPath));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
    // A new HarfBuzz font is scaled to its units per em, which is why dividing by units_per_em_
    // yields ems.
    spacing_.reset(hb_font_create(tables.get()));
    units_per_em_ = static_cast<float>(hb_face_get_upem(tables.get()));
  }

  float Advance(char32_t character) const {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(spacing_.get(), character, &glyph);
    return hb_font_get_glyph_h_advance(spacing_.get(), glyph) / units_per_em_;
  }

  float Kerning(char32_t first, char32_t second) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const std::array<hb_codepoint_t, 2> pair{first, second};
    hb_buffer_add_codepoints(buffer.get(), pair.data(), 2, 0, 2);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(spacing_.get(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // Kerning shows up as the change in the first glyph's advance. When the pair merges into one
    // glyph the count is 1, and there is no gap to adjust.
    return count == 2 ? placed[0].x_advance / units_per_em_ - Advance(first) : 0;
  }

  Glyph Render(GlyphKey key) {
    const int size = key.size * kUnitsPerStep;
    if (!face_) return {};
    // With a resolution of 0 FreeType assumes 72 dpi, where a point is a pixel. A key size of 128
    // steps thus becomes 2048 units, or 32 pixels.
    if (std::exchange(size_, size) != size) FT_Set_Char_Size(face_.get(), 0, size, 0, 0);
    // Light hinting sharpens heights only, and leaves the spacing alone.
    if (FT_Load_Char(face_.get(), key.character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
      return {};
    }
    FT_Outline& outline = face_->glyph->outline;
    // Only the width grows, by the same share of an em that Fonts::Advance adds for bold, so
    // spacing keeps pace with the strokes.
    if (key.bold) FT_Outline_EmboldenXY(&outline, static_cast<FT_Pos>(size * kBoldGrowth), 0);
    // The fraction of a pixel has to go in while the shape is still an outline: a shift of 3 moves
    // it by 48 of 64 units.
    FT_Outline_Translate(&outline, key.shift * kUnitsPerStep, 0);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face_->glyph, &shape) != 0) return {};
    if (key.outline > 0) Widen(shape, key.outline * kUnitsPerStep);
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Ownership is taken only now because a successful conversion frees the outline glyph and puts
    // a bitmap glyph in `shape`. After a failure it is still the outline that gets released here.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owned(shape);
    return rendered ? ToGlyph(*reinterpret_cast<FT_BitmapGlyph>(shape)) : Glyph{};
  }

 private:
  void Widen(FT_Glyph& shape, int radius) const {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library_.get(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border alone, which fills to the whole letter widened by `radius`. The last
    // argument frees the glyph that is replaced.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
  }

  // Members are destroyed in reverse order, so the face goes before the library. The other way
  // round it would be freed twice, as FT_Done_FreeType releases its faces too.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  Owned<FT_FaceRec, FT_Done_Face> face_;
  Owned<hb_font_t, hb_font_destroy> spacing_;
  float units_per_em_ = 1;
  int size_ = 0;
};

Fonts::Fonts() = default;

Fonts::~Fonts() = default;

Fonts::Face& Fonts::GetFace() {
  if (!face_) face_ = std::make_unique<Face>();
  return *face_;
}

float Fonts::Advance(char32_t character, bool bold) {
  if (character == '\t') character = ' ';
  if (character < ' ') return 0;
  // The map holds the regular advance; bold is added on the way out, so one entry serves both
  // weights.
  const auto [place, is_new] = advances_.try_emplace(character);
  if (is_new) place->second = GetFace().Advance(character);
  return place->second + (bold ? kBoldGrowth : 0);
}

float Fonts::Kerning(char32_t previous, char32_t character) {
  // A `previous` of 0 fails the first test, so the start of a line needs no case of its own.
  if (std::min(previous, character) <= ' ' || std::max(previous, character) > kLastKerned) return 0;
  // The first character fills the upper half of the key, which keeps "AV" apart from "VA".
  const auto [place, is_new] = kernings_.try_emplace(uint64_t{previous} << 32 | character);
  if (is_new) place->second = GetFace().Kerning(previous, character);
  return place->second;
}

const Glyph& Fonts::GetGlyph(GlyphKey key) {
  // The key's fields fill eight bytes without padding, so its bits can serve as the map's key. The
  // returned reference survives later insertions, but not a Trim that clears the map.
  const auto [place, is_new] = glyphs_.try_emplace(std::bit_cast<uint64_t>(key));
  if (is_new && key.character > ' ') place->second = GetFace().Render(key);
  return place->second;
}

void Fonts::Trim() {
  if (glyphs_.size() > kMaxCachedGlyphs) glyphs_.clear();
}

}  // namespace corvanth
