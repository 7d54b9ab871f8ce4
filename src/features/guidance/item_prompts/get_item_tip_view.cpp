#include "features/guidance/item_prompts/get_item_tip_view.h"

#include "base/maths.h"
#include "engine/actions/actions.h"
#include "features/guidance/item_prompts/prompt_card.h"
#include "player/items/item_data.h"
#include "ui/notices/screen_claims.h"
#include "ui/render_unit.h"
#include "ui/windows/popup_queue.h"

namespace corvanth {
namespace {

constexpr float kStartInset = 400;
constexpr double kSlideSeconds = 0.7;
constexpr double kFadeSeconds = 1.4;
// Kept from a dungeon's count-down, which the notice steps under.
constexpr float kClearOfCountDown = 8;

ViewSettings TipSettings() {
  ViewSettings settings = PromptCard::Settings("layout_get_item", {0.5, 0.85});
  settings.can_penetrate = true;
  // Each redraw shows the next notice, so none must come unasked.
  settings.flush_on_show = false;
  return settings;
}

}  // namespace

GetItemTipView::GetItemTipView() : XuiBaseView(TipSettings()) {
  PopupQueue::Enlist(*this, std::string(PromptCard::kPopupGroup));
}

void GetItemTipView::AddItem(const ItemDataWrapper& item) {
  if (!ItemData::GetItemConfig(item.item_id)) return;
  if (FindBy(item_list_, &ItemDataWrapper::item_id, item.item_id)) return;
  item_list_.push_back(item);
  if (!IsOpen()) return Open();
  Flush();
}

// The notices may have waited for their turn to show.
void GetItemTipView::OpenCallBack() {
  GetRootNode()->SetOpacity(0);
  Flush();
}

void GetItemTipView::OnFlush(const FlushRequests&, int) {
  using namespace actions;
  if (item_list_.empty()) return Close();
  const ItemDataWrapper item = item_list_.back();
  item_list_.pop_back();
  PromptCard::Show(*this, item, "item_name_txt", ItemData::GetItemName(item.item_id));
  // The notice slides and fades over the scene: a tap there is meant for the scene or the HUD.
  for (const auto& cell : GetNode("ph_cell").Children()) cell->SetTouchEnabled(false);

  Node& root = *GetRootNode();
  const float width = HandleRenderUnit().GetWidth();
  // Back to where the window stands, then down past whatever count-down is shown now.
  root.SetPosition(root.Position() + Vec2{0, drop_});
  drop_ = ScreenClaims::DropToClear(root.BoundsOnScreen(), kClearOfCountDown);
  const float y = root.Position().y - drop_;
  root.StopAllActions();
  root.SetOpacity(255);
  root.SetPosition({width - kStartInset, y});
  root.RunAction(Sequence(
      {MoveTo(kSlideSeconds, {width / 2, y}), FadeOut(kFadeSeconds), Call([this] { Flush(); })}));
}

void GetItemTipView::CloseCallBack(CloseReason) {
  item_list_.clear();
  GetRootNode()->StopAllActions();
  GetRootNode()->SetPosition(GetRootNode()->Position() + Vec2{0, drop_});
  drop_ = 0;
}

}  // namespace corvanth
