#pragma once

#include <map>
#include <string>

#include "framework/tables/table.h"
#include "protocol/scene_type.h"

namespace corvanth {

// Music ids, for ResPath::GetAudioBgResPath.
namespace AudioBg {
inline constexpr int Default = 1000;
inline constexpr int LoginView = 1005;
inline constexpr int OpeningAnimation = 1006;

// The scene's own music, else that of its type, else the default.
int ForScene(int scene_id, SceneType scene_type);
}  // namespace AudioBg

// The least seconds between two plays of one sound.
namespace AudioInterval {
inline constexpr double Common = 0.1;
inline constexpr double Ui = 60;
inline constexpr double MonsterBeHit = 2;
inline constexpr double RoleBeHit = 2;
inline constexpr double Npc = 120;
inline constexpr double OpenCloseUi = 43200;
}  // namespace AudioInterval

// Seconds from an action to its sound.
namespace AudioDelay {
inline constexpr double RoleAtk = 0.06;
inline constexpr double RoleShout = 0.3;
}  // namespace AudioDelay

// How often a sound plays at all.
namespace AudioPercent {
inline constexpr int MonsterBeHit = 50;
}  // namespace AudioPercent

// The sounds of fixed events: names for ResPath::GetOtherAudioEffectResPath.
struct AudioOtherRow {
  std::string AcceptTask;
  std::string Bizuo;
  std::string Boss;
  std::string ChooseRole;
  std::string CloseShop;
  std::string CompleteTask;
  std::string Equipment;
  std::string FemaleDead;
  std::string FemaleHit;
  std::string Fuben;
  std::string Fuwen;
  std::string Gathering;
  std::string Guild;
  std::string MAP;
  std::string Marry;
  std::string MateDead;
  std::string MateHit;
  std::string MountChong;
  std::string MountUp;
  std::string OpenCloseUi;
  std::string OpenShop;
  std::string Register;
  std::string Treasure;
  FIELDS(AcceptTask, Bizuo, Boss, ChooseRole, CloseShop, CompleteTask, Equipment, FemaleDead,
         FemaleHit, Fuben, Fuwen, Gathering, Guild, MAP, Marry, MateDead, MateHit, MountChong,
         MountUp, OpenCloseUi, OpenShop, Register, Treasure)
};

struct AudioSceneRow {
  int scene_id = 0;
  int audio_id = AudioBg::Default;
  FIELDS(scene_id, audio_id)
};

struct AudioTable {
  static constexpr TableName kTable{"audio_auto"};
  AudioOtherRow other;
  std::map<int, AudioSceneRow> scene;
  FIELDS(other, scene)
};

}  // namespace corvanth
