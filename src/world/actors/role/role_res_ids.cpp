/*
 * Turns a role's record into animation ids for its body, gear and mount, taking the first positive
 * id where several fields could supply one.
 */
#include "world/actors/role/role_res_ids.h"

#include "base/maths.h"
#include "protocol/role_vo.h"

namespace corvanth {
namespace {

constexpr int kProfessions = 4;

// Bodies and weapons are numbered by look and profession.
int Numbered(int look, int prof) { return ClampToInt(int64_t{10} * look + prof); }

int FirstChosen(std::initializer_list<int> ids) {
  const int* id = FindIf(ids, [](int candidate) { return candidate > 0; });
  return id ? *id : 0;
}

}  // namespace

RoleResIds ResIdsOf(const RoleVo& vo) {
  const RoleAppearance& worn = vo.appearance;
  // The last digit counts, held within 1 to 4: 13 gives 3, 10 gives 1 and 27 gives 4.
  const int prof = std::clamp(vo.prof % 10, 1, kProfessions);
  const bool is_passenger = vo.multi_mount_res_id > 0 && vo.multi_mount_is_owner == 0;
  const int mount =
      FirstChosen({vo.multi_mount_res_id, vo.mount_appeid, vo.fight_mount_used_image_id});
  // Look 12 with profession 3 becomes 123. With no look chosen the number is the profession alone,
  // so body and weapon are never 0.
  return {.base_prof = prof,
          .body = Numbered(FirstChosen({worn.fashion_body}), prof),
          .weapon = Numbered(FirstChosen({worn.fashion_wuqi, vo.shenwu_appeid}), prof),
          .wing = FirstChosen({vo.wing_appeid, worn.wing_special_imageid, worn.wing_jinhua_grade}),
          .mount = is_passenger ? 0 : mount,
          .halo = FirstChosen({worn.fashion_guanghuan}),
          .fabao = FirstChosen({vo.fabao_appeid})};
}

}  // namespace corvanth
