// The fishing window's cycle: casting and pulling the rod, automatic fishing, the activity's
// time left, and the chat strip over the pond.
#include "features/arenas/kuafu_fishing/fishing_view.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "base/status.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_fishing/fishing_ctrl.h"
#include "features/arenas/kuafu_fishing/fishing_panels.h"
#include "features/arenas/kuafu_fishing/fishing_role_show_item_render.h"
#include "features/common/fish.h"
#include "features/social/chat/chat_item.h"
#include "features/social/chat/chat_markup.h"
#include "features/social/chat/chat_seams.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

using Panel = FishingPanels::Panel;
constexpr int kRodAnimationDepth = 999;
constexpr int kChatDepth = 900;
constexpr float kRodScale = 0.5F;
constexpr int kCastEffect = 3501;
constexpr int kPullEffect = 3500;
constexpr float kVoiceRightOfBackground = 10;
constexpr float kActEndFont = 26;
constexpr float kChatStripFont = 22;

// The strip writes at its own size; a line in gold words reads in the yellow-green of the pond.
void ShowStripText(RichText& node, const ChatMsgInfo& line, std::string_view markup) {
  const std::optional<Color> color =
      line.tuhaojin_color > 0 ? std::optional(COLOR3B::G_Y) : std::nullopt;
  RichTextUtil::ParseRichText(node, markup, kChatStripFont, color,
                              {.from_player = !line.IsSystem(),
                               .bigchatface_status = line.bigchatface_status,
                               .dabiaoqing_flag = line.dabiaoqing_flag});
}

}  // namespace

// ---- The cycle -------------------------------------------------------------------------------

void FishingView::OnClickToOperatePole() {
  if (panels_) {
    if (panels_->IsShown(Panel::kTrickReward)) return panels_->Close(Panel::kTrickReward);
    const struct {
      Panel panel;
      int opera;
      int param;
    } confirms[] = {{Panel::kTrophy, FISHING_OPERA_REQ_TYPE_CONFIRM_EVENT, 0},
                    {Panel::kChest, FISHING_OPERA_REQ_TYPE_CONFIRM_EVENT, 1},
                    {Panel::kFisherRobber, FISHING_OPERA_REQ_TYPE_CONFIRM_EVENT, 0}};
    for (const auto& confirm : confirms) {
      if (!panels_->IsShown(confirm.panel)) continue;
      FishingCtrl::SendFishingOperaReq(confirm.opera, confirm.param);
      return panels_->Close(confirm.panel);
    }
    if (panels_->IsShown(Panel::kLegendary)) {
      FishingCtrl::SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_BIG_FISH_HELP,
                                       data_.GetFishingEventBigFish().value_or(0));
      return panels_->Close(Panel::kLegendary);
    }
  }
  if (data_.GetBaitNum() <= 0) {
    SysMsgCtrl::ErrorRemind(Lang("Fishing", "NoBait"));
    return;
  }
  if (!data_.HasFishingUserInfo()) return;
  const int status = data_.GetFishingUserInfo().fishing_status;
  if (status != FISHING_STATUS_PULLED) {
    if (Sprite* rod = rod_.Get()) rod->SetVisible(false);
  }
  if (status <= FISHING_STATUS_WAITING) {
    OnClickToCastRod();
  } else if (status == FISHING_STATUS_CAST) {
    SysMsgCtrl::ErrorRemind(Lang("Fishing", "BePatient"));
  } else if (status == FISHING_STATUS_HOOKED) {
    FishingCtrl::SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_PULL_RODS);
    PlayRod(kPullEffect, false);
  }
}

void FishingView::OnClickToCastRod() {
  if (const std::optional<int> bait = data_.GetSelectedBait()) {
    FishingCtrl::SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_CASTING_RODS, *bait);
  } else {
    SysMsgCtrl::ErrorRemind(Lang("Fishing", "PleaseSelectBait"));
  }
  PlayRod(kCastEffect, true);
}

// The pull's animation gives the rod back when it stops; the cast's holds its last frame.
void FishingView::PlayRod(int effect, bool hold_last_frame) {
  StopRodAnimation();
  if (Sprite* rod = rod_.Get()) rod->SetVisible(false);
  Node& main = GetNode("layout_mian");
  auto animation = std::make_unique<AnimateSprite>(
      ResPath::GetEffectAnimPath(effect),
      AnimOptions{.loops = 1, .pause_on_last_frame = hold_last_frame});
  animation->SetName("img_rod_animation");
  animation->SetScale(kRodScale);
  animation->SetPosition(GetNode("ph_fishing_rod").Position());
  AnimateSprite& played = main.AddChild(std::move(animation), kRodAnimationDepth);
  rod_animation_ = played;
  if (hold_last_frame) return;
  UntilRelease() += played.Events().Connect([this](AnimateEventType event, int) {
    if (event != AnimateEventType::Stop) return;
    StopRodAnimation();
  });
}

void FishingView::StopRodAnimation() {
  if (AnimateSprite* animation = rod_animation_.Get()) animation->RemoveFromParent();
  rod_animation_ = {};
  if (Sprite* rod = rod_.Get()) rod->SetVisible(true);
}

void FishingView::StartAutoStep(double seconds) {
  auto_step_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (IsOpen() && data_.GetAutoFishFlag() == 1) OnClickToOperatePole();
      },
      seconds);
}

