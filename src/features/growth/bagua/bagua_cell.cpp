/*
 * Draws one piece as an item icon with a quality frame and a centred row of stars, or, with no
 * piece, a plain frame and optional words. CreateChild builds all the nodes once, and OnFlush then
 * only shows, hides or repaints them. Cells are reused for other pieces, so each flush must set
 * every part that an earlier piece may have changed.
 */
#include "features/growth/bagua/bagua_cell.h"

#include <algorithm>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "framework/resources/res_path.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr float kStarScale = 0.3F;
constexpr float kStarGap = 14;
constexpr float kStarsY = 12;
constexpr int kStarsZ = 50;
constexpr int kDescZ = 40;
constexpr float kDescFont = 18;

}  // namespace

BaguaCell::BaguaCell() : background_(ResPath::GetCommon("cell")) {
  SetContentSize({BaseCell::SIZE, BaseCell::SIZE});
}

BaguaCell::Stars BaguaCell::StarsOf(int effect_level) {
  // Level 3 gives three stars of the first kind and level 7 two of the second. Level 12 would give
  // seven, but is capped at five; zero or a negative level gives none.
  if (effect_level > kFirstKindLevels) {
    return {std::min(effect_level - kFirstKindLevels, kMostStars), true};
  }
  return {std::max(effect_level, 0), false};
}

int BaguaCell::ShownStars() const {
  // The handle is tested first because the stars are null until CreateChild has run.
  return static_cast<int>(std::ranges::count_if(
      stars_, [](const Handle<Sprite>& star) { return star && star->IsVisible(); }));
}

void BaguaCell::CreateChild() {
  SetContentSize({BaseCell::SIZE, BaseCell::SIZE});
  cell_ = Add<BaseCell>();
  cell_->SetAnchor(kAnchorCenter);
  cell_->SetPosition({BaseCell::SIZE / 2, BaseCell::SIZE / 2});
  cell_->SetIsShowTips(false);
  cell_->SetShowsBoundMark(false);
  // The inner cell takes no touches, which leaves the tap to the render around it.
  cell_->SetEventEnabled(false);
  // Five stars span four gaps of 14, which is 56, so the first sits 28 left of the centre.
  const float first = BaseCell::SIZE / 2 - kStarGap * (kMostStars - 1) / 2;
  for (int star = 0; star < kMostStars; ++star) {
    stars_[star] = Add<Sprite>(ResPath::GetCommon("start_1_select"));
    stars_[star]->SetScale(kStarScale);
    stars_[star]->SetPosition({first + kStarGap * static_cast<float>(star), kStarsY});
    stars_[star]->SetZOrder(kStarsZ);
    stars_[star]->SetVisible(false);
  }
  TextStyle style = Theme::Font("outlined");
  style.size = kDescFont;
  desc_label_ = Add<Label>("", style);
  desc_label_->SetAlign(HAlign::kCenter);
  desc_label_->SetBox({BaseCell::SIZE, BaseCell::SIZE}, Label::Overflow::kWrap);
  desc_label_->SetFrame({Vec2{}, {BaseCell::SIZE, BaseCell::SIZE}});
  desc_label_->SetZOrder(kDescZ);
  desc_label_->SetVisible(false);
}

void BaguaCell::SetDescText(std::string text, Color color) {
  desc_ = std::move(text);
  desc_color_ = color;
  Flush();
}

void BaguaCell::SetCellBg(std::string path) {
  background_ = std::move(path);
  Flush();
}

void BaguaCell::OnFlush() {
  // No data and a zero item id are treated alike, so a piece missing from the tables looks like an
  // empty cell.
  const bool empty = !HasData() || GetData().item_id == 0;
  cell_->SetData(empty ? ItemDataWrapper{}
                       : ItemDataWrapper{.item_id = GetData().item_id, .num = 1});
  // The words belong to the empty cell only; a piece hides them, but they stay stored for when it
  // leaves.
  desc_label_->SetVisible(empty && !desc_.empty());
  if (empty && !desc_.empty()) desc_label_->Set(desc_, desc_color_);
  if (empty) {
    cell_->SetCellBg(background_);
    for (const Handle<Sprite>& star : stars_) star->SetVisible(false);
    return;
  }
  const BaguaPiece& piece = GetData();
  const Stars stars = StarsOf(piece.effect_level);
  const std::string picture =
      ResPath::GetCommon(stars.second_kind ? "start_2_select" : "start_1_select");
  // The picture is set again on each flush, since the cell may have shown the other kind of star
  // before.
  for (int star = 0; star < kMostStars; ++star) {
    stars_[star]->SetVisible(star < stars.count);
    if (star < stars.count) stars_[star]->SetPicture(picture);
  }
  // The plain rule leaves the background alone for a piece without a quality (it only hides the
  // up-flag mark, which a trigram cell never shows), so a reused cell would keep the colour of the
  // piece it showed before; such a piece stands on the plain frame instead.
  cell_->SetCellBg(piece.quality >= 0
                       ? ResPath::GetCommon(Format("cell_quality_bg%d", piece.quality))
                       : background_);
}

}  // namespace corvanth
