/*
 * Runs the small panels over the pond's window: event results, gear rewards, the call for help
 * with a legendary fish, and the gears with their oil timer. The Flush methods read the latest
 * record from FishingData, fill a panel and open it; buttons then send the player's answer through
 * FishingCtrl and close it. In automatic fishing a delayed timer gives the same kind of answer in
 * the player's place. The two countdowns run under fixed keys and call back into this object, so
 * they are removed when it is destroyed.
 */
#include "features/arenas/kuafu_fishing/fishing_panels.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "base/timers.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_fishing/fishing_ctrl.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {
namespace {

using Panel = FishingPanels::Panel;

constexpr float kOilTextShown = 0;
constexpr float kOilTextHidden = 60;
constexpr float kRichFont = 26;
constexpr int kPictureDepth = 10;
constexpr int kDotDepth = 100;
constexpr Vec2 kChestNudge{0, 10};
constexpr Vec2 kFisherNudge{100, 0};
constexpr double kTickTolerance = 0.05;

// The switch has no default; the empty name at the end only serves a value outside the enum. A new
// panel needs its node here and an entry in kAllPanels.
const char* NodeOf(Panel panel) {
  switch (panel) {
    case Panel::kTricks:
      return "layout_tricks_info";
    case Panel::kTrickReward:
      return "layout_trick_reward";
    case Panel::kTrophy:
      return "layout_trophy";
    case Panel::kChest:
      return "layout_chest";
    case Panel::kFisherRobber:
      return "layout_fisher_robber";
    case Panel::kLegendary:
      return "layout_legendary_fish";
  }
  return "";
}

// CloseAll walks this list, so a panel left out of it would stay on screen.
constexpr Panel kAllPanels[] = {Panel::kTricks, Panel::kTrickReward,  Panel::kTrophy,
                                Panel::kChest,  Panel::kFisherRobber, Panel::kLegendary};

// A tick comes a hair after its second, so what is left is rounded up past a small tolerance.
int WholeSecondsLeft(double remaining) { return CeilToInt(remaining - kTickTolerance); }

std::string FishPicture(int fish_type) { return ResPath::GetFishing(Format("fish_%d", fish_type)); }

}  // namespace

FishingPanels::FishingPanels(XuiBaseView& view, FishingData& data,
                             std::function<void(bool)> show_event_picture)
    : view_(view), data_(data), show_event_picture_(std::move(show_event_picture)) {
  // The dot is a child of the toggle, centred on its right edge and 10 below its top, and starts
  // hidden. It is kept as a handle, which ShowGearDot checks before each use.
  Node& toggle = view_.GetNode("layout_trick");
  Sprite& dot = toggle.Add<Sprite>(ResPath::GetCommon("remind_bg3"));
  dot.SetName("img_gear_dot");
  dot.SetAnchor({0.5F, 0.5F});
  dot.SetPosition({toggle.ContentSize().width, toggle.ContentSize().height - 10});
  dot.SetZOrder(kDotDepth);
  dot.SetVisible(false);
  gear_dot_ = dot;
  BindButtons();
}

FishingPanels::~FishingPanels() {
  // The callbacks of both countdowns capture this object and would otherwise run on after it is
  // gone.
  CountDownManager::RemoveCountDown(kOilCountDown);
  CountDownManager::RemoveCountDown(kHelpCountDown);
}

