#pragma once

#include <memory>
#include <set>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "features/guidance/story/story_table.h"

namespace corvanth {

class SceneObj;
class StoryFields;
struct StoryCue;

// Plays the cut-scenes of story_auto: it picks the story, and leads from show to show.
class Story : public Singleton<Story> {
 public:
  static constexpr const char* kSecondCopyLog = "[Story] attempt to create singleton twice!";

  Story();
  ~Story();

  // A story has begun or ended.
  Signal<> playing_changed;
  // The mounts' part: getting off for a story and on again after it, and the figure of an image.
  Seam<void(bool ride)> request_riding{"request_riding"};
  Seam<std::optional<int>(int image_id)> mount_res_id{"mount_res_id"};

  bool is_open_story = true;
  bool is_forbid_skip_in_opening = false;

  // A story that has been marked does not play again until the client restarts.
  void StartStory(const StoryRow& story, bool mark = true);
  void TriggerStoryById(std::string_view id);
  void EndStory();

  bool GetIsStoring() const { return cur_story_ != nullptr; }
  bool GetIsOpeningAnimatino() const;
  bool GetIsStoryActorObj(const SceneObj& object) const;
  // Every window but the cut-scene's own.
  void SetOtherOpenViewVisible(bool visible);

 private:
  struct Parts;

  void PlugIn();
  bool Trigger(GuideTriggerType type, std::optional<int> param = {});
  void StartOpeningAnimation();
  void EndOpeningAnimation();
  void OnOneTaskDataChange(int task_id, int reason);
  bool CanSkip() const;

  // Without a show the story ends.
  void StartShow(const StoryShowRow* show);
  void DoShow();
  void DoAct(const StoryCue& cue, const StoryFields& action);
  // Ends whichever show is current, and goes on to the next.
  void OnOneShowEnd();
  // What an actor that finishes calls: it ends the current show if that waits for a report.
  std::function<void()> Report();
  void NextShow();

  void PlayEndCurtain();
  void RemoveEndCurtain();
  void Update(double now, double elapsed);

  std::unique_ptr<Parts> parts_;
  std::set<int> story_played_list_;
  std::shared_ptr<const StoryRow> cur_story_;
  const StoryShowRow* cur_show_ = nullptr;
  // The end of the current show, held only while that show waits for a report.
  std::function<void()> show_end_callback_;
  int show_depth_ = 0;  // Shows that hand over at once run inside one another.
  Token delay_next_timer_;
  Token delay_remove_end_curtain_;
  Scope hidden_views_;
  Scope scope_;
};

}  // namespace corvanth
