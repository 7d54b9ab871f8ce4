/*
 * Builds an animation from the numbered frames of an atlas, or from a skin that draws them on
 * demand. SkinnedAnimation only fixes the frames' sizes; the pixels come when a painter is called.
 * Painters hold the skin by reference, so it must outlive the pictures.
 */
#include "engine/resources/animation.h"

#include <map>

#include "base/content.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/resources/atlas.h"
#include "engine/skin/skin.h"

namespace corvanth {
namespace {

// 7 for "role_1_run_3_0007.png" of the animation "role_1_run_3".
std::optional<int> FrameNumber(std::string_view frame, std::string_view animation) {
  // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name stays.
  frame.remove_prefix(frame.rfind('/') + 1);
  if (!frame.starts_with(animation)) return std::nullopt;
  frame.remove_prefix(animation.size());
  if (frame.starts_with('_')) frame.remove_prefix(1);
  return ParseInt(frame.substr(0, frame.find('.')));
}

}  // namespace

bool HasAnimationFile(const ContentRoot& content, const AnimPath& path) {
  return content.Exists(PlistPathOf(path.sheet));
}

Result<Animation> ReadAnimation(const ContentRoot& content, const AnimPath& path) {
  const Result<Atlas> atlas = ReadAtlas(content, PlistPathOf(path.sheet));
  if (!atlas) return atlas.GetError();
  // The map sorts by number, not by name, and gaps close up. If two names give the same number,
  // the later name replaces the earlier.
  std::map<int, std::shared_ptr<const Picture>> by_number;
  for (const auto& [name, picture] : atlas->frames) {
    if (const std::optional<int> number = FrameNumber(name, path.name))
      by_number[*number] = picture;
  }
  // A missing list also ends here, as ReadAtlas returns an empty atlas for it.
  if (by_number.empty()) return Fail("%s: no frames of %s", PlistPathOf(path.sheet), path.name);
  Animation animation;
  for (const auto& [number, picture] : by_number) animation.frames.push_back(picture);
  return animation;
}

Result<Animation> SkinnedAnimation(const Skin& skin, const AnimPath& path) {
  const Result<SkinAnimation> described = skin.Describe(path.sheet, path.name);
  if (!described) return described.GetError();
  Animation animation{.anchor = described->anchor,
                      .blend = described->additive ? Blend::kAdd : Blend::kNormal};
  // At least one frame is made even if the skin gives a count of 0, since an animation must not be
  // empty.
  for (int index = 0; index < std::max(1, described->frame_count); ++index) {
    auto frame = std::make_shared<Picture>();
    frame->size = described->size;
    frame->painter = [&skin, path, index, size = frame->size,
                      sharpness = described->sharpness](float wanted) {
      const float density = wanted * sharpness;
      const Result<Bitmap> bitmap = skin.DrawFrame(path.sheet, path.name, index, density);
      if (bitmap) return SplitTrimmedPainting(*bitmap, size, density);
      // Only the first frame logs, so a failure that hits every frame is not reported for each.
      // The painting returned has no image.
      if (index == 0) ErrorLog("%s", bitmap.Message());
      return Painting{.density = density};
    };
    animation.frames.push_back(std::move(frame));
  }
  return animation;
}

}  // namespace corvanth