// Every button is bound here rather than on its panel's first fill: a panel is hidden until
// then, so nobody can tap its button earlier and the two orders behave alike.
void FishingPanels::BindButtons() {
  view_.OnClick("layout_trick", [this] { ToggleFishTricks(); });
  for (int gear = 0; gear < FISHING_GEAR_MAX; ++gear) {
    // The gear is captured by value, so each button sends its own number, from 0 to
    // FISHING_GEAR_MAX - 1.
    view_.OnClick(Format("btn_trick_%d", gear), [this, gear] { OnClickToUseTrick(gear); });
  }
  view_.OnClick("btn_get", [this] { ConfirmEvent(Panel::kTrophy, 0); });
  // The chest is confirmed with 1, the trophy and the fisher or robber with 0. The automatic
  // answers send the same values and must be changed together with these.
  view_.OnClick("btn_open", [this] { ConfirmEvent(Panel::kChest, 1); });
  view_.OnClick("btn_event_assure", [this] { ConfirmEvent(Panel::kFisherRobber, 0); });
  view_.OnClick("btn_help_drag", [this] { HelpBigFish(BigFishOwner()); });
  // An owner of 0 stands for refusing; agreeing sends the owner's id.
  view_.OnClick("btn_refuse_help", [this] { HelpBigFish(0); });
  view_.OnClick("btn_trick_reward", [this] { Close(Panel::kTrickReward); });
}

// The plain rule would leave the gears' toggle as it was while every panel hides, so a player
// who left the window with the gears open would tap once for nothing on coming back; the toggle
// follows the panel it hides instead.
void FishingPanels::CloseAll() {
  for (const Panel panel : kAllPanels) Close(panel);
  is_open_tricks_ = false;
}

bool FishingPanels::IsShown(Panel panel) const {
  // A node that cannot be found counts as hidden, so callers need no check of their own.
  const Node* node = view_.FindNode(NodeOf(panel));
  return node != nullptr && node->IsVisible();
}

void FishingPanels::ConfirmEvent(Panel panel, int param1) {
  // The panel closes at once, without waiting for the server to reply.
  FishingCtrl::SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_CONFIRM_EVENT, param1);
  Close(panel);
}

void FishingPanels::HelpBigFish(int64_t owner) {
  FishingCtrl::SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_BIG_FISH_HELP, owner);
  Close(Panel::kLegendary);
}

int64_t FishingPanels::BigFishOwner() const { return data_.GetFishingEventBigFish().value_or(0); }

void FishingPanels::SetShown(Panel panel, bool shown) { view_.Show(NodeOf(panel), shown); }

void FishingPanels::AutoAnswer(Panel panel, double seconds, std::function<void()> answer) {
  // Outside automatic fishing the panel waits for the player. There is one entry per panel, so a
  // new answer takes the place of the entry kept for that panel's previous one.
  if (data_.GetAutoFishFlag() != 1) return;
  auto_answers_[panel] = GlobalTimerQuest::AddDelayTimer(std::move(answer), seconds);
}

Sprite& FishingPanels::PanelPicture(Handle<Sprite>& picture, const char* placeholder, Vec2 nudge) {
  // The picture is made on the first call and reused later, so the placeholder and nudge count
  // only the first time. Callers must set image and visibility themselves, since the last ones
  // remain.
  if (Sprite* made = picture.Get()) return *made;
  Node& place = view_.GetNode(placeholder);
  // Added beside the placeholder rather than inside it, because the placeholder's position is
  // measured in its parent's space.
  Sprite& sprite = place.Parent()->Add<Sprite>();
  sprite.SetAnchor({0.5F, 0.5F});
  sprite.SetPosition(place.Position() + nudge);
  sprite.SetZOrder(kPictureDepth);
  picture = sprite;
  return sprite;
}

// ---- Results ---------------------------------------------------------------------------------

void FishingPanels::FlushEvent() {
  const SCFishingCheckEventResult& result = data_.GetFishingCheckEventResult();
  // While is_fish_event is 1, only a hooked fish opens a panel. The chest, fisher, robber and
  // legendary fish are looked at only when it is not.
  if (data_.GetFishingUserInfo().is_fish_event == 1) {
    if (result.event_type == FISHING_FISH_HOOK_UP) FlushTrophyPanel(result);
    return;
  }
  switch (result.event_type) {
    case FISHING_OLD_CHEST:
      FlushChestPanel(result);
      break;
    case FISHING_OLD_FISHER:
    case FISHING_ROBBER:
      FlushFisherAndRobberPanel(result);
      break;
    case FISHING_LEGENDARY_FISH:
      // The call for help is over once the result is in, so its panel goes before the trophy takes
      // its place.
      Close(Panel::kLegendary);
      FlushTrophyPanel(result);
      break;
    default:
      break;
  }
}

