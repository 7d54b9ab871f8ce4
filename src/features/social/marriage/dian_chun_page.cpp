/*
 * Draws the dice tab from MarryDice and sends the player's choices through MarryCtrl.
 * FlushDianChunView asks the model for the start button's mode and keeps it in cur_btn_status_;
 * OnClickBtnChunStart acts on that stored mode, so the words on the button and its work agree. The
 * dice take a path of their own: they are drawn still when the tab is shown, and animated when a
 * flush request names their row. Requests with a price pass through Confirm first. Count-downs and
 * the open question are held as tokens and dropped on release, since their callbacks use the page.
 */
#include "features/social/marriage/dian_chun_page.h"

#include <string>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/random.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/social/marriage/dice_reel.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_dice.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/frequency_limiter.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {

namespace {

constexpr std::string_view kModule = "Marry";
constexpr int kDice = COMMON_CONSTS::COUPLE_DIANCUN_DICE_MAX;
constexpr std::string_view kChangeLifeTimer = "marry_dianchun_changelife_timer";
constexpr std::string_view kCdTimer = "marry_dianchun_cd_timer";
constexpr std::string_view kSelfDiceKey = "flush_self_dice_data";
constexpr std::string_view kFereDiceKey = "flush_fere_dice_data";
constexpr std::string_view kFereStatusKey = "dianchun_fere_status";
constexpr std::string_view kInviteKey = "dianchun_invite";
constexpr double kInviteInterval = 1;
constexpr int kRollEffect = 10040;
constexpr double kRollFrame = 0.1;
constexpr float kRollScale = 1.5F;
constexpr int kClaimEffect = 3042;
constexpr double kClaimFrame = 0.15;
constexpr float kRewardCellGap = 65;
constexpr float kRewardCellScale = 0.7F;
constexpr float kArrowTurned = -180;
constexpr Size kSelfDieSize{114, 122};
constexpr Size kFereDieSize{60, 60};

// Server time, because the ends it is compared with are time stamps sent by the server.
double Now() { return TimeCtrl::GetServerTime(); }

}  // namespace

// The player's die: a face, or the roll that plays as many times as its place before the face.
class ChunNumRender : public Node {
 public:
  ChunNumRender() {
    SetContentSize(kSelfDieSize);
    face_ = &Add<Sprite>();
    face_->SetPosition({kSelfDieSize.width / 2, kSelfDieSize.height / 2});
    roll_ = &Add<AnimateSprite>();
    roll_->SetPosition(face_->Position());
    roll_->SetScale(kRollScale);
    // The roll covers the time before the result; its Stop event is what uncovers the face. A face
    // of 0 means there is nothing to show, so the die stays empty.
    GetScope() += roll_->Events().Connect([this](AnimateEventType event, int) {
      if (event == AnimateEventType::Stop) face_->SetVisible(face_number_ > 0);
    });
  }

  void SetFace(int face, bool animate, int place) {
    // The number is stored before the roll is stopped, because the Stop handler reads it.
    // Visibility is set after the stop for the same reason: a new animated roll must begin with
    // the face hidden, whatever the handler did.
    face_number_ = face;
    roll_->Stop();
    if (face > 0) face_->SetPicture(ResPath::GetMarryResPath(Format("dice_%d", face)));
    face_->SetVisible(face > 0 && !animate);
    if (!animate || face <= 0) return;
    // The loop count is the die's place, so place 1 rolls once and place 3 three times, and the
    // faces appear one after the other. The lower bound of 1 keeps a place of 0 or less from
    // asking for no loops.
    roll_->Play(ResPath::GetEffectAnimPath(kRollEffect),
                {.frame_interval = kRollFrame, .loops = std::max(1, place)});
  }

  bool Rolling() const { return roll_->IsPlaying(); }

 private:
  Sprite* face_ = nullptr;
  AnimateSprite* roll_ = nullptr;
  int face_number_ = 0;
};

