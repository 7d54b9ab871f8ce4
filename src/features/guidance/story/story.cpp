#include "features/guidance/story/story.h"

#include "base/event_bus.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/runner.h"
#include "base/text.h"
#include "base/timers.h"
#include "features/guidance/guide/function_guide.h"
#include "features/guidance/story/story_actions.h"
#include "features/guidance/story/story_view.h"
#include "features/guidance/tasks/task_guide.h"
#include "framework/audio/audio_manager.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/login_event_type.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "protocol/game_enum.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"
#include "world/actors/actor_services.h"
#include "world/actors/scene_obj.h"
#include "world/scene/placed_objects.h"
#include "world/scene/scene.h"
#include "world/scene/stage_seams.h"

namespace corvanth {
namespace {

constexpr int kUnskippableStory = 1;
constexpr int kFirstShow = 1;
constexpr int kMaxShowDepth = 200;
constexpr double kEndCurtainSeconds = 2;
constexpr int kSampleSpeaker = 10101;

// The follow-on is meant to test each candidate against the current show's own jump, which, once
// the jump target is passed over, sends the next candidate back to that target: two passed-over
// shows in a row behind a jump would then hand the story back and forth for ever. Walking on from
// the jump target past every passed-over show gives the intended order without the hang.
const StoryShowRow* ShowAfter(const StoryRow& story, const StoryShowRow& show) {
  const bool jumps = show.next_show && show.next_show != show.show_id;
  int id = jumps ? *show.next_show : show.show_id + 1;
  const StoryShowRow* next = Find(story.show_list, id);
  while (next && next->unuseful == 1) next = Find(story.show_list, ++id);
  return next;
}

void PlayMusic(int id) { AudioManager::Instance().PlayMusic(ResPath::GetAudioBgResPath(id)); }

}  // namespace

struct Story::Parts {
  StoryActions actions;
  StoryDialogView dialog_view;
  StoryModal story_modal;
  StoryActor end_curtain;
};

Story::Story() : parts_(std::make_unique<Parts>()) {
  parts_->story_modal.SetSkipCallback([this] { EndStory(); });
  scope_ += Runner::AddRunObj([this](double now, double elapsed) { Update(now, elapsed); });
  scope_ += TaskData::Instance().NotifyDataChangeCallBack(
      [this](int task_id, int reason) { OnOneTaskDataChange(task_id, reason); });
  scope_ += GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] {
    if (RoleData::Level() == 1) Trigger(GuideTriggerType::Born);
  });
  scope_ += GlobalEventSystem::Bind(LoginEventType::START_OPENING_ANIMATION,
                                    [this] { StartOpeningAnimation(); });
  PlugIn();

  scope_ += Tour::Add(parts_->story_modal);
  scope_ += Tour::Add(parts_->dialog_view, [&dialog = parts_->dialog_view] {
    dialog.DoDialog(kSampleSpeaker, Lang("Story", "SampleLine"));
    dialog.Open();
  });
}

Story::~Story() = default;

void Story::PlugIn() {
  const auto is_playing = [this] { return GetIsStoring(); };
  ActorServices& actors = ActorServices::Instance();
  scope_ += actors.is_story_playing.Provide(is_playing);
  scope_ += actors.is_story_actor.Provide(
      [this](const SceneObj& object) { return GetIsStoryActorObj(object); });
  scope_ += actors.mount_vetoes.Add(is_playing);
  scope_ += StageSeams::Instance().is_opening_animation.Provide(
      [this] { return GetIsOpeningAnimatino(); });
  scope_ += FunctionGuide::Instance().pause_holders.Add(is_playing);
  scope_ += TaskGuide::Instance().attention_holders.Add(is_playing);
}

bool Story::GetIsOpeningAnimatino() const {
  return cur_story_ && cur_story_->trigger_type == GuideTriggerType::Opening;
}

bool Story::GetIsStoryActorObj(const SceneObj& object) const {
  return cur_story_ && (object.IsMainRole() || parts_->actions.cast.IsNewBorn(object));
}