void FishingPanels::FlushTrophyPanel(const SCFishingCheckEventResult& result) {
  Sprite& picture = PanelPicture(trophy_picture_, "ph_trophy", {});
  std::string text;
  // A param1 of 0 means nothing was hooked. Otherwise it is the fish type and param2 the number
  // caught: 3 fish worth 20 points each are announced with 60. A type without a row gives an empty
  // name and 0 points.
  if (result.param1 != 0) {
    const FishRow* row = data_.FishAt(result.param1);
    const int count = result.param2;
    text = Lang("Fishing", "HookUpReward", count, row ? row->name : std::string(),
                int64_t{count} * (row ? row->score : 0));
    if (data_.GetAutoFishFlag() == 0)
      view_.Button("btn_get").SetCaption(Lang("Fishing", "TextGet"));
    picture.SetPicture(FishPicture(result.param1));
    picture.SetVisible(true);
  } else {
    view_.Button("btn_get").SetCaption(Lang("Fishing", "TextOK"));
    text = Lang("Fishing", "HookNoFish");
    // The sprite is shared between results, so without this the previous fish would still be shown
    // next to the text saying that none was caught.
    picture.SetVisible(false);
  }
  RichText& rich = view_.Rich("rich_trophy");
  rich.SetAlign(HAlign::kCenter, VAlign::kCenter);
  HtmlTextUtil::SetString(rich, text);
  Open(Panel::kTrophy);
  AutoAnswer(Panel::kTrophy, kTrophySeconds, [this] { ConfirmEvent(Panel::kTrophy, 0); });
}

void FishingPanels::FlushChestPanel(const SCFishingCheckEventResult& result) {
  Sprite& picture = PanelPicture(chest_picture_, "ph_chest", kChestNudge);
  picture.SetPicture(ResPath::GetFishing("fishing_chest"));
  const FishEventRow* row = data_.EventAt(result.event_type);
  HtmlTextUtil::SetString(view_.Rich("rich_chest_desc"),
                          Lang("Fishing", "OldChest", row ? row->name : std::string()));
  Open(Panel::kChest);
  // Sends the same 1 as the open button, so automatic fishing opens the chest as a tap would.
  AutoAnswer(Panel::kChest, kOtherPanelSeconds, [this] { ConfirmEvent(Panel::kChest, 1); });
}

void FishingPanels::FlushFisherAndRobberPanel(const SCFishingCheckEventResult& result) {
  Sprite& picture = PanelPicture(fisher_picture_, "ph_fish_robber", kFisherNudge);
  std::string text;
  // The meaning of param1 depends on the event: for the fisher it is a gear, looked up among the
  // gear names; for the robber it is a fish type, with param2 as the number of fish.
  if (result.event_type == FISHING_OLD_FISHER) {
    text = Lang("Fishing", "OldeFisherEvent", LangAt("Fishing", "GearType", result.param1));
    view_.Button("btn_event_assure").SetCaption(Lang("Fishing", "OldeFisherEventBtnText"));
    // tip_effect_bool_ was worked out by the last FlushTricklPanel, so the dot lights here only if
    // that report had some gear in stock. An open gear panel needs no dot.
    if (!IsShown(Panel::kTricks) && tip_effect_bool_) ShowGearDot(true);
    picture.SetPicture(ResPath::GetFishing("fisher"));
  } else {
    const FishRow* row = data_.FishAt(result.param1);
    text = Lang("Fishing", "RobberEvent", result.param2, row ? row->name : std::string());
    view_.Button("btn_event_assure").SetCaption(Lang("Fishing", "RobberEventBtnText"));
    picture.SetPicture(ResPath::GetFishing("robber"));
  }
  HtmlTextUtil::SetString(view_.Rich("rich_event_desc"), text);
  Open(Panel::kFisherRobber);
  AutoAnswer(Panel::kFisherRobber, kOtherPanelSeconds,
             [this] { ConfirmEvent(Panel::kFisherRobber, 0); });
}