// The partner's die, a reel in a clipped window driven for the renderer's whole life.
class FereChunNumRender : public Node {
 public:
  FereChunNumRender() {
    SetContentSize(kFereDieSize);
    // At rest the second picture is centred at -30, below the 60-point window, and clipping is
    // what hides it.
    SetClipsChildren(true);
    for (Sprite*& picture : pictures_) picture = &Add<Sprite>();
    // The timer's period is the same kTick that DiceReel adds to its clock on each step, so the
    // reel's seconds run with real ones. Changing one without the other would shift the moment the
    // die slows down.
    GetScope() += GlobalTimerQuest::AddRunQuest([this] { Step(); }, DiceReel::kTick);
    DrawFaces();
  }

  void SetFace(int face, bool animate, int place) {
    reel_.Set(face, animate, place);
    DrawFaces();
  }

  const DiceReel& Reel() const { return reel_; }

 private:
  void Step() {
    // The timer keeps running while the die rests, so a resting reel returns here without
    // redrawing.
    if (!reel_.Spinning()) return;
    reel_.Step(SharedRandom::Instance());
    DrawFaces();
  }

  void DrawFaces() {
    for (int k = 0; k < 2; ++k) {
      Sprite& picture = *pictures_[static_cast<size_t>(k)];
      const int face = reel_.Face(k);
      picture.SetPosition({kFereDieSize.width / 2, static_cast<float>(reel_.Y(k))});
      // A face of 0 has no picture; the sprite is hidden instead, which also covers the second
      // picture until its first random face.
      picture.SetVisible(face > 0);
      if (face > 0) picture.SetPicture(ResPath::GetMarryResPath(Format("marry_end_%d", face)));
    }
  }

  DiceReel reel_;
  std::array<Sprite*, 2> pictures_{};
};

namespace {

// A reward tier: its sixes and up to two items.
class ChunRewardRender : public BaseRender<DiceRewardRow> {
 private:
  void CreateChild() override {
    for (size_t k = 0; k < cells_.size(); ++k) {
      BaseCell& cell = GetNode("ph_reward_cells").Add<BaseCell>();
      cell.SetScale(kRewardCellScale);
      cell.SetPosition({kRewardCellGap * static_cast<float>(k), 0});
      // Cells start hidden and are shown by OnFlush when the tier has an item for them.
      cell.SetVisible(false);
      cells_[k] = &cell;
    }
  }

  void OnFlush() override {
    const DiceRewardRow& row = GetData();
    for (size_t k = 0; k < cells_.size(); ++k) {
      // A tier with one item fills cell 0 and hides cell 1. With three items the third is not
      // drawn, as there are two cells.
      const bool filled = k < row.reward_item.size();
      cells_[k]->SetVisible(filled);
      if (filled) cells_[k]->SetData(row.reward_item[k]);
    }
    Text("text_reward_type").Set(Lang(kModule, "ChunRewardDesc", row.dianchun_count));
  }

  std::array<BaseCell*, 2> cells_{};
};

}  // namespace

void DianChunPage::LoadCallBack() {
  for (int place = 1; place <= kDice; ++place) {
    ChunNumRender& die = Place<ChunNumRender>(Format("ph_dice_%d", place));
    OnClick(Format("ph_dice_%d", place), [this, place] { OnClickSelfChun(place); });
    // Appended in order of place, so the die at place n is found at index n - 1; the flush methods
    // depend on this.
    self_dice_.push_back(&die);
  }
  // Each of the partner's dice sits in its own slot, so that none can drift from it.
  for (int place = 1; place <= kDice; ++place) {
    fere_dice_.push_back(&Place<FereChunNumRender>(Format("ph_fere_dice_%d", place)));
  }
  Show("img_double", false);
  OnClick("btn_chun_invite", [this] { OnClickBtnChunInvite(); });
  OnClick("btn_chun_start", [this] { OnClickBtnChunStart(); });
  OnClick("btn_chun_tips", [] {
    DescTip::SetContent(Lang(kModule, "CoupleDianChunDesc"), Lang(kModule, "CoupleDianChunTitle"));
  });
  OnClick("layout_jiangli_show", [this] { OnClickJiangLiShow(); });
  start_effect_ = &RenderUnit::CreateEffect(std::nullopt, GetNode("btn_chun_start"));
  // Drawn at once, so the line has words before any server data arrives.
  FlushDianChunFereStatus();
  InitRewardShow();
}

