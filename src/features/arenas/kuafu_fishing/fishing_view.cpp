/*
 * Runs the pond window: the swimming fish, the rod and its hook, four other anglers, the bait
 * list, the steal news and a strip of world chat. Loading builds the nodes once and keeps handles
 * to them; opening starts the frame update, the listeners and the activity's countdown; closing
 * ends those and stops the fishing. Server news arrives as named flush requests, and the fishing
 * status read there decides the pictures, the pull countdown and the next automatic step. The side
 * panels live in their own object, which calls back here to show the picture over the hook.
 */
#include "features/arenas/kuafu_fishing/fishing_view.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "base/event_bus.h"
#include "base/format.h"
#include "base/maths.h"
#include "base/random.h"
#include "base/runner.h"
#include "base/status.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_fishing/fishing_ctrl.h"
#include "features/arenas/kuafu_fishing/fishing_log_view.h"
#include "features/arenas/kuafu_fishing/fishing_panels.h"
#include "features/arenas/kuafu_fishing/fishing_role_show_item_render.h"
#include "features/common/fish.h"
#include "features/hud/hud.h"
#include "features/social/chat/chat_seams.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/items/item_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using Panel = FishingPanels::Panel;

// The pond and its panels are laid out on the screen it was designed for.
constexpr Size kDesignScreen{1334, 768};
constexpr Size kPond{1560, 200};
constexpr Vec2 kPondAt{0, 50};
constexpr int kPondDepth = 10;
// Orders children within the pond, so it does not compete with the rod's depth, which is set on
// the main layout.
constexpr int kFishDepth = 100;
constexpr int kRodDepth = 300;
constexpr int kFigureDepth = 999;
constexpr int kChatDepth = 900;
// The chat's background and button, which the pond's water lies under.
constexpr int kChatPanelDepth = kChatDepth - 1;
constexpr float kPondScale = 0.4F;
constexpr int kPondOpacity = 90;
constexpr double kPondSpeed = 100;
constexpr float kRodScale = 0.5F;
constexpr int kHookEffect = 3201;
constexpr double kHookFrameSeconds = 0.15;
constexpr int kBubbleEffect = 3110;
constexpr Vec2 kBubbles[] = {{400, 20}, {700, 20}};
constexpr float kWobbleDegrees = 30;
constexpr double kWobbleSeconds = 0.1;
constexpr float kRestingDegrees = 15;
constexpr int kChatLines = 2;
constexpr float kChatFont = 22;
constexpr Vec2 kChatAt{20, 80};
constexpr float kChatMargin = 10;
constexpr Vec2 kChatMoreAt{20, 60};

// A tick comes a hair after its second; what is left is rounded up past this.
constexpr double kTickTolerance = 0.05;

bool IsActivityOpen() {
  // No status at all counts as not open.
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::kf_FISHING);
  return status && status->status == ACTIVITY_STATUS::OPEN;
}

// A number drawn evenly from low to high, both included.
int Draw(int low, int high) { return SharedRandom::Instance().Int(low, high); }

}  // namespace

FishingView::FishingView(FishingData& data)
    : FullBaseView({.name = "FishingView",
                    .view_name = std::string(GuideModuleName::Fishing),
                    .config_tab = {{"act_fishing_ui_cfg", "layout_mian"},
                                   {"act_fishing_ui_cfg", "layout_main_right"},
                                   {"act_fishing_ui_cfg", "layout_select_bait"},
                                   {"act_fishing_ui_cfg", "layout_fish_panels"},
                                   {"act_fishing_ui_cfg", "layout_tricks"},
                                   {"act_fishing_ui_cfg", "layout_fishing_talk_tip"},
                                   {"act_fishing_ui_cfg", "layout_operate_area"},
                                   {"act_fishing_ui_cfg", "layout_fishing_log"}},
                    .size = kDesignScreen,
                    .texture_path_list = {"res/xui/fishing.png"},
                    .is_modal = true,
                    .is_async_load = false}),
      data_(data) {
  SetHasCommonBag(true, true, ResPath::GetBigPainting("fishing_bg", true));
}

