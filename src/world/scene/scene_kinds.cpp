/*
 * Keeps a list of filings, each a kind with a test on scene ids, and answers a question by looking
 * for one filing that passes both. Several filings of one kind therefore add up.
 */
#include "world/scene/scene_kinds.h"

#include <algorithm>

namespace corvanth {
namespace {

struct FixedIds {
  SceneKind kind;
  int first = 0;
  int last = 0;
};

constexpr FixedIds kFixedIds[] = {
    {SceneKind::kTreasureRealm, 9000, 9009},
    {SceneKind::kBossHome, 300, 309},
};

}  // namespace

SceneKinds::SceneKinds() {
  for (const FixedIds& ids : kFixedIds) {
    // The range is captured by copy and includes both ends: 300 and 309 are boss homes, 310 is
    // not.
    fixed_ += filings_.Add({ids.kind, [ids](int id) { return id >= ids.first && id <= ids.last; }});
  }
}

Token SceneKinds::File(SceneKind kind, Holds holds, Origin origin) {
  return Instance().filings_.Add({kind, std::move(holds)}, origin);
}

Token SceneKinds::File(SceneKind kind, std::vector<int> scene_ids, Origin origin) {
  return File(
      kind,
      [ids = std::move(scene_ids)](int id) { return std::ranges::find(ids, id) != ids.end(); },
      origin);
}

bool SceneKinds::Is(SceneKind kind, int scene_id) {
  const SceneKinds* kinds = TryInstance();
  return kinds && kinds->filings_.FindIf([&](const Filing& filing) {
    return filing.kind == kind && filing.holds(scene_id);
  });
}

}  // namespace corvanth