// The panel stands above the dice on a blocking layer of its own, so that no tap through it reaches
// a die and its paid change. The layer covers the panel alone: spread over the whole page it would
// also cover the toggle beside it, the one way to close the panel again.
void DianChunPage::InitRewardShow() {
  auto& list = Place<ListView<ChunRewardRender>>("ph_chun_reward_list");
  list.SetDataList(dice_.GetChunRewardList());
  list.JumpToIndex(1);
  Show("layout_chun_reward", false);
}

void DianChunPage::ReleaseCallBack() {
  // The count-downs write to the start button and the question's callbacks use the page, so both
  // go before the nodes are given up. LoadCallBack appends to the dice lists; without the clear,
  // old pointers would stay at the front and take the places of the new dice.
  StopCountDowns();
  confirm_.Reset();
  self_dice_.clear();
  fere_dice_.clear();
  start_effect_ = nullptr;
}

// The frame puts the player in the game the first time the tab shows in an opening.
void DianChunPage::ShowIndexCallBack() {
  // The flag limits the request to once per opening: returning to the tab only redraws it, and
  // CloseCallBack clears the flag for the next opening.
  if (!is_in_dianchun_status_) {
    is_in_dianchun_status_ = true;
    MarryCtrl::SendInviteLoverReq(INVITE_LOVER_TYPE::PRESENT);
  }
  OpenDianChunView();
}

void DianChunPage::CloseCallBack() {
  StopCountDowns();
  // The leave request goes out only if the tab was shown, since a window closed without it never
  // entered the game.
  if (!is_in_dianchun_status_) return;
  is_in_dianchun_status_ = false;
  MarryCtrl::SendCoupleDianChunCloseReq();
}

void DianChunPage::OpenDianChunView() {
  // Drawn without animation, so coming back to the tab does not replay a throw already seen.
  FlushSelfDiceData(false);
  FlushFereDiceData(false);
}

void DianChunPage::OnFlush(const FlushRequests& requests) {
  // A full flush renews the button, the numbers and the partner's status but leaves the dice
  // alone, so it cannot cut short a roll in progress. The dice move only when their own key is
  // present.
  if (requests.All()) FlushDianChunView();
  if (requests.All() || requests.Has(kFereStatusKey)) FlushDianChunFereStatus();
  if (requests.Has(kSelfDiceKey)) FlushSelfDiceData(true);
  if (requests.Has(kFereDiceKey)) FlushFereDiceData(true);
}

void DianChunPage::FlushSelfDiceData(bool animate) {
  const std::vector<int>& row = dice_.info->self_dice_data;
  for (int place = 1; place <= static_cast<int>(self_dice_.size()); ++place) {
    self_dice_[static_cast<size_t>(place - 1)]->SetFace(MarryDice::FaceAt(row, place), animate,
                                                        place);
  }
  Text("text_self_chunshu").Set(Lang(kModule, "SelfChunShu", MarryDice::CountSixes(row)));
}

void DianChunPage::FlushFereDiceData(bool animate) {
  const std::vector<int>& row = dice_.info->qingyuan_dice_data;
  for (int place = 1; place <= static_cast<int>(fere_dice_.size()); ++place) {
    fere_dice_[static_cast<size_t>(place - 1)]->SetFace(MarryDice::FaceAt(row, place), animate,
                                                        place);
  }
  Text("text_fere_chunshu").Set(Lang(kModule, "FereChunShu", MarryDice::CountSixes(row)));
}

