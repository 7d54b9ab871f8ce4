/*
 * Turns names and ids into resource paths through constants that each hold a pattern with places
 * to fill. Interface images come first, then the sheets of animated figures, maps and sounds.
 * Animated figures come in pairs, one pattern for the sheet file and one for the prefix of its
 * frames, and both must be given the same id, action and direction to match.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/resources/res_path.h"

// The paths of the older resource package. New code uses ResPath.
namespace corvanth::GamePath {

// From here to GetSuperVip the place takes a file name without its extension: "bg" gives
// "ui/common/bg.png". Only the folder differs from line to line.
inline constexpr PathPattern GetCommon{"ui/common/%s.png"};
inline constexpr PathPattern GetRole{"ui/role/%s.png"};
inline constexpr PathPattern GetMount{"ui/mount/%s.png"};
inline constexpr PathPattern GetKf1V1{"ui/kf_1v1/%s.png"};
inline constexpr PathPattern GetKf3V3{"ui/kf_3v3/%s.png"};
inline constexpr PathPattern GetWing{"ui/wing/%s.png"};
inline constexpr PathPattern GetRoleHead{"ui/head/%s.png"};
// Reads the same folder as GetMainui, so both give the same path for the same name.
inline constexpr PathPattern GetChooseBtn{"ui/mainui/%s.png"};
inline constexpr PathPattern GetMainui{"ui/mainui/%s.png"};
inline constexpr PathPattern GetField1v1{"ui/field1v1/%s.png"};
inline constexpr PathPattern GetSkillIcon{"ui/skill/%s.png"};
inline constexpr PathPattern GetChat{"ui/chat/%s.png"};
inline constexpr PathPattern GetGuild{"ui/guild/%s.png"};
inline constexpr PathPattern GetGuildBattlePath{"ui/guildbattle/%s.png"};
inline constexpr PathPattern GetEquipment{"ui/equipment/%s.png"};
inline constexpr PathPattern GetLogin{"ui/login/%s.png"};
inline constexpr PathPattern GetRoleCreate{"ui/role_create/%s.png"};
inline constexpr PathPattern GetMap{"ui/map/%s.png"};
inline constexpr PathPattern GetSociety{"ui/society/%s.png"};
inline constexpr PathPattern GetManyTower{"ui/manytower/%s.png"};
inline constexpr PathPattern GetWelfare{"ui/welfare/%s.png"};
inline constexpr PathPattern GetDailyResPath{"ui/daily/%s.png"};
inline constexpr PathPattern GetGuide{"ui/guide/%s.png"};
inline constexpr PathPattern GetVipResPath{"ui/vip/%s.png"};
inline constexpr PathPattern GetActivityResPath{"ui/activity/%s.png"};
inline constexpr PathPattern GetActrollerResPath{"ui/actroller/%s.png"};
inline constexpr PathPattern GetMarryResPath{"ui/marry/%s.png"};
inline constexpr PathPattern GetFirstRecharge{"ui/firstrecharge/%s.png"};
inline constexpr PathPattern GetTheluckyrollerPath{"ui/theluckyroller/%s.png"};
inline constexpr PathPattern GetFightResPath{"ui/fight/%s.png"};
inline constexpr PathPattern GetRankResPath{"ui/rank/%s.png"};
inline constexpr PathPattern GetOpenServerActivity{"ui/openserver/%s.png"};
inline constexpr PathPattern GetRechargePath{"ui/recharge/%s.png"};
inline constexpr PathPattern GetBit32{"ui/bit32/%s.png"};
inline constexpr PathPattern GetBit8{"ui/bit8/%s.png"};
inline constexpr PathPattern GetWord{"ui/word/%s.png"};
inline constexpr PathPattern GetScene{"ui/scene/%s.png"};
inline constexpr PathPattern GetTitle{"ui/title/%s.png"};
inline constexpr PathPattern GetSuperGift{"ui/supergift/%s.png"};
inline constexpr PathPattern GetCarnival{"ui/carnival/%s.png"};
inline constexpr PathPattern GetCardZu{"ui/cardzu/%s.png"};
inline constexpr PathPattern GetSuperVip{"ui/supervip/%s.png"};

// Takes a number instead of a name: 1001 gives "ui/item/1001.png".
inline constexpr PathPattern GetItem{"ui/item/%d.png"};
inline constexpr PathPattern GetNpcPic{"ui/npc/%d.png"};
// Pads to two digits: 7 gives "ui/face/07.png", while 123 keeps all three.
inline constexpr PathPattern GetFace{"ui/face/%02d.png"};
// Shares its folder with GetSkillIcon; the prefix keeps the two apart. 12 gives
// "ui/skill/skill_word_12.png".
inline constexpr PathPattern GetSkillWordIcon{"ui/skill/skill_word_%d.png"};
inline constexpr PathPattern GetManyTowerSkillPath{"ui/manytower/skill_%d.png"};
// Takes text, unlike the numbered patterns above: "2" gives "ui/mainui/camp_2.png", in the folder
// of GetMainui.
inline constexpr PathPattern GetCampIcon{"ui/mainui/camp_%s.png"};
// The name goes before the fixed ending: "vip" gives "ui/chat/vip_mark.png".
inline constexpr PathPattern GetChatMark{"ui/chat/%s_mark.png"};
// This and GetPainting hold a bare folder with no place to fill, and differ in their root: one
// lies under "ui", the other does not.
inline constexpr PaintingFolder GetBigPainting{"ui/painting"};
inline constexpr PaintingFolder GetPainting{"painting"};

std::string DefTexture();
std::string GetSwordSoulPiece(FormatArg first, FormatArg second);
std::string GetStoneRes(FormatArg first, FormatArg second);
// Column comes before row. All three arguments are plain ints, so a swapped pair compiles without
// complaint.
std::string GetSceneMapPath(int scene_id, int column, int row);
std::string GetLogoPath();
std::string GetLoadingBgPath();

}  // namespace corvanth::GamePath

namespace corvanth::GameResPath {

using ResPath::AddHp, ResPath::SelectBlue, ResPath::SelectRed, ResPath::ScrollOff,
    ResPath::ScrollOn, ResPath::ScrollGray, ResPath::Load, ResPath::ClickScene, ResPath::ClickBlock,
    ResPath::UpLevelText, ResPath::UpLevelHalo, ResPath::DefaultWing, ResPath::DefaultMount,
    ResPath::DefaultMonster, ResPath::DefaultBoss, ResPath::PlistToPngPath;

// Says whether a resource is in the package; takes the path without its extension. Every one is,
// since the skin draws what the package lacks, so the builders below always keep the asked id.
bool IsResExist(std::string_view path_without_extension);

// A sheet or frame-name builder that falls back to a stand-in figure when the sheet of the asked
// id is missing. `sheet` is the sheet that decides; `pattern` is what is built.
struct FallbackActionPattern {
  // Both views only point at their text, which must outlive the pattern; the constants below use
  // string literals.
  std::string_view pattern;
  std::string_view sheet;
  int (*fallback)(int res_id);

  // With `exact` the asked id is used untested.
  std::string operator()(int res_id, std::string_view action, int direction,
                         bool exact = false) const;
};

// These four share the signature that `fallback` needs, and are declared ahead of the constants
// that take their addresses.
int SameFigureOfTen(int res_id);
int StandInWing(int res_id);
int StandInMount(int res_id);
int StandInMonster(int res_id);

// The places are id, action and direction: 1001, "run" and 2 give "role/1001/run_2.plist". The
// path and the name pattern share this constant, so both judge by the same sheet.
inline constexpr std::string_view kRoleSheet{"role/%d/%s_%d.plist"};
inline constexpr std::string_view kWuqiSheet{"wuqi/%d/%s_%d.plist"};
inline constexpr std::string_view kChibangSheet{"chibang/%d/%s_%d.plist"};
// Has no place for a direction: one sheet per action serves them all.
inline constexpr std::string_view kMountSheet{"mount/%d/%s.plist"};
inline constexpr std::string_view kMonsterSheet{"monster/%d/%s_%d.plist"};

// Sheets and the prefixes of their frames.
inline constexpr FallbackActionPattern GetRoleAnimPath{kRoleSheet, kRoleSheet, SameFigureOfTen};
// A frame prefix is no file and cannot be tested itself, so it is decided by the sheet. That keeps
// it on the same id as GetRoleAnimPath; 1001, "run" and 2 give "role_1001_run_2".
inline constexpr FallbackActionPattern GetRoleAnimName{"role_%d_%s_%d", kRoleSheet,
                                                       SameFigureOfTen};
inline constexpr FallbackActionPattern GetWuqiAnimPath{kWuqiSheet, kWuqiSheet, SameFigureOfTen};
inline constexpr FallbackActionPattern GetWuqiAnimName{"wuqi_%d_%s_%d", kWuqiSheet,
                                                       SameFigureOfTen};
// These sheets lie in the role folder, not under "wuqi", and have no fallback: 5, "attack" and 1
// give "role/5/attack_eff_1.plist".
inline constexpr ActionPattern GetWuqiEffAnimPath{"role/%d/%s_eff_%d.plist"};
inline constexpr ActionPattern GetWuqiEffAnimName{"role_%d_%s_eff_%d"};
inline constexpr FallbackActionPattern GetChibangAnimPath{kChibangSheet, kChibangSheet,
                                                          StandInWing};
inline constexpr FallbackActionPattern GetChibangAnimName{"chibang_%d_%s_%d", kChibangSheet,
                                                          StandInWing};
inline constexpr FallbackActionPattern GetMountAnimPath{kMountSheet, kMountSheet, StandInMount};
// The direction counts only here: "mount_3_run_1" and "mount_3_run_2" both belong to the sheet
// "mount/3/run.plist".
inline constexpr FallbackActionPattern GetMountAnimName{"mount_%d_%s_%d", kMountSheet,
                                                        StandInMount};
// The "f" follows the action directly, so "run" for id 3 gives "mount/3/runf.plist", beside the
// sheet of GetMountAnimPath.
inline constexpr ActionPattern GetMountUpAnimPath{"mount/%d/%sf.plist"};
inline constexpr ActionPattern GetMountUpAnimName{"mount_%d_%sf_%d"};
inline constexpr ActionPattern GetTruckAnimPath{"truck/%d/%s.plist"};
inline constexpr ActionPattern GetTruckAnimName{"truck_%d_%s_%d"};
// The folder and the prefix are spelled "spirit", unlike the constant's name.
inline constexpr ActionPattern GetSpriteAnimPath{"spirit/%d/%s_%d.plist"};
inline constexpr ActionPattern GetSpriteAnimName{"spirit_%d_%s_%d"};
// Unlike mounts, each direction has its own sheet: 20, "run" and 1 give "monster/20/run_1.plist".
inline constexpr FallbackActionPattern GetMonsterAnimPath{kMonsterSheet, kMonsterSheet,
                                                          StandInMonster};
inline constexpr FallbackActionPattern GetMonsterAnimName{"monster_%d_%s_%d", kMonsterSheet,
                                                          StandInMonster};
inline constexpr ActionPattern GetNpcAnimPath{"npc/%d/%s.plist"};
inline constexpr ActionPattern GetNpcAnimName{"npc_%d_%s_%d"};
// From here on there is no action or direction, only an id: 12 gives "decoration/12.plist", with
// frames that start with "decoration_12".
inline constexpr PathPattern GetDecorationAnimPath{"decoration/%d.plist"};
inline constexpr PathPattern GetDecorationAnimName{"decoration_%d"};
inline constexpr PathPattern GetEffectAnimPath{"effect/%d.plist"};
inline constexpr PathPattern GetEffectAnimName{"effect_%d"};
inline constexpr PathPattern GetFishAnimPath{"fish/%d.plist"};
inline constexpr PathPattern GetFishAnimName{"fish_%d"};

inline constexpr PathPattern GetGameMapConfigPath{"config/map/%d.xml"};
// Here the id is the folder, not the file: 101 gives "scene/101/small.jpg".
inline constexpr PathPattern GetGameSmallMapPath{"scene/%d/small.jpg"};
// Gives a bare file name without a folder: 5 gives "gather_5.png".
inline constexpr PathPattern GetGather{"gather_%d.png"};
inline constexpr PathPattern GetParticleSystemPath{"ps/%d.plist"};
inline constexpr PathPattern GetAudioBgResPath{"audio/background/%d.mp3"};
inline constexpr PathPattern GetSkillAudioEffectResPath{"audio/skill_effect/%d.mp3"};
// This and the next pattern take a name, where the two audio patterns above take a number.
inline constexpr PathPattern GetMonsterAudioEffectResPath{"audio/monster/%s.mp3"};
inline constexpr PathPattern GetOtherAudioEffectResPath{"audio/other/%s.mp3"};

}  // namespace corvanth::GameResPath
