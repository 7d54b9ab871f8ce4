/*
 * Teaches the rich text parser the tags that chat adds or draws its own way: faces in two sizes,
 * position links and channel marks. AddChatTags ties them to the given scope, and each handler
 * turns a tag's fields into runs of text, pictures or nodes. A position is checked only when its
 * link is used.
 */
#include "base/text.h"
#include "features/social/chat/chat_face.h"
#include "features/social/chat/chat_markup.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/scene_config.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/text/rich_tags.h"
#include "ui/widgets/theme.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr float kSpecialFaceToFontSize = 3;
constexpr float kStripFaceToFontSize = 1.4F;

void ShowFace(RichTag& tag, float special_to_font_size) {
  const int number = tag.Int(0);
  if (!IsSpecialFace(number)) return tag.AddFace(number);
  RichRun& run = tag.AddNode({});
  // At font size 20 a special face is 60 wide in a chat line and 28 in the strip.
  const float side = run.style.size * special_to_font_size;
  // The node is made later, so the function holds copies of the number and size and needs nothing
  // from the tag.
  run.make_node = [number, side] { return std::make_unique<ChatFace>(number, side); };
}

// The sender chose the numbers, so only a tile of the open world, or of this scene, leads anywhere.
void GoToPoint(TilePos tile, int scene_id) {
  Scene& scene = Scene::Instance();
  const auto config = ConfigManager::GetSceneConfig<SceneConfig>(scene_id);
  if (!config || !scene.HasMainRole()) return;
  const bool is_open = scene_id == scene.GetSceneId() || config->scene_type == SceneType::Common;
  const TilePos extent = RenderUnit::WorldToLogicXY(config->width, config->height);
  // The extent itself is outside: on a map 100 tiles wide, x runs from 0 to 99.
  const bool is_on_map = tile.x >= 0 && tile.y >= 0 && tile.x < extent.x && tile.y < extent.y;
  if (!is_open || !is_on_map) return SysMsgCtrl::ErrorRemind(Lang("Chat", "NoWayThere"));
  scene.GetSceneLogic().FlyToPos(tile, scene_id);
}

void ShowPoint(RichTag& tag) {
  const TilePos tile{tag.Int(1), tag.Int(2)};
  const int scene_id = tag.Int(3);
  // "{point;Mill;12;34;103}" reads "Mill(12,34)" and leads to scene 103.
  tag.AddLink(Format("%s(%d,%d)", tag.Field(0), tile.x, tile.y), Theme::GetColor("link"),
              [tile, scene_id] { GoToPoint(tile, scene_id); });
}

}  // namespace

std::string WithSmallFaces(std::string_view markup) {
  // "{face;7}" becomes "{smallface;7}". IsPlayersTag does not list that name, so a player who
  // types it gets plain words.
  return ReplaceAll(markup, "{face;", "{smallface;");
}

void AddChatTags(Scope& scope) {
  RichTags& tags = RichTags::Instance();
  scope += tags.Override("face", [](RichTag& tag) { ShowFace(tag, kSpecialFaceToFontSize); });
  scope += tags.Register("smallface", [](RichTag& tag) { ShowFace(tag, kStripFaceToFontSize); });
  scope += tags.Override("point", ShowPoint);
  scope += tags.Register("channelmark", [](RichTag& tag) {
    tag.AddPicture(ResPath::GetChatMark(tag.Int(0)));
    tag.AddText(" ");
  });
}

}  // namespace corvanth