FishingView::~FishingView() = default;

// ---- Building --------------------------------------------------------------------------------

void FishingView::LoadCallBack(int, int loaded_times) {
  // Only the first load builds; a second pass would add another pond, rod and chat strip beside
  // the first.
  if (loaded_times > 1) return;
  if_load_com_ = true;
  if_release_ = false;
  // The callback holds this window, and the panels hold references to it and its data, so they are
  // owned here and dropped on release.
  panels_ = std::make_unique<FishingPanels>(*this, data_,
                                            [this](bool shown) { ShowEventPicture(shown); });
  panels_->CloseAll();
  CreatePond();
  CreateRod();
  CreateRoleShows();
  CreateList();
  CreateTalkWindow();
  BindControls();
  log_open_ = false;
  Show("layout_fishing_talk_tip", false);
  StartRankPoll();
}

// The rankings are polled from the build of the window to its release, so a window closed for a
// moment reopens on fresh standings.
void FishingView::StartRankPoll() {
  // The old token is let go before the new quest is added, so a rebuild does not leave two polls
  // running.
  send_fishing_rank_time_ = {};
  send_fishing_rank_time_ = GlobalTimerQuest::AddRunQuest(
      [] { FishingCtrl::SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_RANK_INFO); }, kRankPollSeconds);
}

void FishingView::CreatePond() {
  Node& main = GetNode("layout_mian");
  auto pond = std::make_unique<Node>();
  pond->SetName("layout_pond");
  // Fish may swim past both ends of the pond; clipping hides them there, so they glide in and out
  // at the edges.
  pond->SetClipsChildren(true);
  pond->SetFrame({kPondAt, kPond});
  pond_ = main.AddChild(std::move(pond), kPondDepth);
  CreateFish();
  for (size_t i = 0; i < std::size(kBubbles); ++i) {
    CreateBubble(static_cast<int>(i), kBubbles[i].x, kBubbles[i].y);
  }
}

// x from 100 to the width less 100, y from 10 to the height less 50, drawn in hundredths.
void FishingView::CreateFish() {
  Node* pond = pond_.Get();
  const float width = kPond.width;
  const float height = kPond.height;
  // With a pond 1560 wide this runs from -100 to 1660, a hundred beyond each side.
  const Rect area{-100.0F, 0.0F, width + 200, height};
  for (int i = 0; i < kPondFish; ++i) {
    auto fish = std::make_unique<Fish>(Draw(1, Fish::kTypes));
    // Ownership splits here: the pond node takes the fish's view, while the fish object goes into
    // fish_list_, from where each frame moves it.
    std::unique_ptr<Node> view = fish->TakeView();
    view->SetOpacity(kPondOpacity);
    pond->AddChild(std::move(view), kFishDepth);
    fish->SetScale(kPondScale);
    // For the pond of 1560 by 200 the draws are 10000 to 146000 and 1000 to 15000, which whole
    // division turns into x 100 to 1460 and y 10 to 150. Every fish is therefore born in sight.
    const int x = Draw(10000, static_cast<int>((width - 100) * 100)) / 100;
    const int y = Draw(1000, static_cast<int>(height * 100 - 5000)) / 100;
    // 51 to 100 gives -1 and 1 to 50 gives 1, an even chance for each heading.
    const int heading = Draw(1, 100) > 50 ? -1 : 1;
    fish->Born({static_cast<float>(x), static_cast<float>(y)}, heading, area);
    fish_list_.push_back(std::move(fish));
  }
}

void FishingView::CreateBubble(int, float x, float y) {
  AnimateSprite& bubble = pond_->Add<AnimateSprite>(
      ResPath::GetEffectAnimPath(kBubbleEffect), AnimOptions{.frame_interval = FrameTime::Bubble});
  bubble.SetPosition({x, y});
  bubble_eff_list_.emplace_back(bubble);
}

