/*
 * Shows a run's settlement: covered reward cards, stars that fly in one by one, and the figures of
 * a passed run. Opening deals the cards and starts the stars; a finish record with reason kTurned
 * then flips the chosen card, and a timer flips the rest. turned_ allows one such turn for each
 * opening. The two timer tokens carry the steps still to come and are reset on closing.
 */
#include "features/dungeons/results/fu_ben_card_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/actions/easing.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "framework/util/time_util.h"
#include "player/items/item_catalogue.h"

namespace corvanth {
namespace {

// The tag by which Cover finds a running turn.
constexpr int kTurnAction = 7;
constexpr double kHalfTurnSeconds = 0.3;
// Once fate has turned its card, the others follow this much later.
constexpr double kTurnAllSeconds = 2;

constexpr double kShineTurnSeconds = 2;
constexpr int kMaxStars = 3;
constexpr float kStarStartScale = 3;
constexpr double kStarFlightSeconds = 0.5;
constexpr double kStarRestSeconds = 0.5;

// Closing the panel leaves the player this long in the dungeon.
constexpr int64_t kLeaveAfterSeconds = 10;

constexpr float kNamePoints = 16;
constexpr float kNameHeight = 26;
// Works out at (59, 87): the cell sits 12 above the card's middle to leave room for the name at
// the bottom.
constexpr Vec2 kCellCentre{FuBenSettlementCardRender::kSize.width / 2,
                           FuBenSettlementCardRender::kSize.height / 2 + 12};

}  // namespace

// ---- A card -----------------------------------------------------------------------------------

FuBenSettlementCardRender::FuBenSettlementCardRender(const ItemDataWrapper& item) {
  SetContentSize(kSize);
  // Anchored at the middle, so a turn narrows the card towards its own centre and the panel can
  // place it by that point.
  SetAnchor({0.5, 0.5});
  Add<Sprite>(ResPath::GetFuBen("card_face"), kSize).SetAnchor({0, 0});
  BaseCell& cell = Add<BaseCell>();
  cell.SetAnchor({0.5, 0.5});
  cell.SetPosition(kCellCentre);
  cell.SetData(item);
  cell_ = cell;
  // An item missing from the catalogue still gets its cell, but an empty name in the default
  // colour.
  const ItemConfig* config = ItemCatalogue::GetItemConfig(item.item_id);
  Label& name = Add<Label>(config != nullptr ? config->name : "", TextStyle{.size = kNamePoints});
  name.SetName("text_reward");
  name.SetBox({kSize.width - 8, kNameHeight});
  name.SetAlign(HAlign::kCenter);
  name.SetAnchor({0.5, 0});
  name.SetPosition({kSize.width / 2, 6});
  if (config != nullptr) name.SetColor(ITEM_COLOR[config->color]);
  // Added after the cell and the name so that it lies over both.
  Sprite& cover = Add<Sprite>(ResPath::GetFuBen("img_reward_cover"), kSize);
  cover.SetAnchor({0, 0});
  cover_ = cover;
  SetFaceUp(false);
}

// The one place that changes covered_, so the flag, the cover and the item tip stay in step.
void FuBenSettlementCardRender::SetFaceUp(bool face_up) {
  covered_ = !face_up;
  if (Sprite* cover = cover_.Get()) cover->SetVisible(!face_up);
  if (BaseCell* cell = cell_.Get()) cell->SetIsShowTips(face_up);
}

void FuBenSettlementCardRender::Turn() {
  // A card that is face up or in mid-turn ignores the call, which lets TurnAll run over every
  // card, the chosen one included.
  if (!covered_ || turning_) return;
  turning_ = true;
  // The cover goes after 0.3 seconds, when the card has no width and the swap cannot be seen; the
  // whole turn takes 0.6.
  RunAction(actions::Sequence({actions::ScaleTo(kHalfTurnSeconds, Vec2{0, 1}),
                               actions::Call([this] { SetFaceUp(true); }),
                               actions::ScaleTo(kHalfTurnSeconds, Vec2{1, 1}),
                               actions::Call([this] { turning_ = false; })}),
            kTurnAction);
}

void FuBenSettlementCardRender::Cover() {
  // A stopped turn never reaches its closing calls, so the flag, the scale and the cover are put
  // back by hand. Otherwise a card caught halfway would stay narrow and refuse to turn again.
  StopActionByTag(kTurnAction);
  turning_ = false;
  SetScale(1);
  SetFaceUp(false);
}

// ---- The panel --------------------------------------------------------------------------------

FuBenCardView::FuBenCardView()
    : XuiBaseView({.name = "FuBenCardView",
                   .config_tab = {{"fuben_ui_cfg", "layout_fuben_card"}},
                   .texture_path_list = {"res/xui/fuben.png"},
                   .is_modal = true,
                   .reports_close_btn = false}) {}

void FuBenCardView::LoadCallBack(int, int loaded_times) {
  // Once is enough: another pass would add a second endless rotation to the shine.
  if (loaded_times > 1) return;
  GetNode("img_shine_lingt")
      .RunAction(actions::RepeatForever(actions::RotateBy(kShineTurnSeconds, 360)));
  OnClick("btn_close_window", [this] { CloseAction(); });
}

void FuBenCardView::ShowIndexCallBack(int) {
  // Allows one turn for this opening.
  turned_ = false;
  ShowCards();
  // Must come before FlyStar, which adds to stars_ and sets the timer that this clears.
  ResetStars();
  FlyStar(1);
  ShowPassInfo();
  AudioManager::Instance().PlayOpenCloseUiEffect();
}

void FuBenCardView::SetFinishData(const FuBenCardFinish& finish) {
  // Kept whatever the reason or state, since FlyStar reads the star count from here and TurnChosen
  // the card index.
  finish_ = finish;
  if (!IsOpen() || !IsLoaded() || finish.reason != FuBenCardFinish::kTurned || turned_) return;
  turned_ = true;
  TurnChosen();
}

// The cards stand in one row, kCardGap apart, centred in the row's node.
void FuBenCardView::ShowCards() {
  Node& row = GetNode("layout_settlement");
  for (const Handle<FuBenSettlementCardRender>& card : cards_) {
    // The handles do not own the cards, so clearing the list alone would leave the old ones in the
    // row.
    if (card) card->RemoveFromParent();
  }
  cards_.clear();
  const RewardList& pool = dungeon::Records().GetStoryRollPool();
  const float step = FuBenSettlementCardRender::kSize.width + kCardGap;
  // The centre of the first card. Three cards have a step of 118 + 5 = 123, so they stand at -123,
  // 0 and 123 from the middle; a single card stands in the middle.
  const float first =
      row.ContentSize().width / 2 - step * (static_cast<float>(pool.size()) - 1) / 2;
  for (size_t i = 0; i < pool.size(); ++i) {
    FuBenSettlementCardRender& card = row.Add<FuBenSettlementCardRender>(pool[i]);
    card.SetPosition({first + step * static_cast<float>(i), row.ContentSize().height / 2});
    cards_.push_back(card);
  }
}

void FuBenCardView::CoverAll() {
  for (const Handle<FuBenSettlementCardRender>& card : cards_) {
    if (card) card->Cover();
  }
}

void FuBenCardView::TurnAll() {
  for (const Handle<FuBenSettlementCardRender>& card : cards_) {
    if (card) card->Turn();
  }
}

void FuBenCardView::TurnChosen() {
  // Every card must be covered first, or Turn would pass over one that already lies open.
  CoverAll();
  const int chosen = finish_.clint_click_index;
  // The index counts from 0. One outside the row turns no card now, but the timer below still
  // opens them all.
  if (chosen >= 0 && chosen < static_cast<int>(cards_.size()) && cards_[chosen]) {
    cards_[chosen]->Turn();
  }
  // The chosen card needs only 0.6 seconds, so it is face up by then and stays as it is.
  turn_all_ = GlobalTimerQuest::AddDelayTimer([this] { TurnAll(); }, kTurnAllSeconds);
}

void FuBenCardView::ResetStars() {
  // The pending star is called off first, or it would fly into the cleared row.
  next_star_.Reset();
  for (const Handle<Sprite>& star : stars_) {
    if (star) star->RemoveFromParent();
  }
  stars_.clear();
}

// Star k leaves the shine three times its size and lands on its grey place; the next follows
// once it has rested.
void FuBenCardView::FlyStar(int k) {
  // Ends the chain: with two stars, k = 1 and 2 fly and k = 3 stops here. The count is read anew
  // for each star.
  if (k > kMaxStars || k > finish_.star) return;
  Node& layer = GetNode("layout_fuben_card");
  // The shine and the grey places may have different parents, so both points go through screen
  // coordinates into the layer's own.
  const Vec2 from = GetNode("img_shine_lingt").BoundsOnScreen().Center();
  const Vec2 to = GetNode(Format("img_star_grey_%d", k)).BoundsOnScreen().Center();
  Sprite& star = layer.Add<Sprite>(ResPath::GetFuBen("img_star"));
  star.SetAnchor({0.5, 0.5});
  star.SetPosition(layer.ConvertFromScreen(from));
  star.SetScale(kStarStartScale);
  star.RunAction(actions::Spawn(
      {actions::Ease(actions::MoveTo(kStarFlightSeconds, layer.ConvertFromScreen(to)),
                     easing::SineIn),
       actions::Ease(actions::ScaleTo(kStarFlightSeconds, 1), easing::SineIn)}));
  stars_.push_back(star);
  // The next star leaves one second after this one: half a second of flight and half of rest.
  next_star_ = GlobalTimerQuest::AddDelayTimer([this, k] { FlyStar(k + 1); },
                                               kStarFlightSeconds + kStarRestSeconds);
}

void FuBenCardView::ShowPassInfo() {
  const SCFBSceneLogicInfo& run = dungeon::Records().GetFbSceneLogicInfo();
  const bool passed = run.is_pass == 1;
  Show("layout_pass_info", passed);
  // Without a pass the whole block is hidden, so its texts need no update.
  if (!passed) return;
  Text("label_reward_num_1").Set(TimeUtil::FormatSecond2Str(run.pass_time_s));
  Text("label_reward_num_2").Set(Format("%d", run.exp));
}

void FuBenCardView::CloseAction() {
  // A point in server time, not a duration. Only the close button sets it; CloseCallBack does not.
  dungeon::SetOutFbTime(TimeCtrl::GetServerSeconds() + kLeaveAfterSeconds);
  Close();
}

void FuBenCardView::CloseCallBack(CloseReason) {
  // Keeps a late star or turn from running on a closed panel.
  next_star_.Reset();
  turn_all_.Reset();
}

void FuBenCardView::ReleaseCallBack() {
  cards_.clear();
  stars_.clear();
}

}  // namespace corvanth
