#pragma once

#include <map>
#include <memory>

#include "features/guidance/story/story_actor.h"
#include "features/guidance/story/story_script.h"

namespace corvanth {

class AnimateSprite;

// Makes a cut-scene's actors, knows them by their ids, and removes them at its end.
class StoryCast {
 public:
  // What is remembered under an actor id.
  struct Notes {
    StoryActor actor_obj;
    std::optional<TilePos> old_pos;  // Before its last move forward.
    int res_id = 0;                  // Of a mount.
    Size box;                        // Of a subtitle, as is the alignment.
    std::string align;
  };

  StoryActor ActorOf(std::optional<int> actor_id) const;
  // Without an id, notes that nothing else will see.
  Notes& NotesOf(std::optional<int> actor_id);
  bool IsNewBorn(const SceneObj& object) const;

  void ActBorn(const StoryCue& cue, const StoryFields& action);
  void CloneMainRole(const StoryCue& cue);
  void PlayEffect(int effect_id, TilePos tile);
  void Clear();

  // It belongs to the caller.
  static StoryActor ActBornCurtain(const StoryFields& action);
  static void SetMountStateAction(AnimateSprite& mount, int res_id, std::string_view state,
                                  int dir);

 private:
  void Enlist(std::optional<int> actor_id, const StoryActor& actor);

  std::map<int, Notes> actor_cache_list_;
  Notes unnamed_;
  std::vector<StoryActor> new_born_list_;
};

}  // namespace corvanth
