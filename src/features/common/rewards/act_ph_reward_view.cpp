/*
 * Deals four cards with the same data and lets the server's answer decide which one turns over. A
 * tap sends its position; SetFinishData stores the answer, deals again with the win included and
 * uncovers the card it names. Each card compares its own index with the data to know whether the
 * reward is its own.
 */
#include "features/common/rewards/act_ph_reward_view.h"

#include "engine/actions/actions.h"
#include "features/common/items/base_cell.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

// The cover lies above the cell, 99 over 88, and so hides the reward until it is lifted.
constexpr int kCoverZ = 99;
constexpr int kCellZ = 88;
constexpr float kCardGap = 5;

}  // namespace

// ---- A card ----

void DailyPHRewardRender::CreateChild() {
  Image("img_reward_cover").SetZOrder(kCoverZ);
  cell_ = Place<BaseCell>("ph_reward_cell");
  cell_->SetZOrder(kCellZ);
}

void DailyPHRewardRender::OnFlush() {
  if (!HasData()) return;
  const PhRewardCard& card = GetData();
  // With hit_seq 5 and clint_click_index 2, only the second card shows a reward; the others are
  // cleared.
  if (card.hit_seq >= 0 && GetIndex() == card.clint_click_index) {
    const PaoHuanRollItem* won = pool_ ? pool_(card.hit_seq) : nullptr;
    const ItemConfig* config = won ? ItemData::GetItemConfig(won->item_id) : nullptr;
    if (won && config) {
      cell_->SetData({.item_id = won->item_id, .num = won->num, .is_bind = won->is_bind});
      Text("text_reward").Set(config->name, ITEM_COLOR[config->color]);
    }
  } else {
    cell_->ClearData();
  }
  // Only covering is done here. Turning over is left to OnSelectItemCell, so that it runs as an
  // animation.
  if (card.is_cover) SetCardCover(true);
}

void DailyPHRewardRender::SetCardCover(bool cover) {
  Sprite& image = Image("img_reward_cover");
  if (cover) {
    if (image.IsVisible()) return;
    // A flip stopped midway would leave the card narrowed and its flag set, so both are put back.
    StopAllActions();
    is_flipping_ = false;
    SetScale(1);
    image.SetVisible(true);
    return;
  }
  // A card already open or on its way ignores the call, so two flips never overlap.
  if (!image.IsVisible() || is_flipping_) return;
  using namespace actions;
  is_flipping_ = true;
  const Handle<Sprite> cover_image = image;
  // The card narrows to nothing, loses its cover while it is edge on, and widens again: 0.6
  // seconds in all.
  RunAction(Sequence({ScaleTo(kHalfFlipSeconds, Vec2{0, 1}), Call([cover_image] {
                        if (cover_image) cover_image->SetVisible(false);
                      }),
                      ScaleTo(kHalfFlipSeconds, 1), Call([this] { is_flipping_ = false; })}));
}

// ---- The window ----

ActPhRewardView::ActPhRewardView(std::string name, LayoutEntry layout, PhRewardPool pool)
    : XuiBaseView({.name = std::move(name),
                   .title = Lang("DayActivity", "RollTitle"),
                   .config_tab = {std::move(layout)},
                   .texture_path_list = {"res/xui/fuben.png"},
                   .is_modal = true,
                   .zodaer = COMMON_CONSTS::ZORDER_ITEM_TIPS - 1,
                   .close_mode = CloseMode::CloseDestroy}),
      pool_(std::move(pool)) {}

void ActPhRewardView::SetFinishData(const PaoHuanRollResult& result) {
  // Stored before the check, so a result with another reason still goes into the next deal if the
  // window has not closed in between.
  result_ = result;
  if (!IsOpen() || result.reason != kAnswerReason || !cards_) return;
  // Dealing comes first: the card needs the won item in its data before its cover lifts.
  SetAllCardsCover(true);
  OnSelectItemCell(result.clint_click_index);
}

void ActPhRewardView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cards_ = Place<ListView<DailyPHRewardRender>>("ph_card_list_view");
  // A card takes the pool in its constructor, hence the factory.
  cards_->SetRowFactory([this] { return std::make_unique<DailyPHRewardRender>(pool_); });
  cards_->SetItemsInterval(kCardGap);
  cards_->SetSelectCallBack(
      [this](const PhRewardCard&, int position) { SelectCellItemCallBack(position); });
}

void ActPhRewardView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ActPhRewardView::ShowIndexCallBack(int) {
  // Each showing gives the player a new tap.
  is_used_ = false;
  SetAllCardsCover(true);
}

void ActPhRewardView::CloseCallBack(CloseReason) { result_.reset(); }

void ActPhRewardView::ReleaseCallBack() {
  result_.reset();
  cards_ = {};
}

// Cards are numbered from 1 for the server.
void ActPhRewardView::SelectCellItemCallBack(int position) {
  if (is_used_) return;
  // Set before sending, so a second tap sends nothing while the answer is on its way.
  is_used_ = true;
  DailyActivityProtocols::SendPaoHuanRollReq(position);
}

void ActPhRewardView::OnSelectItemCell(int position) {
  if (DailyPHRewardRender* card = cards_ ? cards_->GetItemAt(position) : nullptr) {
    card->SetCardCover(false);
  }
}

void ActPhRewardView::SetAllCardsCover(bool cover) {
  if (!cards_) return;
  // Without a result, -1 and 0 match no card, and all four stay empty under their covers.
  const PhRewardCard card{.is_cover = cover,
                          .hit_seq = result_ ? result_->hit_seq : -1,
                          .clint_click_index = result_ ? result_->clint_click_index : 0};
  cards_->SetDataList(std::vector<PhRewardCard>(kCardCount, card));
}

}  // namespace corvanth
