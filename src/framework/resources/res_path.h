/*
 * Turns ids, names, actions and directions into paths of the resource package; an animation gets
 * its sheet together with a prefix. The constants hold only patterns, so calling one formats text
 * and looks nothing up. The scene functions first turn a scene id into a folder number through the
 * scene list, and the logo and loading picture first ask ResPathSources, falling back to a
 * built-in path. The swap functions lead from a sheet's .plist to its .png and back.
 */
#pragma once

#include <string>
#include <string_view>

#include "base/seam.h"
#include "base/singleton.h"
#include "framework/resources/path_builders.h"
#include "framework/resources/ui_folders.h"

// The one place that knows the layout of the resource package.
namespace corvanth::ResPath {

// Effect ids, for GetEffectAnimPath.
inline constexpr int AddHp = 2005;
// GetEffectAnimPath(3000) gives the sheet "res/effect/3000.png" and the prefix "effect_3000".
inline constexpr int SelectBlue = 3000;
inline constexpr int SelectRed = 3001;
inline constexpr int ScrollOff = 3002;   // Over an NPC with a task to accept.
inline constexpr int ScrollOn = 3003;    // Over an NPC whose task can be handed in.
inline constexpr int ScrollGray = 3016;  // Over an NPC whose task is under way.
inline constexpr int Load = 3004;
inline constexpr int ClickScene = 3005;
inline constexpr int ClickBlock = 3008;
inline constexpr int UpLevelText = 3019;
inline constexpr int UpLevelHalo = 3020;

inline constexpr int DefaultWing = 1;
// Shares 101 with DefaultMonster without a clash, as each kind has its own folder: res/mount/101
// and res/monster/101.
inline constexpr int DefaultMount = 101;
inline constexpr int DefaultMonster = 101;
inline constexpr int DefaultBoss = 1036;

// ---- Pictures ----

inline constexpr PathPattern GetItem{"res/xui/item/%d.png"};
inline constexpr PathPattern GetNpcPic{"res/xui/npc/%d.png"};
inline constexpr PathPattern GetSkillWordIcon{"res/xui/skill/skill_word_%d.png"};
// Pads to two digits: 5 gives "05.png" and 12 gives "12.png". GetFaceAnimPath reads another folder
// and does not pad.
inline constexpr PathPattern GetFace{"res/xui/face/%02d.png"};
inline constexpr PathPattern GetChatMark{"res/xui/chat/%s_mark.png"};
inline constexpr PathPattern GetGather{"res/xui/gather/gather_%s.png"};
// The pattern has no extension, so the argument must bring it: "bar.png" gives
// "res/xui/fight/bar.png".
inline constexpr PathPattern GetFightRoot{"res/xui/fight/%s"};
// The picture, found by name; GetParticleSystemPath gives the .plist in the same folder, found by
// number.
inline constexpr PathPattern GetParticleSystem{"res/ps/%s.png"};
// The builder adds the slash and the extension, so the folder ends without a slash. The extension
// is png unless the second argument is true.
inline constexpr PaintingFolder GetBigPainting{"res/xui/painting"};
inline constexpr PaintingFolder GetPainting{"res/painting"};

std::string DefTexture();
// Ends in a slash, so a file name can be appended as it is.
std::string GetMainuiRoot();
// The parts follow "24" with nothing between them: 1 and 2 give "2412.png", while 1 and 12 give
// the same path as 11 and 2.
std::string GetStoneRes(FormatArg first, FormatArg second);
// The publishing channel may replace these two.
std::string GetLogoPath();
// The channel's text is returned unchanged, with no folder or extension added. An empty answer
// counts as none and gives the default.
std::string GetLoadingBgPath();

// ---- Maps ----

inline constexpr PathPattern GetGameMapConfigPath{"config/map/%d.xml"};
// Takes the folder number, not the scene id: unlike GetSceneMapPath it does not consult the scene
// list, so pass it the result of GetSceneResId.
inline constexpr PathPattern GetGameSmallMapPath{"res/scene/%d/small.jpg"};
// The spelling "backgroup" is part of the path; changing it here alone would point to another
// file.
inline constexpr PathPattern GetGameMapBackgroupPath{"res/scene/%d/backgroup.jpg"};

// The folder of a scene's pictures; 101 for a scene that the scene list lacks.
int GetSceneResId(int scene_id);
// Looks up the folder itself, so it takes the plain scene id. For a scene whose folder is 101,
// column 2 and row 3 give "res/scene/101/front/pic2_3.jpg".
std::string GetSceneMapPath(int scene_id, int column, int row);

// ---- Animations: (resource id, action, direction) ----

inline constexpr ActionSheets GetRoleAnimPath{"res/role/%d/%s_%d.png", "role_%d_%s_%d"};
inline constexpr ActionSheets GetShowRoleAnimPath{"res/showrole/%d/%s_%d.png", "showrole_%d_%s_%d"};
inline constexpr ActionSheets GetWuqiAnimPath{"res/wuqi/%d/%s_%d.png", "wuqi_%d_%s_%d"};
// Lies in the role folder, so the id must be one that exists under res/role: 5, "atk", 1 give
// "res/role/5/atk_eff_1.png".
inline constexpr ActionSheets GetWuqiEffAnimPath{"res/role/%d/%s_eff_%d.png", "role_%d_%s_eff_%d"};
inline constexpr ActionSheets GetShowWuqiAnimPath{"res/showwuqi/%d/%s_%d.png", "showwuqi_%d_%s_%d"};
inline constexpr ActionSheets GetChibangAnimPath{"res/chibang/%d/%s_%d.png", "chibang_%d_%s_%d"};
inline constexpr ActionSheets GetShowChibangAnimPath{"res/showchibang/%d/%s_%d.png",
                                                     "showchibang_%d_%s_%d"};
// All directions share one sheet and only the prefix tells them apart: 101, "run", 2 give
// "res/mount/101/run.png" and "mount_101_run_2".
inline constexpr ActionSheets GetMountAnimPath{"res/mount/%d/%s.png", "mount_%d_%s_%d"};
// A second sheet beside the mount's own, marked by an "f" straight after the action: "run" gives
// "runf.png".
inline constexpr ActionSheets GetMountUpAnimPath{"res/mount/%d/%sf.png", "mount_%d_%sf_%d"};
inline constexpr ActionSheets GetLingQiAnimPath{"res/showlingqi/%d/%s_%d.png",
                                                "showlingqi_%d_%s_%d"};
inline constexpr ActionSheets GetFaBaoAnimPath{"res/fabao/%d/%s_%d.png", "fabao_%d_%s_%d"};
inline constexpr ActionSheets GetLingChongAnimPath{"res/lingtong/%d/%s_%d.png",
                                                   "lingtong_%d_%s_%d"};
inline constexpr ActionSheets GetShowLingChongAnimPath{"res/showlingtong/%d/%s_%d.png",
                                                       "showlingtong_%d_%s_%d"};
inline constexpr ActionSheets GetLingGongnimPath{"res/lingtongwuqi/%d/%s_%d.png",
                                                 "lingtongwuqi_%d_%s_%d"};
// This folder is not "show" plus lingtongwuqi, so the path cannot be derived from the one above.
inline constexpr ActionSheets GetShowLingGongnimPath{"res/showlinggong/%d/%s_%d.png",
                                                     "showlinggong_%d_%s_%d"};
inline constexpr ActionSheets GetLingYiAnimPath{"res/lingyi/%d/%s_%d.png", "lingyi_%d_%s_%d"};
inline constexpr ActionSheets GetShowLingYiAnimPath{"res/showlingyi/%d/%s_%d.png",
                                                    "showlingyi_%d_%s_%d"};
inline constexpr ActionSheets GetShenJiangAnimPath{"res/shenjiang/%d/%s_%d.png",
                                                   "shenjiang_%d_%s_%d"};
inline constexpr ActionSheets GetPetAnimPath{"res/pet/%d/%s_%d.png", "pet_%d_%s_%d"};
inline constexpr ActionSheets GetSamllPetAnimPath{"res/smallpet/%d/%s_%d.png", "smallpet_%d_%s_%d"};
inline constexpr ActionSheets GetJingLingAnimPath{"res/spirit/%d/%s_%d.png", "spirit_%d_%s_%d"};
inline constexpr ActionSheets GetShouHuAnimPath{"res/shouhu/%d/%s_%d.png", "shouhu_%d_%s_%d"};
inline constexpr ActionSheets GetTruckAnimPath{"res/truck/%d/%s.png", "truck_%d_%s_%d"};
inline constexpr ActionSheets GetMonsterAnimPath{"res/monster/%d/%s_%d.png", "monster_%d_%s_%d"};
inline constexpr ActionSheets GetNpcAnimPath{"res/npc/%d/%s.png", "npc_%d_%s_%d"};
inline constexpr ActionSheets GetGatherAnimPath{"res/gather/%d/%s_%d.png", "gather_%d_%s_%d"};
// A copy of the patterns, so both use the same folders and ids, and a change to
// GetLingChongAnimPath moves the babies too. It must stay below the constant it copies.
inline constexpr ActionSheets GetBabyAnimPath = GetLingChongAnimPath;
inline constexpr ActionSheets GetShowBabyAnimPath = GetShowLingChongAnimPath;

// ---- Animations: (id) ----

inline constexpr SingleSheets GetFishAnimPath{"res/fish/%d.png", "fish_%d"};
inline constexpr SingleSheets GetDecorationAnimPath{"res/decoration/%d.png", "decoration_%d"};
inline constexpr SingleSheets GetEffectAnimPath{"res/effect/%d.png", "effect_%d"};
inline constexpr SingleSheets GetFaceAnimPath{"res/face/%d.png", "face_%d"};
inline constexpr SingleSheets GetFaceTwoAnimPath{"res/facetwo/%d.png", "facetwo_%d"};

AnimPath GetDoorAnimPath();

// ---- Particles and sounds ----

inline constexpr PathPattern GetParticleSystemPath{"res/ps/%d.plist"};
inline constexpr PathPattern GetAudioBgResPath{"res/audio/background/%d.mp3"};
inline constexpr PathPattern GetSkillAudioEffectResPath{"res/audio/skill_effect/%d.mp3"};
inline constexpr PathPattern GetMonsterAudioEffectResPath{"res/audio/monster/%s.mp3"};
inline constexpr PathPattern GetNpcAudioEffectResPath{"res/audio/npc/%s.mp3"};
inline constexpr PathPattern GetOtherAudioEffectResPath{"res/audio/other/%s.mp3"};

// A path whose extension was swapped, and how many places changed: 1, or 0 for a path that did
// not end in the old extension and comes back as it was.
struct SwappedPath {
  std::string path;
  int replacements = 0;

  // Compares the count as well: "a.plist" swapped to "a.png" has 1, "a.png" passed through has 0,
  // and the two are unequal.
  bool operator==(const SwappedPath&) const = default;
};

// Looks only at the very end: "res/xplist/atk_1.plist" becomes "res/xplist/atk_1.png", while
// "atk_1.plist.bak" comes back unchanged.
SwappedPath PlistToPngPath(std::string_view path);
SwappedPath PngToPlistPath(std::string_view path);

}  // namespace corvanth::ResPath

namespace corvanth {

// What the builders ask of others. Without an answer they use their defaults.
class ResPathSources : public Singleton<ResPathSources> {
 public:
  // The active channel's GetLogoResName and GetLoadingbgName.
  Seam<std::string()> logo_res_name{"logo_res_name"};
  // Asked anew at each call and never cached, so a changed answer shows in the next path built.
  Seam<std::string()> loading_bg_name{"loading_bg_name"};
};

}  // namespace corvanth
