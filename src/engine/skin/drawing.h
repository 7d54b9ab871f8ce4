#pragma once

#include "engine/graphics/compositing.h"
#include "engine/skin/pen.h"
#include "engine/skin/recipe.h"
#include "engine/skin/stencils.h"

namespace corvanth {

// Draws one picture or frame by walking its layers.
class SkinDrawing {
 public:
  // The layers of a still picture may be nudged onto whole pixels; moving ones would jitter.
  enum class Motion { kStill, kMoving };

  SkinDrawing(const SkinRuleBook& book, SkinStencils& stencils, Motion motion)
      : book_(book), stencils_(stencils), motion_(motion) {}

  static Size SizeOf(const SkinRecipe& recipe);
  Bitmap Draw(const SkinRecipe& recipe, float density);
  // How many colour-font pictograms the drawings so far have laid down.
  int Glyphs() const { return glyphs_; }

 private:
  // A box of `size` points, and the way from its centre to the target's pixels.
  struct Frame {
    Size size;
    Transform to_pixels;

    float Density() const;
  };
  // What a layer shows: a recipe, its own layers, or a stencil.
  struct Subject {
    SkinTerm layer;
    std::optional<SkinRecipe> recipe;
    Frame frame;
  };

  void DrawRecipe(Bitmap& target, const SkinRecipe& recipe, const Frame& frame);
  void DrawLayers(Bitmap& target, const SkinTerm& owner, const Frame& frame);
  void DrawCopies(Bitmap& target, const SkinTerm& layer, const Frame& parent);
  void DrawLayer(Bitmap& target, const SkinTerm& layer, const Frame& parent);
  Subject Place(const SkinTerm& layer, const Frame& parent) const;
  std::optional<SkinRecipe> RecipeOf(const SkinTerm& layer) const;
  void DrawSubject(Bitmap& target, const Subject& subject, float opacity, BlendMode mode);
  void DrawApart(Bitmap& target, const Subject& subject, float opacity, BlendMode mode);

  const SkinRuleBook& book_;
  SkinStencils& stencils_;
  Motion motion_;
  SkinPen pen_;  // Holds marks for the sheet that is being drawn on, and no other.
  int depth_ = 0;
  int glyphs_ = 0;
};

}  // namespace corvanth
