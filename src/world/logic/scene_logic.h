#pragma once

#include <functional>
#include <memory>

#include "base/seam.h"
#include "base/singleton.h"
#include "world/logic/base_scene_logic.h"

namespace corvanth {

class CrossServerSeams;
class LogicSeams;

// Which class of logic serves which type of scene. A type for which no feature has registered one
// gets the base of its family, so that its scenes can be played and left all the same.
class SceneLogic : public Singleton<SceneLogic> {
 public:
  using Maker = std::function<std::unique_ptr<BaseSceneLogic>()>;

  SceneLogic();
  ~SceneLogic();

  // scope_ += SceneLogic::Register<TowerSceneLogic>(SceneType::Fb_Welkin);
  template <typename Logic>
  static Token Register(SceneType type) {
    return Instance().makers_.Register(type, [] { return std::make_unique<Logic>(); });
  }

  static std::unique_ptr<BaseSceneLogic> Create(SceneType type);

 private:
  Registry<SceneType, Maker> makers_{"makers"};
  std::unique_ptr<LogicSeams> seams_;
  std::unique_ptr<CrossServerSeams> cross_server_seams_;
};

}  // namespace corvanth