void FishingView::CreateRod() {
  Node& main = GetNode("layout_mian");
  Node& place = GetNode("ph_fishing_rod");
  auto rod = std::make_unique<Sprite>(ResPath::GetFishing("fishing_rod_1"));
  rod->SetName("img_fishing_rod");
  rod->SetScale(kRodScale);
  rod->SetAnchor({0.5F, 0.5F});
  rod->SetPosition(place.Position());
  rod_ = main.AddChild(std::move(rod), kRodDepth);

  Node& operate = GetNode("layout_operate");
  Sprite& word = GetNode("ph_operate").Add<Sprite>(ResPath::GetFishing("fishing_cast"));
  word.SetName("img_operate_word");
  word.SetAnchor({0.5F, 0.5F});
  // The word is a child of its placeholder and is centred in that node's own space, unlike the
  // rod, which sits beside its placeholder and copies its position.
  word.SetPosition(GetNode("ph_operate").ContentSize().Center());
  operate_word_ = word;

  Node& event_place = GetNode("ph_unknow_event");
  // Added to the placeholder's parent, so the placeholder's position can be used as it stands.
  Sprite& event = event_place.Parent()->Add<Sprite>(ResPath::GetFishing("unknow_event"));
  event.SetName("img_unknow_event");
  event.SetAnchor({0.5F, 0.5F});
  event.SetPosition(event_place.Position());
  event.SetZOrder(kPondDepth);
  // Stays hidden until a refresh reports something on the hook.
  event.SetVisible(false);
  event_picture_ = event;

  AnimateSprite& hook = operate.Add<AnimateSprite>(
      ResPath::GetEffectAnimPath(kHookEffect), AnimOptions{.frame_interval = kHookFrameSeconds});
  hook.SetName("img_hook_effect");
  hook.SetPosition(operate.ContentSize().Center());
  hook.SetVisible(false);
  hook_effect_ = hook;
}

void FishingView::CreateRoleShows() {
  for (int i = 0; i < kRoleShows; ++i) {
    auto& show = Place<FishingRoleShowItemRender>(Format("ph_role_item_%d", i + 1));
    show.SetZOrder(kFigureDepth);
    // Slots count from 1, as do the placeholders' names and the index a user carries in
    // UpRandUserGetFish.
    show.SetImgScaleX(i + 1);
    // Starts the slot out empty, until the list of anglers fills it.
    show.ClearData();
    role_show_list_[static_cast<size_t>(i)] = show;
  }
}

void FishingView::CreateList() {
  bait_list_ = Place<ListView<BaitSelectItemRender>>("ph_bait_list");
  bait_list_->SetBounce(false);
  news_list_ = Place<ListView<FishingRender>>("ph_news");
}

void FishingView::CreateTalkWindow() {
  Node& main = GetNode("layout_mian");
  // The strip and its button sit inside the pond's band. Left at the layout's own depth, under
  // the pond's, the fish would swim over the chat's background and button, between them and the
  // words: both are lifted over the pond, so the fish pass beneath the whole strip.
  Node& background = GetNode("img9_world_chat_bg");
  background.SetZOrder(kChatPanelDepth);
  GetNode("btn_chat").SetZOrder(kChatPanelDepth);
  // The strip spans the chat's background, less a margin on each side.
  const float right =
      background.Position().x + (1 - background.Anchor().x) * background.ContentSize().width;
  const float width = right - kChatAt.x - kChatMargin;
  auto text = std::make_unique<RichText>("", Theme::Font("rich"));
  text->SetName("rich_world_chat");
  text->SetMaxLines(kChatLines);
  text->SetAnchor({0, 0});
  text->SetPosition(kChatAt);
  // Two lines of size 22 with 1.4 line spacing make a box 61.6 high.
  text->SetBox({width, kChatFont * kChatLines * 1.4F});
  text->SetContentSize({width, kChatFont * kChatLines * 1.4F});
  chat_text_ = main.AddChild(std::move(text), kChatDepth);
  auto more = std::make_unique<Label>("……", Theme::Font("text"));
  more->SetName("lbl_chat_more");
  more->SetPosition(kChatMoreAt);
  more->SetVisible(false);
  chat_more_ = main.AddChild(std::move(more), kChatDepth);
}

