/*
 * Draws the windows that a cut-scene lays over the screen: a skippable base, and a dialog that
 * adds a speaker and a line of text. The setters store what is wanted and call Flush, and OnFlush
 * draws from the stored values. Each override in the dialog calls the base version first, which
 * keeps the skip button wired and its visibility up to date.
 */
#include "features/guidance/story/story_view.h"

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/hud/hud_geometry.h"
#include "framework/global_config.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "protocol/game_enum.h"
#include "ui/text/rich_text.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr int kLastPainting =
    4;  // Heads up to this one are the professions' full-length paintings.
constexpr float kPaintingDrop = 220;
constexpr float kNpcPaintingScale = 1.1F;
constexpr float kNpcPictureScale = 1.2F;
constexpr int kAuditHead = 130;

}  // namespace

SkippableView::SkippableView(std::string record, std::vector<std::string> atlases)
    : ScreenView("guide_ui_cfg", std::move(record),
                 {.texture_path_list = std::move(atlases), .zodaer = COMMON_CONSTS::ZORDER_GUIDE}) {
}

void SkippableView::SetSkipBtnVisible(bool visible) {
  is_visible_ = visible;
  Flush();
}

void SkippableView::LoadCallBack(int, int) {
  OnClick("btn_skip", [this] { SkipHandler(); });
  PlaceSkipButton();
}

void SkippableView::ResizeCallBack() {
  // The base goes first, because the button's frame is worked out from the root node's size.
  ScreenView::ResizeCallBack();
  PlaceSkipButton();
}

void SkippableView::OnFlush(const FlushRequests&, int) { Show("btn_skip", is_visible_); }

void SkippableView::SkipHandler() {
  Close();
  // The callback is optional; without one, skipping just closes the window.
  if (skip_call_back_) skip_call_back_();
}

// Where the HUD keeps room for it, clear of the mini-map. The story's layer and its dialog put
// their buttons on the same spot, so that the player sees one.
void SkippableView::PlaceSkipButton() const {
  GetNode("btn_skip").SetFrame(HudGeometry::SkipButton(GetRootNode()->ContentSize()));
}

void StoryDialogView::LoadCallBack(int index, int loaded_times) {
  SkippableView::LoadCallBack(index, loaded_times);
  OnClick("btn_continue", [this] { ClickHandler(); });
  // Loading brings a text box that has not been given the line yet. Without this reset, a repeat
  // of the last line would count as shown and never be written.
  shown_content_.reset();
}

void StoryDialogView::DoDialog(int actor_id, std::string content) {
  actor_id_ = actor_id;
  content_ = std::move(content);
  Flush();
}

void StoryDialogView::OnFlush(const FlushRequests& requests, int index) {
  SkippableView::OnFlush(requests, index);
  // The speaker is redrawn on every flush, outside the check on the text, since two speakers may
  // say the same words.
  ShowSpeaker();
  // A line is turned into markup once, however often the window redraws it.
  if (shown_content_ == content_) return;
  // An unset shown_content_ equals no string, so the first flush after loading writes even an
  // empty line.
  Rich("rich_dialog_content").Set(content_);
  shown_content_ = content_;
}

void StoryDialogView::ShowSpeaker() {
  if (actor_id_ == 0) {
    Text("text_npc_name").Set(RoleData::Vo().name);
    return ShowPainting(RoleData::BaseProf(), 1);
  }
  const NpcRow* npc = TaskData::Instance().GetNPCConfig(actor_id_);
  if (!npc) return;
  Text("text_npc_name").Set(npc->show_name);
  if (npc->headid <= kLastPainting) return ShowPainting(npc->headid, kNpcPaintingScale);
  // Heads up to kLastPainting have returned by now, so the replacement touches just those female
  // NPCs who would show an ordinary picture.
  const bool is_replaced = IS_AUDIT_VERSION() && npc->sex == GameEnum::FEMALE;
  ShowPortrait(ResPath::GetNpcPic(is_replaced ? kAuditHead : npc->headid), kNpcPictureScale, 0);
}

void StoryDialogView::ShowPainting(int number, float scale) {
  ShowPortrait(ResPath::GetPainting(number), scale, kPaintingDrop);
}

void StoryDialogView::ShowPortrait(const std::string& path, float scale, float drop) {
  Sprite& portrait = Image("img_npc");
  portrait.SetFit(Sprite::Fit::kNatural);
  portrait.SetPicture(path);
  portrait.SetAnchor({0.5, 0});
  portrait.SetScale(scale);
  // With the anchor at the bottom centre, a drop of 220 sinks a painting's lower edge that far
  // below its parent's, while an NPC picture, with a drop of 0, stands on it.
  portrait.SetPosition({portrait.Parent()->ContentSize().width / 2, -drop});
}

}  // namespace corvanth
