#pragma once

#include "features/guidance/story/story_camera.h"
#include "features/guidance/story/story_cast.h"
#include "features/guidance/story/story_stage.h"

namespace corvanth {

// Carries out what a cut-scene's actors do, other than speaking.
class StoryActions {
 public:
  // Ends the show that the action belongs to, if that still waits for it.
  using Report = StoryCamera::Report;

  void DoAct(const StoryCue& cue, const StoryFields& action, const Report& report);

  StoryCast cast;
  StoryStage stage{cast};
  StoryCamera camera;
  StoryFades fades;

 private:
  // A move or a teleport, forward or back to where the last one began.
  struct Trip {
    Vec2 target;                 // A tile; for what lies over the scene, a point of the screen.
    std::optional<double> pace;  // A speed for the camera and what walks; else seconds.
    bool is_back = false;

    TilePos Tile() const;
  };

  void ActAppear(const StoryActor& actor, const StoryFields& action, bool appears);
  std::optional<Trip> TripBack(const StoryCue& cue, std::optional<double> pace);
  void ActMove(const StoryCue& cue, const Trip& trip, const Report& report);
  void Slide(const StoryCue& cue, Node& node, const Trip& trip, const Report& report);
  void ActFly(const StoryCue& cue, const Trip& trip, const Report& report);
  void Remember(const StoryCue& cue, const Trip& trip, TilePos start);
  void ActChangeBlood(const StoryFields& action);

  int imitate_atk_key_ = 0;
};

}  // namespace corvanth
