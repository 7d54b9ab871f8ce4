#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/handle.h"

namespace corvanth {

class Character;
class Node;
class SceneObj;

// What acts under an actor id: a scene object, a plain node, or nothing.
struct StoryActor {
  Handle<SceneObj> object = {};
  Handle<Node> node = {};

  explicit operator bool() const { return object || node; }
  bool Is(const StoryActor& other) const {
    return object.Get() == other.object.Get() && node.Get() == other.node.Get();
  }
  // Null for anything else.
  Character* AsCharacter() const;
  TilePos Tile() const;
  void SetVisible(bool visible) const;
  void SetOpacity(int opacity) const;
  // Takes it out of the scene or off the screen.
  void Remove() const;
};

// Fades actors in and out. A new fade of an actor replaces its running one.
class StoryFades {
 public:
  void FadeIn(const StoryActor& actor, std::optional<double> seconds);
  void FadeOut(const StoryActor& actor, std::optional<double> seconds);
  void RemoveFromFadeInOut(const StoryActor& actor);
  void UpdateFadeInOut(double elapsed);
  void Clear() { fades_.clear(); }

 private:
  struct Fade {
    StoryActor actor;
    bool appears = false;
    double seconds = 0;
    double passed = 0;
  };

  void Start(const Fade& fade);

  std::vector<Fade> fades_;
};

}  // namespace corvanth
