#include "framework/resources/res_path.h"

#include "base/maths.h"
#include "framework/resources/legacy_paths.h"
#include "framework/tables/scene_list.h"

namespace corvanth {
namespace {

constexpr int kDefaultSceneResId = 101;
// Monster ids from here on are bosses, whose stand-in figure is a boss too.
constexpr int kFirstBossId = 1000;

std::string ChannelChoice(Seam<std::string()> ResPathSources::*seam, std::string_view fallback) {
  const ResPathSources* sources = ResPathSources::TryInstance();
  const std::string choice = sources ? (sources->*seam)() : std::string();
  return choice.empty() ? std::string(fallback) : choice;
}

// The swap was meant to replace the word after any character anywhere in the path, and to say how
// many it replaced. Only the extension is swapped, so the count is 1 or 0: a folder or a name
// holding the word (as in "res/xplist/") would have come out mangled ("res/.png/").
ResPath::SwappedPath SwapExtension(std::string_view path, std::string_view from,
                                   std::string_view to) {
  if (!path.ends_with(from)) return {std::string(path), 0};
  path.remove_suffix(from.size());
  return {std::string(path).append(to), 1};
}

}  // namespace

namespace ResPath {

std::string DefTexture() { return GetCommon("item_default_icon"); }

std::string GetMainuiRoot() { return "res/xui/mainui/"; }

std::string GetStoneRes(FormatArg first, FormatArg second) {
  return Format("res/xui/stone/24%s%s.png", first, second);
}

std::string GetLogoPath() {
  return ChannelChoice(&ResPathSources::logo_res_name, "res/xui/login/game_left_title.png");
}

std::string GetLoadingBgPath() {
  return ChannelChoice(&ResPathSources::loading_bg_name, "res/xui/login/loading_bg_qorvn.jpg");
}

int GetSceneResId(int scene_id) {
  const std::optional<SceneListRow> scene = Config_scenelist(scene_id);
  return scene ? scene->res_id.value_or(kDefaultSceneResId) : kDefaultSceneResId;
}

std::string GetSceneMapPath(int scene_id, int column, int row) {
  return Format("res/scene/%d/front/pic%d_%d.jpg", GetSceneResId(scene_id), column, row);
}

AnimPath GetDoorAnimPath() { return {"res/door/door.png", "door"}; }

// The sheet rule of the older package swaps every "?plist" in the whole path, any character before
// the letters included, which breaks a folder such as "plists/" and miscounts. Only the extension
// is swapped here; a sheet path (atk_1.plist) gives the same answer either way.
SwappedPath PlistToPngPath(std::string_view path) { return SwapExtension(path, ".plist", ".png"); }

SwappedPath PngToPlistPath(std::string_view path) { return SwapExtension(path, ".png", ".plist"); }

}  // namespace ResPath

namespace GamePath {

std::string DefTexture() { return GetCommon("item_default_icon"); }

std::string GetSwordSoulPiece(FormatArg first, FormatArg second) {
  return Format("ui/swordsoul/soul_%s_%s.png", first, second);
}

std::string GetStoneRes(FormatArg first, FormatArg second) {
  return Format("ui/stone/24%s%s.png", first, second);
}

std::string GetSceneMapPath(int scene_id, int column, int row) {
  return Format("scene/%d/front/pic%d_%d.jpg", ResPath::GetSceneResId(scene_id), column, row);
}

std::string GetLogoPath() {
  return GetBigPainting(ChannelChoice(&ResPathSources::logo_res_name, "big_logo_qorvn"));
}

std::string GetLoadingBgPath() {
  return Format("ui/login/%s.jpg",
                ChannelChoice(&ResPathSources::loading_bg_name, "loading_bg_qorvn"));
}

}  // namespace GamePath

namespace GameResPath {

bool IsResExist(std::string_view /*path_without_extension*/) { return true; }

std::string FallbackActionPattern::operator()(int res_id, std::string_view action, int direction,
                                              bool exact) const {
  int id = res_id;
  if (!exact) {
    const std::string asked = Format(sheet, res_id, action, direction);
    const std::string_view stem = std::string_view(asked).substr(0, asked.rfind('.'));
    if (!IsResExist(stem)) id = fallback(res_id);
  }
  return Format(pattern, id, action, direction);
}

int SameFigureOfTen(int res_id) { return FloorMod(res_id, 10); }
int StandInWing(int /*res_id*/) { return DefaultWing; }
int StandInMount(int /*res_id*/) { return DefaultMount; }
int StandInMonster(int res_id) { return res_id >= kFirstBossId ? DefaultBoss : DefaultMonster; }

}  // namespace GameResPath
}  // namespace corvanth