void FishingPanels::CreateBigFishEvent() {
  // The angler who hooked the fish sees the event picture; everybody else gets the panel asking
  // for help.
  if (BigFishOwner() == FishingData::MainRoleId()) {
    show_event_picture_(true);
    return;
  }
  show_event_picture_(false);
  FlushLegendaryFishPanel();
}

void FishingPanels::FlushLegendaryFishPanel() {
  RichTextUtil::ParseRichText(view_.Rich("rich_legendary_fish_desc"), Lang("Fishing", "BigFish"),
                              kRichFont);
  Open(Panel::kLegendary);
  const double seconds = data_.GetOtherCfg().pull_count_down_s;
  help_count_down_ = CountDownManager::AddCountDown(
      kHelpCountDown,
      {.total_time = seconds,
       .interval = 1,
       .on_update =
           [this, seconds](double elapsed, double) {
             // The countdown can tick while the window is closed, so the nodes are touched only
             // when it is open.
             if (!view_.IsOpen()) return;
             const int left = WholeSecondsLeft(seconds - elapsed);
             // The last tick may leave 0, which is not written; on_complete clears the label
             // instead. Of 5 seconds with 2 elapsed, 3 - 0.05 is rounded up to 3.
             if (left > 0) {
               view_.Text("label_legendary_count_down").Set(Lang("Fishing", "HelpCountDown", left));
             }
           },
       .on_complete =
           [this] {
             if (!view_.IsOpen()) return;
             view_.Text("label_legendary_count_down").Set("");
             Close(Panel::kLegendary);
           }});
  // The owner is read when the timer fires, not when it is set, so the help goes to the owner
  // known at that moment.
  AutoAnswer(Panel::kLegendary, kOtherPanelSeconds, [this] { HelpBigFish(BigFishOwner()); });
}

void FishingPanels::FlushGear() {
  const SCFishingGearUseResult& result = data_.GetFishingGearUseResult();
  // Only the net and the spear open a reward panel; results of other gears are passed over.
  if (result.gear_type != FISHING_GEAR_NET && result.gear_type != FISHING_GEAR_SPEAR) return;
  FlushTricklRewardPanel(result);
}

void FishingPanels::FlushTricklRewardPanel(const SCFishingGearUseResult& result) {
  Sprite& picture = PanelPicture(trick_reward_picture_, "ph_trick_reward", {});
  picture.SetPicture(FishPicture(result.param1));
  const FishRow* row = data_.FishAt(result.param1);
  HtmlTextUtil::SetString(
      view_.Rich("rich_trick_reward"),
      Lang("Fishing", "GearReward", result.param2, row ? row->name : std::string(),
           int64_t{result.param2} * (row ? row->score : 0)));
  Open(Panel::kTrickReward);
  // Unlike the event panels, this one sends nothing when it closes: the reward only has to be
  // seen.
  AutoAnswer(Panel::kTrickReward, kOtherPanelSeconds, [this] { Close(Panel::kTrickReward); });
}

// ---- Gears -----------------------------------------------------------------------------------

void FishingPanels::ToggleFishTricks() {
  is_open_tricks_ = !is_open_tricks_;
  SetShown(Panel::kTricks, is_open_tricks_);
  // Moved to the folded position first and then back if the panel has just opened, so the left
  // edge ends at 0 when open and at 60 when folded.
  PlaceOilText(kOilTextHidden);
  if (is_open_tricks_) {
    ShowGearDot(false);
    PlaceOilText(kOilTextShown);
  }
}

