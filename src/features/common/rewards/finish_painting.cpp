/*
 * Adds a sprite to the plate and keeps a handle to it, through which Show sets the picture. Show
 * does nothing while the handle is empty, as before Add or after Forget.
 */
#include "features/common/rewards/finish_painting.h"

#include "engine/nodes/sprite.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr float kAtWidth = 0.25F;
constexpr int kProfDigits = 10;  // The base profession is the last digit.

}  // namespace

void FinishPainting::Add(Node& plate, std::optional<int> z_order) {
  Sprite& painting = plate.Add<Sprite>();
  painting.SetName("img_role_painting");
  painting.SetScale(kScale);
  painting.SetPosition({plate.ContentSize().width * kAtWidth, plate.ContentSize().height / 2});
  if (z_order) painting.SetZOrder(*z_order);
  painting_ = painting;
}

void FinishPainting::Show(int prof) {
  if (Sprite* painting = painting_.Get()) {
    // 13 and 23 both give 3 and so share a painting.
    painting->SetPicture(ResPath::GetPainting(prof % kProfDigits));
  }
}

}  // namespace corvanth