void FishingView::BindControls() {
  OnClick("btn_autofishing", [this] { OnClickToAutoFishing(); });
  OnClick("layout_operate", [this] { OnClickToOperatePole(); });
  OnClick("layout_open_info", [this] { OnClickInfo(); });
  OnClick("btn_huanyipi",
          [] { FishingCtrl::SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_RAND_USER); });
  OnClick("btn_chat", [] { FunOpen::Instance().OpenViewByName(GuideModuleName::Chat); });
  // The close button goes through the handler, which may ask first, rather than straight to Close.
  if (Node* close = GetCloseBtn()) close->SetOnClick([this] { OnCloseHandler(); });
}

// ---- Life ------------------------------------------------------------------------------------

// Each showing brings every part of the window out again: the catch comes back as the player left
// it, folded away when the window was built, and the talk tip stands in for it once there is news.
void FishingView::ShowIndexCallBack(int) {
  Show("layout_fishing_log", log_open_);
  // Hidden first because FlushTalkTip returns without touching the tip when there is no news.
  Show("layout_fishing_talk_tip", false);
  FlushTalkTip();
  FlushBait();
}

// The chat reaches the strip only while the window is open.
void FishingView::OpenCallBack() {
  // A panel left open at the last closing must not greet the player at the next.
  if (panels_) panels_->CloseAll();
  if (Node* close = GetCloseBtn()) close->SetOnClick([this] { OnCloseHandler(); });
  update_ = Runner::AddRunObj([this](double now, double elapsed) { Update(now, elapsed); },
                              Runner::kDefaultPriority);
  // Any change to the items refreshes the bait counts; the token is dropped on close, which ends
  // the listening.
  item_change_ =
      ItemData::Instance().NotifyDataChangeCallBack([this](const ItemChange&) { FlushBait(); });
  UntilClose() += GlobalEventSystem::Bind(
      MainUIEventType::CHAT_CHANGE, [this](const ChatLine& line) { UpdateWorldChatContent(line); });
  // Anglers are asked for only while the activity is open; otherwise the window goes straight to
  // its finished state.
  if (IsActivityOpen()) {
    StartActCountDown();
    FishingCtrl::SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_RAND_USER);
  } else {
    CompleteActTime();
  }
}

void FishingView::OnCloseHandler() {
  const std::vector<FishingBaitInfo> baits = data_.GetBaitInfo();
  // One kind of bait with a count above zero is enough to make the window ask before it closes.
  const bool has_bait = std::any_of(baits.begin(), baits.end(),
                                    [](const FishingBaitInfo& bait) { return bait.bait_num > 0; });
  if (!has_bait) {
    Close();
    return;
  }
  // The question is built on first use and kept until release; its OK button runs Close, and
  // cancelling leaves the window as it was.
  if (!alert_) {
    alert_ = std::make_unique<Alert>(AlertOptions{.text = Lang("Fishing", "FishingCloseTip"),
                                                  .on_ok = [this] { Close(); },
                                                  .ok_text = Lang("Common", "Confirm"),
                                                  .cancel_text = Lang("Common", "Cancel")});
  }
  alert_->Open();
}

void FishingView::CloseCallBack(CloseReason) {
  // Ends the frame update, so the fish stand still until the window opens again.
  update_ = {};
  FishingCtrl::Instance().CloseRankView();
  item_change_ = {};
  act_count_down_ = {};
  CountDownManager::RemoveCountDown(kActCountDown);
  // A pending automatic cast or pull is dropped before the stop request goes out, so it cannot
  // fire after it.
  auto_step_ = {};
  FishingCtrl::SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_STOP_FISHING);
  // Cleared before the HUD and the main role are refreshed, so that both are brought up to date
  // with fishing already over.
  data_.SetFishingState(false);
  Hud::Refresh();
  // The window can also close when there is no scene or no main role, so both are checked.
  if (Scene* scene = Scene::TryInstance(); scene && scene->HasMainRole()) {
    scene->GetMainRole().OnLogicPosChange();
  }
}

