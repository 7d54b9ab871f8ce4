/*
 * Answers requests for pictures and animation frames by finding a rule, binding its names and
 * reading or drawing the recipe. That work runs inside Rules::Use, which catches what the rule
 * code throws and returns it as an error. Measuring and drawing a picture share BlankPictureOf, so
 * both get size and slice in the same way. The rule book and the stencils serve all requests,
 * while names, recipes and drawings are made anew for each.
 */
#include "engine/skin/skin.h"

#include "base/maths.h"
#include "engine/skin/drawing.h"
#include "engine/skin/rule_error.h"

namespace corvanth {
namespace {

constexpr int kMaxFrames = 240;

std::optional<Insets> SliceOf(const SkinRecipe& recipe) {
  const std::vector<SkinTerm> sides = recipe.Setting("slice").List();
  if (sides.empty()) return std::nullopt;
  if (sides.size() == 3 || sides.size() > 4) RejectRule("slice: expected 1, 2 or 4 numbers");
  // One number serves all four sides, and two alternate: 8 and 12 give 8, 12, 8, 12. Three would
  // wrap the fourth side back to the first, hence the rejection above.
  const auto side = [&](size_t index) { return sides[index % sides.size()].Number(); };
  return Insets{side(0), side(1), side(2), side(3)};
}

SkinPicture BlankPictureOf(const SkinRecipe& recipe) {
  return {.size = SkinDrawing::SizeOf(recipe),
          .slice = AtRulePlace(recipe.Place(), [&] { return SliceOf(recipe); })};
}

SkinAnimation AnimationOf(const SkinRecipe& recipe) {
  const Size size = SkinDrawing::SizeOf(recipe);
  return AtRulePlace(recipe.Place(), [&] {
    // Rounded down before the check: 12.7 gives 12 frames, while 0.5 gives 0 and is rejected.
    const int frames = FloorToInt(recipe.Setting("frames").Number(1));
    if (frames < 1 || frames > kMaxFrames) RejectRule("frames: expected 1 to %d", kMaxFrames);
    return SkinAnimation{frames, size, recipe.Setting("anchor").Pair({0.5, 0.5}),
                         recipe.Setting("additive").Number(0) != 0,
                         recipe.Setting("sharpness").Number(1)};
  });
}

}  // namespace

class Skin::Rules {
 public:
  explicit Rules(const ContentRoot& content) : book(content), stencils(content) {}

  // Hands `work` the recipe for `name` as it stands at a frame, and turns a rejection into an
  // error.
  template <typename T, typename Work>
  Result<T> Use(const SkinRuleIndex& index, std::string_view name, int frame, int frames,
                Work work) const {
    const std::optional<SkinRuleIndex::Match> match = index.Find(name);
    if (!match) return Fail("%s: no such file, and no skin rule draws it", name);
    try {
      SkinBindings bindings{book.Palette()};
      // `t` starts at 0 and stops short of 1: frame 3 of 12 has 0.25 and the last has 11/12, so a
      // looping motion does not show its start twice. A still picture is frame 0 of 1, with `t` at
      // 0.
      const SkinNames names =
          SkinNames(bindings).WithConstant("frame", frame).WithConstant("t", Ratio(frame, frames));
      return work(SkinRecipe::OfRule(book, *match, names));
    } catch (const SkinRuleError& error) {
      return Fail("%s: %s", name, error.message);
    }
  }

  const SkinRuleBook book;
  // Not const, as drawing fills its caches. Skin's const methods can still use it, because a
  // unique_ptr does not pass its own constness on.
  SkinStencils stencils;
};

Skin::Skin(const ContentRoot& content) : rules_(std::make_unique<Rules>(content)) {}

// Defined here, where Rules is a complete type, which the unique_ptr needs in order to delete it.
Skin::~Skin() = default;

bool Skin::HasRule(std::string_view path) const {
  // Looks up the rule without building its recipe, so Draw may still return an error for a path
  // that has one.
  return rules_->book.Pictures().Find(path).has_value();
}

Result<SkinPicture> Skin::Measure(std::string_view path) const {
  return rules_->Use<SkinPicture>(rules_->book.Pictures(), path, 0, 1, BlankPictureOf);
}

Result<SkinPicture> Skin::Draw(std::string_view path, float density) const {
  const auto draw = [&](const SkinRecipe& recipe) {
    SkinPicture picture = BlankPictureOf(recipe);
    SkinDrawing drawing(rules_->book, rules_->stencils, SkinDrawing::Motion::kStill);
    picture.bitmap = drawing.Draw(recipe, density);
    picture.glyphs = drawing.Glyphs();
    return picture;
  };
  return rules_->Use<SkinPicture>(rules_->book.Pictures(), path, 0, 1, draw);
}

Result<SkinAnimation> Skin::Describe(std::string_view sheet, std::string_view name) const {
  Result<SkinAnimation> animation =
      rules_->Use<SkinAnimation>(rules_->book.Animations(), name, 0, 1, AnimationOf);
  if (!animation) return Fail("%s: %s", sheet, animation.Message());
  return animation;
}

Result<Bitmap> Skin::DrawFrame(std::string_view sheet, std::string_view name, int frame,
                               float density) const {
  // The frame count is needed both to check `frame` and to work out `t`. Describe reads the rule
  // as frame 0 of 1, so the count is the one that holds there, whichever frame is drawn.
  const Result<SkinAnimation> animation = Describe(sheet, name);
  if (!animation) return animation.GetError();
  if (frame < 0 || frame >= animation->frame_count) {
    return Fail("%s: %s has no frame %d", sheet, name, frame);
  }
  const auto draw = [&](const SkinRecipe& recipe) {
    return SkinDrawing(rules_->book, rules_->stencils, SkinDrawing::Motion::kMoving)
        .Draw(recipe, density);
  };
  return rules_->Use<Bitmap>(rules_->book.Animations(), name, frame, animation->frame_count, draw);
}

std::vector<std::string> Skin::ExamplePictures() const {
  return rules_->book.Pictures().Examples();
}

std::vector<std::string> Skin::ExampleAnimations() const {
  return rules_->book.Animations().Examples();
}

}  // namespace corvanth
