#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/scene_type.h"

namespace corvanth {

// What a type of scene shows and allows. A `pb_` column hides or forbids its thing when not 0.
struct FbSceneCfg {
  SceneType scene_type = SceneType::Common;
  std::string name;
  std::string fb_desc;      // How to play.
  std::string show_fbicon;  // The HUD's dungeon buttons, joined by "#".
  int is_auto_guaji = 0;    // Automatic battle starts on entry.
  int is_huangdong = 0;     // The scene sways.
  int is_jump = 0;
  int cant_change_mode = 0;
  int fight_cant_exit = 0;
  int be_killed_rumor = 0;  // A guild leader's death is announced.
  int is_pb_act_btn = 0;
  int is_pb_little_map = 0;
  int is_small_tips = 0;
  int pb_nearby = 0;
  int pb_chenhao = 0;  // Followers' titles.
  int pb_mount = 0;
  int pb_footprint = 0;
  int pb_jingling = 0;  // Pets, generals, soul boys and spirits.
  int pb_shouhu = 0;    // Imps.
  int pb_wing = 0;      // A soul boy's wings,
  int Pb_lingqi = 0;    // and its mount.
  int pb_smallpet = 0;
  int pb_efficiency = 0;
  int pb_fazhen = 0;
  int pb_flying = 0;
  int pb_guanghuan = 0;
  int pb_hidebtn = 0;
  int pb_lingtong = 0;
  int pb_pkbtn = 0;
  int pb_xianjian = 0;
  int pb_zudui = 0;
  int is_guaji_nuqi = 1;  // Automatic battle may use the rage skill.
  FIELDS(scene_type, name, fb_desc, show_fbicon, is_auto_guaji, is_huangdong, is_jump,
         cant_change_mode, fight_cant_exit, be_killed_rumor, is_pb_act_btn, is_pb_little_map,
         is_small_tips, pb_nearby, pb_chenhao, pb_mount, pb_footprint, pb_jingling, pb_shouhu,
         pb_wing, Pb_lingqi, pb_smallpet, pb_efficiency, pb_fazhen, pb_flying, pb_guanghuan,
         pb_hidebtn, pb_lingtong, pb_pkbtn, pb_xianjian, pb_zudui, is_guaji_nuqi)
};

struct ScenePkRow {
  int scene_id = 0;
  int is_fight = 1;
  std::string scene_desc;
  FIELDS(scene_id, is_fight, scene_desc)
};

struct FbSceneConfigTable {
  static constexpr TableName kTable{"fb_scene_config_auto"};
  std::map<SceneType, FbSceneCfg> fb_scene_cfg_list;
  std::vector<ScenePkRow> scene_pk;
  FIELDS(fb_scene_cfg_list, scene_pk)

  // A type without a row of its own gets the common scene's.
  const FbSceneCfg& RowFor(SceneType type) const;
  bool IsSafeScene(int scene_id) const;
};

}  // namespace corvanth