// Undoes LoadCallBack: everything built there is let go, so that the next load starts afresh. The
// nodes themselves belong to the layout; what is cleared here are handles to them, the objects
// owned beside them, and the timers.
void FishingView::ReleaseCallBack() {
  if_release_ = true;
  update_chat_quest_ = {};
  chat_msg_info_.reset();
  bubble_eff_list_.clear();
  fish_list_.clear();
  for (auto& show : role_show_list_) show = {};
  bait_list_ = {};
  news_list_ = {};
  auto_fish_alert_.reset();
  alert_.reset();
  record_item_ = {};
  panels_.reset();
  send_fishing_rank_time_ = {};
  drag_count_down_ = {};
  act_count_down_ = {};
  CountDownManager::RemoveCountDown(kActCountDown);
  // The pull countdown is not ended by closing, only here or once the fish is pulled. Its
  // callbacks therefore check that the window is open before they write to a label.
  CountDownManager::RemoveCountDown(kDragCountDown);
  pond_ = {};
  rod_ = {};
  rod_animation_ = {};
  operate_word_ = {};
  event_picture_ = {};
  hook_effect_ = {};
  chat_text_ = {};
  chat_more_ = {};
}

void FishingView::Update(double now, double elapsed) {
  Node* pond = pond_.Get();
  // The fish objects move views owned by the pond, so nothing is updated once the pond is gone.
  if (pond == nullptr) return;
  // The swimming band is y 20 to 160 in a pond 200 high. It replaces the area given at birth from
  // the first frame on.
  const Rect area{-100.0F, kPond.height * 0.1F, kPond.width + 200, kPond.height * 0.7F};
  for (const std::unique_ptr<Fish>& fish : fish_list_) {
    fish->SetSpeed(kPondSpeed);
    fish->SetScale(kPondScale);
    fish->SetMoveArea(area);
    fish->Update(now, elapsed);
  }
}

// ---- Refreshes -------------------------------------------------------------------------------

void FishingView::OnFlush(const FlushRequests& requests, int) {
  const bool all = requests.All();
  // FlushUserInfo also redraws the tallies and the news, so the lighter requests are looked at
  // only when it does not run.
  if (all || requests.Has("user_info")) {
    FlushUserInfo();
  } else if (requests.Has("member_info") || requests.Has("all_fish_info")) {
    FlushAllFishingUserInfo();
  }
  if (all || requests.Has("rand_user_info")) UpRandUserInfoList();
  if (!panels_) return;
  // These three run only when asked for by name, not on a full refresh, so merely showing the
  // window does not replay an event.
  if (requests.Has("event")) panels_->FlushEvent();
  if (requests.Has("gear")) panels_->FlushGear();
  if (requests.Has("bigfish")) panels_->CreateBigFishEvent();
  if (all || requests.Has("bait")) FlushBait();
}

void FishingView::FlushBait() {
  if (ListView<BaitSelectItemRender>* list = bait_list_.Get())
    list->SetDataList(data_.GetBaitInfo());
}

void FishingView::ChangeBait() { FlushBait(); }

