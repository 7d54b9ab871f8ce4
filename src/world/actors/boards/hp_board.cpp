#include "world/actors/boards/hp_board.h"

#include "engine/nodes/sprite.h"

namespace corvanth {
namespace {

constexpr Size kTrackSize{68, 10};
constexpr Size kFillSize{64, 6};

}  // namespace

HpBoard::HpBoard() : track_(Add<Sprite>("", kTrackSize)), fill_(Add<Sprite>("", kFillSize)) {
  SetName("hp_board");
  fill_.SetAnchor({0, 0.5});
  fill_.SetPosition({-kFillSize.width / 2, 0});
}

void HpBoard::SetProgress(std::string_view picture) { fill_.SetPicture(picture); }

void HpBoard::SetBgProgress(std::string_view picture) { track_.SetPicture(picture); }

void HpBoard::SetPercent(double percent) {
  percent_ = std::clamp(percent, 0.0, 100.0);
  fill_.SetScale(Vec2{percent_ / 100, 1});
}

}  // namespace corvanth
