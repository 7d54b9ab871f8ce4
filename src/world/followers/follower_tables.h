#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "framework/tables/table.h"

namespace corvanth {

struct FollowerFigureRow {
  int res_id = 1;
  float scale = 1;
  std::string name;
  int color = 0;  // Of PET_COLOR3B.
  FIELDS(res_id, scale, name, color)
};

struct SmallPetRow {
  int res_id = 1;
  float scale = 1;
  std::string name;
  int quality_type = -1;  // From 0, one below its colour in PET_COLOR3B; -1 for none.
  FIELDS(res_id, scale, name, quality_type)
};

// The looks of one kind of follower. The last three sheets give effect ids.
struct FollowerLooks {
  std::map<int, FollowerFigureRow> figures;
  std::map<int, FollowerFigureRow> phantom_image;  // Special images, worn in place of the figure.
  std::map<int, int> halos;
  std::map<int, int> clouds;
  std::map<int, int> formations;

  // 0 for none.
  static int EffectIn(const std::map<int, int>& sheet, int key) {
    const auto found = sheet.find(key);
    return found == sheet.end() ? 0 : found->second;
  }
};

struct PetAptitudeRow {
  int from_level = 0;
  int color = 0;
  FIELDS(from_level, color)
};

struct PetTable : FollowerLooks {
  static constexpr TableName kTable{"pet_auto"};
  std::vector<PetAptitudeRow> aptitudes;  // Rising.
  FIELDS(figures, phantom_image, halos, clouds, formations, aptitudes)
};

struct SmallPetTable {
  static constexpr TableName kTable{"smallpet_auto"};
  std::map<int, SmallPetRow> figures;
  FIELDS(figures)
};

struct JingLingTable : FollowerLooks {
  static constexpr TableName kTable{"jingling_auto"};
  FIELDS(figures, phantom_image, halos, clouds)
};

struct ShenJiangTable : FollowerLooks {
  static constexpr TableName kTable{"shenjiang_auto"};
  FIELDS(figures, phantom_image, halos, clouds)
};

// Where a soul boy's wings sit, for each direction number.
struct WingAdjustRow {
  std::vector<Vec2> Stand;
  std::vector<Vec2> Walk;
  std::vector<Vec2> Ride;
  std::vector<Vec2> RideW;
  FIELDS(Stand, Walk, Ride, RideW)
};

// How far they lean while it moves sideways, in degrees.
struct WingRotateRow {
  float Walk = 0;
  float Ride = 0;
  FIELDS(Walk, Ride)
};

// True where a bow is drawn in front of its bearer, by direction number; a direction without a
// value puts it behind.
using WeaponSides = std::map<int, bool>;

// The wings by wing image, row 0 serving those that have none; and the bow's side, by the base
// profession and the action being played. An action that a profession does not list is drawn with
// the bow in front.
struct SoulBoyWingTable {
  static constexpr TableName kTable{"soul_boy_wing_auto"};
  std::map<int, WingAdjustRow> WingAdjust;
  std::map<int, WingRotateRow> WingRotate;
  std::map<int, std::map<std::string, WeaponSides, std::less<>>> RoleWuqiLayer;
  FIELDS(WingAdjust, WingRotate, RoleWuqiLayer)
};

}  // namespace corvanth