// The oil's time stands beside the gears' toggle, outside their panel, so it still counts down
// while the panel is folded. Its x is where its left edge goes, whatever the node's anchor.
void FishingPanels::PlaceOilText(float left) {
  Node& oil = view_.GetNode("rich_oil_countdown");
  // The anchor's share of the width is added to reach the wanted left edge. For a left of 60, a
  // width of 200 and an anchor of 0.5, x becomes 160. The result depends on the current width, so
  // it must be set again when the text changes.
  oil.SetPosition({left + oil.ContentSize().width * oil.Anchor().x, oil.Position().y});
}

void FishingPanels::OnClickToUseTrick(int gear) {
  // Only asks the server. The counts on the buttons change with the next report of the player's
  // state, through FlushTricklPanel.
  FishingCtrl::SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_USE_GEAR, gear);
}

void FishingPanels::ShowGearDot(bool shown) {
  if (Sprite* dot = gear_dot_.Get()) dot->SetVisible(shown);
}

// Only opening the panel puts the red dot out.
void FishingPanels::FlushTricklPanel() {
  const std::vector<int>& gears = data_.GetFishingUserInfo().gear_num_list;
  // Worked out anew from this report; without the reset, one gear once owned would keep the flag
  // true for good.
  tip_effect_bool_ = false;
  // Bounded by both sizes, since the list may be shorter than the number of gears, and a longer
  // one has no labels for the rest.
  for (size_t gear = 0; gear < gears.size() && gear < FISHING_GEAR_MAX; ++gear) {
    view_.Text(Format("label_trick_%d", gear)).Set(Format("%d", gears[gear]));
    tip_effect_bool_ = tip_effect_bool_ || gears[gear] > 0;
  }
  if (!IsShown(Panel::kTricks) && tip_effect_bool_) ShowGearDot(true);
}

// The button stays off after the oil ends, until the next report of the player's state.
void FishingPanels::FlushOil() {
  const double end =
      static_cast<double>(data_.GetFishingUserInfo().special_status_oil_end_timestamp);
  const double now = TimeCtrl::GetServerTime();
  // An end of 0 or one already past means no oil is running, so the button can be used.
  if (end <= 0 || now >= end) {
    view_.Button("btn_trick_2").SetEnabled(true);
    return;
  }
  view_.Button("btn_trick_2").SetEnabled(false);
  // The countdown takes a length, not a moment: an end of 1060 at server time 1000 runs for 60
  // seconds.
  const double total = end - now;
  oil_count_down_ = CountDownManager::AddCountDown(
      kOilCountDown,
      {.total_time = total,
       .interval = 1,
       .on_update = [this, total](double elapsed, double) { UpdateOilTime(total - elapsed); },
       .on_complete =
           [this] {
             if (view_.IsOpen()) view_.Rich("rich_oil_countdown").Set("");
           }});
  // Shows the time at once instead of leaving the text empty until the first tick.
  UpdateOilTime(total);
}

void FishingPanels::UpdateOilTime(double remaining) {
  // At 0 nothing is written, which leaves clearing the text to on_complete.
  if (!view_.IsOpen() || remaining <= 0) return;
  RichText& oil = view_.Rich("rich_oil_countdown");
  RichTextUtil::ParseRichText(
      oil, Lang("Fishing", "SpeedUpHookUpTime", TimeUtil::FormatSecond2MS(remaining)), kRichFont);
  // Placed again after each new text, because the width may have changed and the gear panel may
  // have been opened or folded.
  PlaceOilText(IsShown(Panel::kTricks) ? kOilTextShown : kOilTextHidden);
}

// Despite the name, it turns the buttons on or off and hides none. The gear buttons are not in the
// list, so the oil's hold on btn_trick_2 is not disturbed.
void FishingPanels::SetAllBtnVisible(bool enabled) {
  for (const char* name : {"btn_help_drag", "btn_refuse_help", "btn_event_assure", "btn_open",
                           "btn_get", "btn_trick_reward"}) {
    view_.Button(name).SetEnabled(enabled);
  }
}

}  // namespace corvanth
