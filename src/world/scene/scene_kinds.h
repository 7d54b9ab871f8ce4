#pragma once

#include <functional>
#include <vector>

#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

// Kinds of scene that rules ask about beside the scene's type. Each is a set of scene ids.
enum class SceneKind {
  kTreasureRealm,  // The treasure-hunt boss grounds.
  kBossHome,
  kWorldBoss,  // A world boss lives there.
  kVipBoss,
  kBossCave,
  kMentorBoss,  // Bosses for a master and an apprentice.
};

// Which scenes are of which kind. A feature files the scenes that its tables name, from its
// controller's constructor; the HUD and the scene logics ask. A kind that nobody has filed holds
// no scene, except those whose ids the rules fix, which are filed here. The scene owns it.
//   scope_ += SceneKinds::File(SceneKind::kWorldBoss, [this](int id) { return data_.Has(id); });
class SceneKinds : public Singleton<SceneKinds> {
 public:
  // Asked each time, so that the ids may come from a table that is loaded later.
  using Holds = std::function<bool(int scene_id)>;

  SceneKinds();

  static Token File(SceneKind kind, Holds holds, Origin origin = Origin::current());
  static Token File(SceneKind kind, std::vector<int> scene_ids, Origin origin = Origin::current());
  // False while there is no registry.
  static bool Is(SceneKind kind, int scene_id);

 private:
  struct Filing {
    SceneKind kind;
    Holds holds;
  };

  SeamList<Filing> filings_{"filings"};
  Scope fixed_;
};

}  // namespace corvanth
