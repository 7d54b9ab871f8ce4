/*
 * Shows a numbered face as an animation, taking its sheet and speed from one of two families and
 * scaling it to the side asked for.
 */
#include "features/social/chat/chat_face.h"

#include "engine/nodes/animate_sprite.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_markup.h"
#include "framework/constants/frame_time.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr int kFirstSpecial = COMMON_CONSTS::BIGCHAT_TESHUFACE_ID_FIRST;

// A family of animations: what a face's number is short of its sheet's, and how they are drawn.
struct FaceSheets {
  int offset = 0;
  float side = 0;
  double frame_seconds = 0;
};
// The offset is added to the face's number: standard face 1 uses sheet 100, and special face 70
// uses 70 + 930 = 1000.
constexpr FaceSheets kStandard{99, 48, FrameTime::Face};
constexpr FaceSheets kSpecial{1000 - kFirstSpecial, 96, 0.17};

}  // namespace

bool IsSpecialFace(int number) {
  return number >= kFirstSpecial && number < kFirstSpecial + kSpecialFaceCount;
}

ChatFace::ChatFace(int number, float side) {
  const FaceSheets& sheets = IsSpecialFace(number) ? kSpecial : kStandard;
  SetContentSize({side, side});
  auto& face = Add<AnimateSprite>(ResPath::GetFaceTwoAnimPath(number + sheets.offset),
                                  AnimOptions{.frame_interval = sheets.frame_seconds});
  // A side of 24 scales a standard sheet by 0.5 and a special one by 0.25, so both fill the same
  // square.
  face.SetScale(side / sheets.side);
  face.SetPosition(ContentSize().Center());
}

}  // namespace corvanth