void Story::SetOtherOpenViewVisible(bool visible) {
  if (visible) return hidden_views_.Clear();
  if (hidden_views_.ActiveCount() > 0) return;
  const auto is_other = [](const ViewCore& view) {
    return !dynamic_cast<const SkippableView*>(&view);
  };
  hidden_views_ += ViewManager::Instance().OpenViews().TempHideAllView(is_other);
  hidden_views_ += ViewManager::Instance().OpenBaseViews().TempHideAllView(is_other);
}

// ---- Triggers ----

// Says whether there is such a story, even if it does not start.
bool Story::Trigger(GuideTriggerType type, std::optional<int> param) {
  const Table<StoryTable> table;
  const StoryRow* story = FindIf(table->story_list, [&](const StoryRow& row) {
    return row.trigger_type == type && (!param || row.trigger_param == param);
  });
  if (story) StartStory(*story);
  return story != nullptr;
}

void Story::TriggerStoryById(std::string_view id) {
  Log("Quick story test:%s", id);
  const Table<StoryTable> table;
  if (const StoryRow* story = FindBy(table->story_list, &StoryRow::id, ParseInt(Trim(id)))) {
    StartStory(*story);
  }
}

void Story::OnOneTaskDataChange(int task_id, int reason) {
  if (reason == GameEnum::DATALIST_CHANGE_REASON_ADD) {
    Trigger(GuideTriggerType::AcceptTask, task_id);
  } else if (reason == GameEnum::DATALIST_CHANGE_REASON_REMOVE) {
    Trigger(GuideTriggerType::CommitTask, task_id);
  }
}

void Story::StartOpeningAnimation() {
  Trigger(GuideTriggerType::Opening);
  if (GetIsOpeningAnimatino()) return PlayMusic(AudioBg::OpeningAnimation);
  // The login waits for the end, even of a story that never began: without an opening row, or with
  // a start refused, doing nothing would leave the login waiting for ever, so the end is announced
  // at once, and the opening's music, which would play over the login, is not started.
  GlobalEventSystem::Fire(LoginEventType::END_OPENING_ANIMATION);
}

void Story::EndOpeningAnimation() {
  Scene::Instance().Placed().SetIsDynamicCreateDecoration(true);
  Scene::Instance().ClearScene();
  GlobalEventSystem::Fire(LoginEventType::END_OPENING_ANIMATION);
  PlayMusic(AudioBg::LoginView);
}

// ---- Start and end ----

void Story::StartStory(const StoryRow& story, bool mark) {
  if (!is_open_story || story_played_list_.contains(story.id)) return;
  if (mark) story_played_list_.insert(story.id);
  EndStory();
  RemoveEndCurtain();

  cur_story_ = std::make_shared<StoryRow>(story);
  parts_->actions.stage.Take();
  UiInstanceMgr::Instance().ShowGuildChatBtn(false);
  SetOtherOpenViewVisible(false);
  parts_->story_modal.SetSkipBtnVisible(CanSkip());
  parts_->dialog_view.SetSkipBtnVisible(CanSkip());
  parts_->story_modal.Open();
  playing_changed.Emit();
  StartShow(Find(cur_story_->show_list, kFirstShow));
}

bool Story::CanSkip() const {
  if (cur_story_->id == kUnskippableStory) return false;
  return !(GetIsOpeningAnimatino() && is_forbid_skip_in_opening && IS_IOS_OR_ANDROID());
}

void Story::EndStory() {
  if (!cur_story_) return;
  const bool was_opening = GetIsOpeningAnimatino();
  cur_story_.reset();
  cur_show_ = nullptr;
  show_end_callback_ = nullptr;
  delay_next_timer_.Reset();

  StoryActions& actions = parts_->actions;
  actions.camera.Clear();
  actions.fades.Clear();
  actions.cast.Clear();
  // The dialog goes with the story, not only at the end of each show: a story skipped during a
  // line would otherwise leave that line on the screen.
  parts_->dialog_view.Close();
  parts_->story_modal.Close();
  SetOtherOpenViewVisible(true);
  if (RoleData::Vo().guild_id != 0) UiInstanceMgr::Instance().ShowGuildChatBtn(true);
  actions.stage.GiveBack();
  playing_changed.Emit();
  was_opening ? EndOpeningAnimation() : PlayEndCurtain();
}