void DianChunPage::FlushDianChunFereStatus() {
  std::string_view words = "NoFere";
  if (dice_.GetFereDianChunStatus() == 1) {
    // HasInfo is tested before the flag is read, so a partner who is present before the dice data
    // arrives is shown with the plain words.
    words = dice_.HasInfo() && dice_.info->qingyuan_dianchun_flage == 1 ? "FereClick" : "HaveFere";
  }
  Text("text_fere_status").Set(Lang(kModule, words));
}

void DianChunPage::StopCountDowns() {
  change_life_timer_.Reset();
  cd_timer_.Reset();
  CountDownManager::RemoveCountDown(kChangeLifeTimer);
  CountDownManager::RemoveCountDown(kCdTimer);
}

void DianChunPage::CountDownTo(std::string_view key, double end, std::string_view words) {
  const std::string caption = Lang(kModule, words);
  PushButton& start = Button("btn_chun_start");
  const auto show = [&start, caption](double left) {
    // The cast drops the fraction: with an end at 1000 and the time at 990.5 the caption shows
    // (9), and one second later 8.5 gives (8).
    start.SetCaption(caption + Format("(%d)", static_cast<int>(left)));
  };
  const double total = end - Now();
  // Shown at once, so the caption is right before the first one-second update.
  show(total);
  Token timer = CountDownManager::AddCountDown(
      key, {.total_time = total,
            .interval = 1,
            .on_update = [show](double elapsed, double all) { show(all - elapsed); },
            .on_complete = [this] { Flush(); }});
  (key == kCdTimer ? cd_timer_ : change_life_timer_) = std::move(timer);
}

void DianChunPage::FlushDianChunView() {
  const bool has_info = dice_.HasInfo();
  for (const std::string_view text : {"text_chun_start_desc", "text_chun_free_num", "text_num"}) {
    Show(text, has_info);
  }
  // Without data the three texts are hidden and the button and its stored mode stay as they were.
  if (!has_info) return;
  // Everything from the previous mode is cleared first; a count-down left running would keep
  // writing its caption over the new one. Nothing is lost by the restart, because the time left is
  // computed from the server's stamp and not from the old timer.
  StopCountDowns();
  start_effect_->Stop();
  start_effect_->SetVisible(false);
  const double now = Now();
  const SCCoupleDianChunInfo& info = *dice_.info;
  cur_btn_status_ = dice_.StartMode(now);
  PushButton& start = Button("btn_chun_start");
  // The order sets the priority: a change-fate window or a reward to claim hides the cool-down,
  // which is looked at only when the mode is neither of these.
  if (cur_btn_status_ == DICE_BTN_MODE::CHANGE_LIFE) {
    CountDownTo(kChangeLifeTimer, static_cast<double>(info.couple_dianchun_changelife_time_stamp),
                "NiTianGaiMing");
  } else if (cur_btn_status_ == DICE_BTN_MODE::REWARD) {
    start.SetCaption(Lang("Common", "LingQuJiangLi"));
    start_effect_->SetVisible(true);
    start_effect_->Play(ResPath::GetEffectAnimPath(kClaimEffect), {.frame_interval = kClaimFrame});
  } else if (dice_.CoolingDown(now)) {
    CountDownTo(kCdTimer, static_cast<double>(info.couple_dianchun_cd_time_stamp), "DianChunStart");
  } else {
    start.SetCaption(Lang(kModule, "DianChunStart"));
  }
  Text("text_chun_start_desc").Set(Lang(kModule, "VipCanBuyNum", dice_.GetVipBuyRemainNum()));
  Text("text_num").Set(Format("%d", dice_.GetDianChunRemainNum()));
  Show("img_double", dice_.IsDoubled());
}