void FishingView::FlushUserInfo() {
  // Has to come before the status is read: a pulled fish removes the countdown further down, and
  // in the other order a deadline still set in the info would start it again.
  FlushCountDown();
  const SCFishingUserInfo& info = data_.GetFishingUserInfo();
  const bool is_auto = data_.GetAutoFishFlag() == 1;
  // Until the server's info has arrived the status is not acted on, but the rest of the window is
  // still drawn.
  if (data_.HasFishingUserInfo()) {
    const int status = info.fishing_status;
    // Cast shows the waiting picture with nothing on the hook; hooked shows the event picture and
    // the effect; pulled clears both and the countdown. Any other status counts as idle.
    if (status == FISHING_STATUS_CAST) {
      Image("img_state").SetPicture(ResPath::GetFishing("fish_state_2"));
      ShowEventPicture(false);
      if (AnimateSprite* hook = hook_effect_.Get()) hook->SetVisible(false);
    } else if (status == FISHING_STATUS_HOOKED) {
      ShowEventPicture(true);
      if (AnimateSprite* hook = hook_effect_.Get()) hook->SetVisible(true);
      // In automatic fishing the pull button is hidden, so a timed step takes the place of the
      // player's tap.
      if (is_auto) StartAutoStep(kAutoPullSeconds);
    } else if (status == FISHING_STATUS_PULLED) {
      ShowEventPicture(false);
      if (AnimateSprite* hook = hook_effect_.Get()) hook->SetVisible(false);
      drag_count_down_ = {};
      CountDownManager::RemoveCountDown(kDragCountDown);
      Text("label_drag_countdown").Set("");
    } else {
      Image("img_state").SetPicture(ResPath::GetFishing("fish_state_1"));
      ShowEventPicture(false);
      // Forgets the big fish of the last round; otherwise the next event that is not a fish would
      // be drawn as a big one.
      data_.SetFishingEventBigFish(0);
      if (AnimateSprite* hook = hook_effect_.Get()) hook->SetVisible(false);
      if (is_auto) {
        // An idle rod in automatic fishing either casts again after a delay or, with no bait left,
        // tells the player and sends the automatic fishing request with 0.
        if (data_.GetBaitNum() <= 0) {
          SysMsgCtrl::ErrorRemind(Lang("Fishing", "NoBait"));
          FishingCtrl::SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_AUTO_FISHING, 0);
        } else {
          StartAutoStep(kAutoCastSeconds);
        }
      }
    }
  }
  FlushTalkTip();
  if (panels_) {
    panels_->FlushTricklPanel();
    panels_->FlushOil();
  }
  FlushAllFishingUserInfo();
  UpRandUserInfoList();
  // Automatic fishing takes the manual controls away: the panel buttons, the operate button and
  // the state picture all follow the same flag.
  if (panels_) panels_->SetAllBtnVisible(!is_auto);
  Show("layout_operate", !is_auto);
  Show("layout_fishing_state", !is_auto);
  // The caption is picked by position, 1 while automatic fishing is on and 0 while it is off.
  Button("btn_autofishing").SetCaption(LangAt("Fishing", "AutoFishing", is_auto ? 1 : 0));
}

// The event picture tells a fish from an event, and the player's own big fish from both.
void FishingView::ShowEventPicture(bool shown) {
  Sprite* picture = event_picture_.Get();
  if (picture == nullptr) return;
  if (!shown) {
    picture->SetVisible(false);
    picture->StopAllActions();
    // Stopping the wobble freezes the picture at whatever angle it had reached, so it is set back
    // to rest for the next showing.
    picture->SetRotation(kRestingDegrees);
    return;
  }
  const bool is_fish = data_.GetFishingUserInfo().is_fish_event == 1;
  const int64_t owner = data_.GetFishingEventBigFish().value_or(0);
  // A fish is tested first, so an owner is looked at only for other events: owner 0, or none
  // recorded, gives the unknown event, and anything else the big fish.
  const char* name = is_fish ? "fish_hookup" : owner == 0 ? "unknow_event" : "big_fish";
  picture->SetPicture(ResPath::GetFishing(name));
  picture->SetVisible(true);
  // Refreshes can come again while the fish is still hooked; without this each would add another
  // endless wobble on top of the last.
  picture->StopAllActions();
  // From the resting 15 degrees the picture swings to -15 and back, 0.1 seconds each way.
  picture->RunAction(actions::RepeatForever(
      actions::Sequence({actions::RotateBy(kWobbleSeconds, -kWobbleDegrees),
                         actions::RotateBy(kWobbleSeconds, kWobbleDegrees)})));
}