void Story::PlayEndCurtain() {
  RemoveEndCurtain();
  parts_->end_curtain = StoryCast::ActBornCurtain(StoryFields(""));
  parts_->actions.fades.FadeOut(parts_->end_curtain, kEndCurtainSeconds);
  delay_remove_end_curtain_ =
      GlobalTimerQuest::AddDelayTimer([this] { RemoveEndCurtain(); }, kEndCurtainSeconds);
}

void Story::RemoveEndCurtain() {
  delay_remove_end_curtain_.Reset();
  parts_->actions.fades.RemoveFromFadeInOut(parts_->end_curtain);
  parts_->end_curtain.Remove();
}

// ---- Shows ----

void Story::StartShow(const StoryShowRow* show) {
  if (!show) return EndStory();
  // Shows that hand over to each other without taking any time would recurse without end, and
  // overflow the stack: past that depth the story ends with a warning.
  if (show_depth_ >= kMaxShowDepth) {
    WarningLog("[Story] story %d goes round without taking any time", cur_story_->id);
    return EndStory();
  }
  cur_show_ = show;
  ++show_depth_;
  DoShow();
  --show_depth_;
}

void Story::DoShow() {
  // An action may end the show, and with it the story.
  const std::shared_ptr<const StoryRow> story = cur_story_;
  const StoryShowRow& show = *cur_show_;
  const int prof = RoleData::Vo().prof;
  const std::function<void()> end = [this] { OnOneShowEnd(); };
  const std::optional<double> seconds = ParseNumber(ForProfession(show.next_time, prof));
  show_end_callback_ = seconds ? nullptr : end;
  delay_next_timer_ = seconds > 0 ? GlobalTimerQuest::AddDelayTimer(end, *seconds) : Token();

  // What follows a hand-over within these actions acts on the show that is current then.
  for (const StoryCue& cue : CuesOf(show, prof)) {
    for (const StoryFields& action : cue.actions) {
      DoAct(cue, action);
      // An action that ends this story or starts another leaves this show nothing to act on: its
      // remaining actions, its sound and its zero-time end would reach a story that is gone.
      if (cur_story_ != story) return;
    }
  }
  if (!show.audio.empty()) parts_->actions.stage.PlaySound("res/" + show.audio);
  if (seconds == 0) end();
}

// A report calls the end held when it comes, so one that outlasts its own show ends a later show
// that waits. The main role's walk alone keeps the end held when it set out.
std::function<void()> Story::Report() {
  return [this] {
    if (const std::function<void()> signal = show_end_callback_) signal();
  };
}

void Story::DoAct(const StoryCue& cue, const StoryFields& action) {
  const ActorAction kind = action.Kind();
  if (kind == ActorAction::FollowOn) return NextShow();
  if (kind == ActorAction::Dialog) {
    parts_->dialog_view.DoDialog(cue.npc_id, action.Text(2));
    return parts_->dialog_view.Open();
  }
  const bool walks = cue.type == ActorType::MainRole &&
                     (kind == ActorAction::Move || kind == ActorAction::MoveBack);
  if (!walks) return parts_->actions.DoAct(cue, action, Report());
  parts_->actions.DoAct(cue, action, [held = show_end_callback_] {
    if (held) held();
  });
}

void Story::OnOneShowEnd() {
  parts_->dialog_view.Close();
  NextShow();
}

void Story::NextShow() {
  if (cur_show_) StartShow(ShowAfter(*cur_story_, *cur_show_));
}

void Story::Update(double now, double elapsed) {
  StoryActions& actions = parts_->actions;
  actions.fades.UpdateFadeInOut(elapsed);
  actions.camera.Update(now, elapsed);
  // Last, not before the fades and the camera: a glide brings NPCs into view, and hidden first they
  // would show for a frame.
  if (cur_story_) actions.stage.SetOtherSceneObjsVisible(false);
}

}  // namespace corvanth