void DianChunPage::Confirm(std::string text, std::function<void()> on_ok) {
  // One token holds the latest question; asking again replaces it.
  confirm_ = Alert::Ask({.text = std::move(text), .on_ok = std::move(on_ok)});
}

void DianChunPage::OnClickBtnChunStart() {
  switch (cur_btn_status_) {
    case DICE_BTN_MODE::THROW: {
      if (!dice_.HasInfo()) return;
      if (dice_.CoolingDown(Now())) {
        return Confirm(Lang(kModule, "RemoveCDTips", dice_.GetRemoveCDGold()), [this] {
          // The cool-down may run out while the question is open, so it is tested again on
          // confirming. If it is over, the player gets a message and no request is sent.
          if (!dice_.CoolingDown(Now())) {
            return SysMsgCtrl::ErrorRemind(Lang(kModule, "RemoveCDTimeTips"));
          }
          MarryCtrl::SendDianChunReq(DIAN_CHUN_REQ_TYPE::REMOVE_CD, 0);
        });
      }
      // The last argument tells a purchase (0) from a throw (1). With no throws left and 2
      // purchases the player is asked and 0 is sent; with 3 throws left, 1 is sent without a
      // question. With neither left the request still goes out as a throw.
      if (dice_.GetDianChunRemainNum() <= 0 && dice_.GetVipBuyRemainNum() > 0) {
        return Confirm(Lang(kModule, "BuyNumTips", dice_.GetBuyNumGold()),
                       [] { MarryCtrl::SendDianChunReq(DIAN_CHUN_REQ_TYPE::THROW_OR_BUY, 0); });
      }
      return MarryCtrl::SendDianChunReq(DIAN_CHUN_REQ_TYPE::THROW_OR_BUY, 1);
    }
    case DICE_BTN_MODE::CHANGE_LIFE:
      return Confirm(Lang(kModule, "NiTianGaiMingTips", dice_.GetChangeLifeGold()), [this] {
        // The window can close while the question is open. The flush at the end of the count-down
        // updates cur_btn_status_, so this test sees the current mode and not the one at the time
        // of the tap.
        if (cur_btn_status_ != DICE_BTN_MODE::CHANGE_LIFE) {
          return SysMsgCtrl::ErrorRemind(Lang(kModule, "NiTianGaiMingTimeTips"));
        }
        MarryCtrl::SendDianChunReq(DIAN_CHUN_REQ_TYPE::CHANGE, 0);
      });
    case DICE_BTN_MODE::REWARD:
      return MarryCtrl::SendCoupleDianChunGetRewardReq();
    default:
      return;
  }
}

void DianChunPage::OnClickSelfChun(int place) {
  if (!dice_.HasInfo()) return;
  // The same CHANGE request as the start button's, but with a place from 1 instead of 0, and at
  // the price of a single die.
  Confirm(Lang(kModule, "SingleDianChunPrice", dice_.GetDianChunSingleGold()),
          [place] { MarryCtrl::SendDianChunReq(DIAN_CHUN_REQ_TYPE::CHANGE, place); });
}

void DianChunPage::OnClickBtnChunInvite() {
  // A partner who is already present needs no invitation. Otherwise the limiter spaces out
  // repeated taps, with an interval of one second.
  if (dice_.GetFereDianChunStatus() == 1) {
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "YiYaoQing"));
  }
  FrequencyLimiter::Run(kInviteKey, kInviteInterval,
                        [] { MarryCtrl::SendInviteLoverReq(INVITE_LOVER_TYPE::INVITE); });
}

void DianChunPage::OnClickJiangLiShow() {
  Node& panel = GetNode("layout_chun_reward");
  panel.SetVisible(!panel.IsVisible());
  // Read after the toggle, so the arrow follows the panel's new state.
  GetNode("layout_jiangli_show/img_flag").SetRotation(panel.IsVisible() ? kArrowTurned : 0);
}

}  // namespace corvanth
