/*
 * Records a run through signals, a log sink and notes from the caller, and turns the record into
 * text for a failure or a progress line. Sets keep each window, scene and request type once, so
 * their sizes count the different ones.
 */
#include "app/script/monkey_diary.h"

#include "base/log.h"
#include "framework/game_net.h"
#include "protocol/fight.h"
#include "ui/windows/view_manager.h"
#include "ui/windows/xui_base_view.h"
#include "world/scene/scene.h"

namespace corvanth {

// The sink writes to logged_error_ through `this`. log_watch_ is declared last and so destroyed
// first, while that member still exists.
MonkeyDiary::MonkeyDiary()
    : log_watch_(AddLogSink([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::kError && !logged_error_) logged_error_ = text;
      })) {}

void MonkeyDiary::Note(std::string act) {
  constexpr size_t kActsKept = 12;
  DebugLog("[Monkey] %s", act);
  last_acts_.push_back(std::move(act));
  if (last_acts_.size() > kActsKept) last_acts_.pop_front();
}

void MonkeyDiary::Watch() {
  // Without this, each call would add another pair of listeners and one cast would count several
  // times.
  watches_.Clear();
  watches_ += ViewManager::Instance().on_opened.Connect(
      [this](const XuiBaseView* view) { windows_.insert(view->Name()); });
  watches_ += GameNet::Instance().sent.Connect([this](MessageRef request, NetId) {
    request_types_.insert(request.Info().type);
    if (request.As<CSPerformSkillReq>()) ++casts_;
  });
  const bool is_connected = GameNet::Instance().IsGameServerConnected();
  // Only a change from connected to not connected counts, so staying offline for many acts is one
  // drop.
  if (std::exchange(was_connected_, is_connected) && !is_connected) ++drops_;
  const Scene* scene = Scene::TryInstance();
  if (scene && scene->HasMainRole()) scenes_.insert(scene->GetSceneId());
}

std::string MonkeyDiary::LastActs() const {
  std::string text = "Its last acts were:";
  for (const std::string& act : last_acts_) text += "\n  " + act;
  return text;
}

std::string MonkeyDiary::Summary() const {
  return Format("%d windows, %d scenes, %d kinds of request, %d skills cast, %d connections lost",
                windows_.size(), scenes_.size(), request_types_.size(), casts_, drops_);
}

}  // namespace corvanth
