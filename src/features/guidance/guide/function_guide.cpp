#include "features/guidance/guide/function_guide.h"

#include "world/actors/actor_services.h"

namespace corvanth {

FunctionGuide::FunctionGuide() {
  scope_ += ActorServices::Instance().is_new_player.Provide([this] { return is_new_player_; });
}

}  // namespace corvanth