void FishingView::OnClickToAutoFishing() {
  if (data_.GetAutoFishFlag() == 1) {
    FishingCtrl::SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_AUTO_FISHING, 0);
    return;
  }
  if (data_.GetBaitNum() <= 0) {
    SysMsgCtrl::ErrorRemind(Lang("Fishing", "NoBait"));
    return;
  }
  if (data_.GetFishingUserInfo().is_consumed_auto_fishing != 0) {
    SendAutoFishingOn();
    return;
  }
  if (!auto_fish_alert_) auto_fish_alert_ = std::make_unique<Alert>();
  auto_fish_alert_->SetLableString(
      Lang("Fishing", "AuotFishCost", data_.GetOtherCfg().auto_fishing_need_gold));
  auto_fish_alert_->SetOkFunc([this] { SendAutoFishingOn(); });
  auto_fish_alert_->Open();
}

// The pending result could be confirmed, and its panel closed, at the tap, before the fee is
// agreed; a player who then declines the fee would have told the server the result was taken and
// lost it from the screen. It is confirmed only together with the request that really starts
// automatic fishing, so a player who declines the fee keeps the result on screen.
void FishingView::SendAutoFishingOn() {
  FishingCtrl::SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_AUTO_FISHING, 1);
  if (data_.GetFishingUserInfo().fishing_status != FISHING_STATUS_PULLED || !panels_) return;
  const bool chest = panels_->IsShown(Panel::kChest);
  FishingCtrl::SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_CONFIRM_EVENT, chest ? 1 : 0);
  for (const Panel panel : {Panel::kTrophy, Panel::kChest, Panel::kFisherRobber, Panel::kLegendary,
                            Panel::kTricks, Panel::kTrickReward}) {
    if (!panels_->IsShown(panel)) continue;
    panels_->Close(panel);
    break;
  }
}

// ---- The activity's time ---------------------------------------------------------------------

void FishingView::StartActCountDown() {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::kf_FISHING);
  const double next = status && status->next_time ? static_cast<double>(*status->next_time) : 0;
  const double total = next - TimeCtrl::GetServerTime();
  act_count_down_ = CountDownManager::AddCountDown(
      kActCountDown,
      {.total_time = total,
       .interval = 1,
       .on_update =
           [this](double, double) {
             if (!IsOpen()) return;
             Text("lbl_time")
                 .Set(TimeUtil::FormatSecond2MS(CountDownManager::GetRemainTime(kActCountDown)));
           },
       .on_complete = [this] { CompleteActTime(); }});
  Text("lbl_time").Set(TimeUtil::FormatSecond2MS(std::max(0.0, total)));
}

void FishingView::CompleteActTime() {
  if (!IsOpen()) return;
  Close();
  if (FindNode("rich_act_count_down") != nullptr) {
    RichTextUtil::ParseRichText(Rich("rich_act_count_down"), Lang("Fishing", "ActCountDown"),
                                kActEndFont);
  }
}

// ---- The chat strip --------------------------------------------------------------------------

// Lines that come faster than one each 0.2 s are dropped, but the newest.
void FishingView::UpdateWorldChatContent(const ChatLine& line) {
  if (!IsOpen() || !line || line->channel_type == CHANNEL_TYPE::GUILD) return;
  chat_msg_info_ = line;
  const double now = Status::NowTime();
  if (now - chat_time_ >= kChatRedrawSeconds) {
    RedrawChat();
    return;
  }
  if (update_chat_quest_.Active()) return;
  update_chat_quest_ = GlobalTimerQuest::AddDelayTimer([this] { RedrawChat(); },
                                                       chat_time_ + kChatRedrawSeconds - now);
}

// The sender's name is escaped, and what a player wrote goes through the chat's own check.
void FishingView::RedrawChat() {
  chat_time_ = Status::NowTime();
  update_chat_quest_ = {};
  if (!chat_msg_info_) return;
  RichText* text = chat_text_.Get();
  if (text == nullptr) return;
  const ChatMsgInfo& line = *chat_msg_info_;
  std::string markup = Format("{channelmark;%d}", static_cast<int>(line.channel_type));
  if (line.channel_type == CHANNEL_TYPE::SYSTEM) {
    markup += line.content;
  } else {
    markup +=
        Colored(Format("[%s]", LangAt("Common", "CampName", line.camp)), CAMP_COLOR[line.camp]);
    markup += Colored(EscapeMarkup(line.username), SEX_COLOR[line.sex]) + ":";
    if (line.content_type == CHAT_CONTENT_TYPE::TEXT) markup += WithSmallFaces(line.content);
  }
  ShowStripText(*text, line, markup);
  if (line.IsAudio()) {
    ShowVoiceItem(line);
  } else {
    HideVoiceItem();
  }
  if (Label* more = chat_more_.Get()) more->SetVisible(text->WasCut());
}

// The voice bubble finds its file through the chat's own check of the voice name. The plain rule
// would make one voice item, facing one way, and hand it each voice line; the voice feature makes
// a bubble per line (facing by whose line it is, as in every other chat strip), so each voice line
// gets a fresh bubble in the place of the last one.
void FishingView::ShowVoiceItem(const ChatMsgInfo& line) {
  HideVoiceItem();
  std::unique_ptr<Node> bubble = ChatSeams::Instance().make_voice_bubble(line, true);
  if (!bubble) return;
  const Node& background = GetNode("img9_world_chat_bg");
  bubble->SetName("chat_voice_item");
  bubble->SetAnchor({0, 0.5F});
  const Size size = background.ContentSize();
  const Vec2 corner{background.Position().x - background.Anchor().x * size.width,
                    background.Position().y - background.Anchor().y * size.height};
  bubble->SetPosition(
      {corner.x + size.width + kVoiceRightOfBackground, corner.y + size.height / 2});
  record_item_ = GetNode("layout_mian").AddChild(std::move(bubble), kChatDepth);
}

// The bubble takes its sound out of the voice registry when it goes.
void FishingView::HideVoiceItem() {
  if (Node* item = record_item_.Get()) item->RemoveFromParent();
  record_item_ = {};
}

}  // namespace corvanth