void FishingView::FlushCountDown() {
  const int64_t deadline = data_.GetFishingUserInfo().auto_pull_timestamp;
  // No deadline means no new countdown; one already running is left alone.
  if (deadline <= 0) return;
  // Measured against the server's clock, so each refresh sets the countdown right again: a
  // deadline of 1000 at server time 970.4 leaves 29.6 seconds.
  const double total = static_cast<double>(deadline) - TimeCtrl::GetServerTime();
  drag_count_down_ = CountDownManager::AddCountDown(
      kDragCountDown, {.total_time = total,
                       .interval = 1,
                       .on_update = [this](double, double) { UpdateCountDownTime(); },
                       .on_complete = [this] { CompleteCountDownTime(); }});
  // The first tick is a second away, so the labels are filled at once.
  UpdateCountDownTime();
}

void FishingView::UpdateCountDownTime() {
  if (!IsOpen()) return;
  // With 4.02 seconds left this gives ceil(3.97) = 4, where plain rounding up would show 5 and
  // repeat a number.
  const int left = CeilToInt(CountDownManager::GetRemainTime(kDragCountDown) - kTickTolerance);
  // Zero is not written; clearing the label is left to the completion.
  if (left <= 0) return;
  Text("label_drag_countdown").Set(Lang("Fishing", "DragCountDown", left));
  // The call for help runs on the same deadline, so its panel shows the same number.
  Text("label_legendary_count_down").Set(Lang("Fishing", "HelpCountDown", left));
}

void FishingView::CompleteCountDownTime() {
  if (!IsOpen()) return;
  Text("label_drag_countdown").Set("");
  // Once the time to pull is over there is nothing left to help with, so the legendary panel
  // closes with it.
  if (panels_) panels_->Close(Panel::kLegendary);
  StopRodAnimation();
}

void FishingView::FlushAllFishingUserInfo() {
  const std::vector<FishInfoEntry> all = data_.GetAllFishInfo();
  // The window's own tally shows the first entry, so the list must hold at least one.
  ShowFishTally(*this, data_.Tally(all.front()));
  ShowStealCounts(*this, data_, true);
  if (ListView<FishingRender>* news = news_list_.Get()) {
    news->SetDataList(data_.GetBeNewsList());
    news->JumpToIndex(1);
  }
}

void FishingView::UpRandUserInfoList() {
  const std::vector<FishingRandUser>& users = data_.GetFishingRandUserInfo();
  for (size_t i = 0; i < role_show_list_.size(); ++i) {
    FishingRoleShowItemRender* show = role_show_list_[i].Get();
    if (show == nullptr) continue;
    // Figures are filled in list order. With two anglers, figures 3 and 4 are cleared; anglers
    // beyond the number of figures are not shown.
    if (i < users.size()) {
      show->SetData(users[i]);
    } else {
      show->ClearData();
    }
  }
}

void FishingView::UpRandUserGetFish(const SCFishingGetFishBrocast& message) {
  // The broadcast can arrive while the window has no layout, and then there is no figure to float
  // the text over.
  if (FindNode("layout_mian") == nullptr) return;
  for (const FishingRandUser& user : data_.GetFishingRandUserInfo()) {
    if (user.uid != message.uid) continue;
    // The index counts from 1 and is used to reach into the fixed list of figures, so values
    // outside it are skipped.
    if (user.index < 1 || user.index > kRoleShows) continue;
    if (FishingRoleShowItemRender* figure =
            role_show_list_[static_cast<size_t>(user.index - 1)].Get()) {
      figure->SetItemFloatingText(message.get_fish_type);
    }
  }
}

// The last steal's name goes into the tip escaped.
void FishingView::FlushTalkTip() {
  const std::vector<FishingNews>& news = data_.GetBeNewsList();
  if (news.empty()) return;
  Rich("lbl_fishing_talk_txt")
      .Set(Lang("Fishing", "FishNewsTxtTip", EscapeMarkup(news.back().steal_user_name)));
  // The tip stands in for the log, so it shows only while the log is folded away.
  Show("layout_fishing_talk_tip", !log_open_);
}

void FishingView::OnClickInfo() {
  log_open_ = !log_open_;
  Show("layout_fishing_log", log_open_);
  // Without news the tip has no text to show, so folding the log away leaves it hidden.
  if (!data_.GetBeNewsList().empty()) Show("layout_fishing_talk_tip", !log_open_);
}

}  // namespace corvanth
