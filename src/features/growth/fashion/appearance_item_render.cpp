/*
 * Fills one row of the fashion list from its entry, as a piece or as a title. A flush first
 * settles the can-act mark, then takes one of two branches that set the visibility of the shared
 * nodes, so a row can change from one sort to the other. Both branches end in the same star
 * drawing. Selection is drawn apart from the data and touches just the background and the name's
 * colour.
 */
#include "features/growth/fashion/appearance_item_render.h"

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/character/titles/title_data.h"
#include "features/common/items/base_cell.h"
#include "features/growth/fashion/fashion_stars.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "world/actors/boards/title_board.h"

namespace corvanth {
namespace {

constexpr std::string_view kSelectedBg = "img9_123";
constexpr std::string_view kUnselectedBg = "img9_122";
constexpr Color kNameColor = COLOR3B::LIGHT_BROWN;
constexpr float kStarScale = 0.8F;
constexpr float kTitleScale = 1.1F;

// Null while there is no fashion data; the row then counts as inactive and shows no mark.
const FashionData* Model() { return FashionData::TryInstance(); }

// Without title data a title counts as not owned and is drawn grey.
bool OwnsTitle(int title_id) {
  const TitleData* titles = TitleData::TryInstance();
  return titles && titles->IsThisTitleActive(title_id);
}

}  // namespace

void AppearanceItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_fashion_cell");
  cell_->SetIsShowTips(false);
  for (int star = 1; star <= FashionStars::kRowStars; ++star) {
    Image(Format("img_row_star_%d", star)).SetScale(kStarScale);
  }
  // Selection changes are otherwise drawn when they happen, so the new row has to take its
  // background and name colour from the current state here.
  OnSelectChange(IsSelect());
}

void AppearanceItemRender::OnFlush() {
  const FashionEntry& entry = GetData();
  ItemDataChangeCallback();
  if (entry.IsTitle()) {
    FlushTitle(entry);
  } else {
    FlushPiece(entry);
  }
}

// Needs the entry alone and leaves the rest of the row as drawn, so a change in the bag costs no
// full flush.
void AppearanceItemRender::ItemDataChangeCallback() {
  const FashionEntry& entry = GetData();
  SetCanOperateIconVisible(Model() &&
                           Model()->GetIsCanJinjieFashionByIndex(entry.part_type, entry.Index()));
}

void AppearanceItemRender::SetCanOperateIconVisible(bool shown) { Show("img_can_operate", shown); }

// Shows again what the title branch hides, and hides the title board if this row has made one.
void AppearanceItemRender::FlushPiece(const FashionEntry& entry) {
  const FashionPieceRow& piece = entry.piece;
  const bool active = Model() && Model()->GetFashionActFlag(entry.part_type, piece.index);
  cell_->SetVisible(true);
  cell_->SetData({.item_id = piece.item_id, .num = 1});
  cell_->SetGray(!active);
  Show("lbl_fashion_name");
  Text("lbl_fashion_name").Set(entry.Name());
  Show("img_selected", Model() && Model()->IsFashionInUse(entry.part_type, piece.index));
  Show("lbl_fashion_state", !active);
  if (!active) {
    const int tier = RoleData::GetRoleBaseProf().transfer_level;
    // A piece that asks for 3 while the role is at 2 names the required transfer; at 3 the
    // condition fails and the text just says the piece is not active.
    const bool needs_transfer = piece.zhuanzhi_level > 0 && piece.zhuanzhi_level > tier;
    Text("lbl_fashion_state")
        .Set(needs_transfer ? CommonDataManager::GetDaXie(piece.zhuanzhi_level) +
                                  Lang("Appearance", "FashionTips")
                            : Lang("Appearance", "NotActiveImage"),
             COLOR3B::RED);
  }
  if (title_) title_->SetVisible(false);
  // A piece just activated is at level 1 and shows no star.
  FlushStars(Model() ? Model()->GetFashionLevel(piece.active_stuff_id) - 1 : 0);
}

void AppearanceItemRender::FlushTitle(const FashionEntry& entry) {
  cell_->SetVisible(false);
  Show("lbl_fashion_name", false);
  Show("img_selected", false);
  Show("lbl_fashion_state", false);
  // The board is made when the row first shows a title and is kept for later ones, so rows that
  // show pieces alone never create it.
  if (!title_) {
    title_ = Place<TitleBoard>("ph_fashion_title");
    // The list stands in a window above the HUD, so no panel of it hides a row's title.
    title_->SetPassesUnderHud(false);
    title_->SetScale(kTitleScale);
  }
  title_->SetVisible(true);
  const int title_ids[] = {entry.title.title_id};
  title_->SetTitles(title_ids);
  title_->SetGray(!OwnsTitle(entry.title.title_id));
  // A title's level is passed as it is, unlike a piece's, which is lowered by one.
  FlushStars(Model() ? Model()->GetTitleLevel(entry.title.title_id) : 0);
}

void AppearanceItemRender::FlushStars(int star_level) {
  const std::vector<std::string> pictures = FashionStars::RowPictures(star_level);
  for (int star = 1; star <= FashionStars::kRowStars; ++star) {
    Sprite& image = Image(Format("img_row_star_%d", star));
    // Node names count from 1 and pictures from 0. Stars beyond the end of the list are hidden,
    // and the size check also keeps the index in range.
    const auto slot = static_cast<size_t>(star - 1);
    image.SetVisible(slot < pictures.size());
    if (slot < pictures.size()) image.SetPicture(ResPath::GetCommon(pictures[slot]));
  }
}

void AppearanceItemRender::OnSelectChange(bool selected) {
  Image("img9_item_bg").SetPicture(ResPath::GetCommon(selected ? kSelectedBg : kUnselectedBg));
  Text("lbl_fashion_name").SetColor(selected ? COLOR3B::WHITE : kNameColor);
}

}  // namespace corvanth
