#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvanth {

class StoryCast;
class StoryFields;
struct StoryActor;

// Clears the world for a cut-scene, and afterwards puts back all that the cut-scene changed.
class StoryStage {
 public:
  explicit StoryStage(const StoryCast& cast) : cast_(cast) {}

  // The main role stops, and forgets its target and whatever it was about to do.
  static void StopMainRole();

  void Take();
  void GiveBack();
  void SetOtherSceneObjsVisible(bool visible) const;

  void ChangeAppearance(const StoryActor& actor, const StoryFields& action);
  // Another scene's map in place of this one's.
  void CreateScene(int scene_id);
  void PlaySound(const std::string& path);

 private:
  void ChangeLook(int& look, std::optional<int> value, bool is_main_role);

  bool is_on_mount_start_ = false;
  bool has_backdrop_ = false;
  std::vector<std::string> audio_path_list_;
  // A field of the main role's record, which outlives every scene.
  struct BorrowedLook {
    int* field = nullptr;
    int own = 0;
    int shown = 0;
  };
  std::vector<BorrowedLook> borrowed_looks_;
  const StoryCast& cast_;
};

}  // namespace corvanth
