// The cross one-against-many contest's two scenes, for the console until the contest's lobby
// comes: "onevsn:wait" sets the player down in the waiting scene, "onevsn:fight" in the fighting
// scene, where the result comes when the practice fight is over. The result's "next" starts the
// next round there. The rounds each player fights are won and lost in turn, the first one won.

#include <map>

#include "practice/features/world/world.h"
#include "protocol/fuben.h"
#include "protocol/kuafu_1vn.h"

namespace corvanth::practice {
namespace {

constexpr int kWaitingScene = 7020;
constexpr int kFightingScene = 7021;
constexpr int kPlayerMark = 1;
// The fight's wait and a short practice fight.
constexpr double kResultSeconds = 8 + 12;
constexpr int kWon = 0;
constexpr int kLost = 1;

}  // namespace

class KFOneVsNSport : public Feature {
 public:
  explicit KFOneVsNSport(Server& server) : Feature(server) {
    OnGm("onevsn", [this](Player& player, const GmArguments& words) {
      if (words.Word(0) == "wait") return Enter(player, kWaitingScene);
      if (words.Word(0) == "fight") return Enter(player, kFightingScene);
      player.Refuse("onevsn takes wait or fight.");
    });
    scope_ += Use<World>().arrived.Connect([this](Player& player) {
      const int scene = World::PlaceOf(player).SceneId();
      if (scene != kWaitingScene && scene != kFightingScene) return;
      player.Send(SCRoleSceneExtraInfo{.scene_special_param = kPlayerMark});
      if (scene == kFightingScene) StartRound(player);
    });
    On<CSFBReqNextLevel>([this](Player& player) { NextRound(player); });
  }

  void OnLeave(Player& player) override {
    results_.erase(&player);
    rounds_.erase(&player);
  }

  void OnTick(double) override {
    for (auto it = results_.begin(); it != results_.end();) {
      if (it->second > server_.Now()) {
        ++it;
        continue;
      }
      const int result = rounds_[it->first] % 2 == 1 ? kWon : kLost;
      it->first->Send(SCCross1vNFightingResultToRole{.result = result});
      it = results_.erase(it);
    }
  }

 private:
  void Enter(Player& player, int scene) { Use<World>().Teleport(player, scene); }

  // Only a fighter whose round is over goes on; one still fighting keeps the result it awaits.
  void NextRound(Player& player) {
    if (World::PlaceOf(player).SceneId() != kFightingScene) {
      return player.Refuse("There is no next round here.");
    }
    if (results_.contains(&player)) return player.Refuse("This round is still being fought.");
    StartRound(player);
  }

  void StartRound(Player& player) {
    results_[&player] = server_.Now() + kResultSeconds;
    ++rounds_[&player];
  }

  std::map<Player*, double> results_;  // When each fighting player's result comes.
  std::map<Player*, int> rounds_;      // The rounds each player has begun.
};

REGISTER_FEATURE(KFOneVsNSport);

}  // namespace corvanth::practice
