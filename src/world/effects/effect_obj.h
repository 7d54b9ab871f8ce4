#pragma once

#include <optional>

#include "world/actors/scene_obj.h"
#include "world/effects/caster_resizer.h"
#include "world/effects/effect_units.h"
#include "world/effects/effect_vo.h"

namespace corvanth {

// The picture of a cast or a hit. It places itself as its type says, flies or follows if the type
// does, and deletes itself when it is over.
class EffectObj : public SceneObj {
 public:
  struct Variant {
    int effect_id = 0;
    bool is_flip_x = false;

    bool operator==(const Variant&) const = default;
  };

  explicit EffectObj(std::shared_ptr<EffectObjVo> vo);

  // A few effects have a row for each way that their caster can face.
  static Variant GetEffectObjId(int effect_id, int dir_number);

  EffectObjVo& GetVo() const { return static_cast<EffectObjVo&>(SceneObj::GetVo()); }
  void Update(double now, double elapsed) override;
  bool CanClick() const override { return false; }

 protected:
  void LoadInfoFromVo() override;
  void OnMainAnimateStop() override;

 private:
  struct Flight {
    Handle<SceneObj> target;
    Vec2 direction{1, 0};
    double distance_left = 0;
    double last_aim_time = 0;
    bool has_passed_target = false;
  };

  bool FindRows();
  void Place(EffectUnits::Setup& setup);
  void PlaceAtPet(SceneObj* caster);
  void PlaceTreasureHop();
  Vec2 CalcIntervalParam();
  // `art_heading` is where the unturned art points, in degrees from the x axis.
  void TurnTowards(Vec2 way, float art_heading = 0);

  void StartFlight();
  void Aim();
  // False when the flight is over.
  bool Fly(double now, double elapsed);
  void End();

  Table<EffectConfigTable> table_;
  const EffectRow* row_ = nullptr;
  const EffectShowRule* rule_ = nullptr;
  std::optional<EffectUnits> units_;  // Absent when it has nothing to show.
  std::optional<Flight> flight_;
  std::optional<CasterResizer> resizer_;
  Handle<SceneObj> followed_;
  double delay_end_time_ = 0;
};

}  // namespace corvanth
