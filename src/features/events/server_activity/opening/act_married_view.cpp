/*
 * Shows a title, its combat power and a claim button for each kind of wedding. The constructor
 * places the three columns and keeps their controls in arrays, and RefreshView fills them from the
 * opening race data. A single claim flag governs all the buttons, while the role's own marriage
 * type picks the one that glows. A click sends only the request; the buttons change at a later
 * refresh.
 */
#include "features/events/server_activity/opening/act_married_view.h"

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "features/character/titles/titles_api.h"
#include "features/common/roles/title_badge.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/language.h"
#include "player/items/item_catalogue.h"
#include "ui/controls/number_bar.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr std::string_view kPowerDigits = "res/xui/common/num_112_";
constexpr int kFrontOrder = 999;

}  // namespace

ActMarriedView::ActMarriedView(const OperatorPageArgs& args) : ActBaseView(args) {
  Node& root = Generate(FindLayout(kSubviewTable, kLayout));
  root.SetZOrder(kFrontOrder);
  for (int kind = 1; kind <= kKinds; ++kind) {
    // Node names count kinds from 1, arrays and the server's reward index from 0. Kind 2 fills
    // ph_married_title2, sits at entry 1 and asks for reward 1.
    const auto at = static_cast<size_t>(kind - 1);
    TitleBadge& title = Place<TitleBadge>(Format("ph_married_title%d", kind));
    title.SetScale(kTitleScale);
    titles_[at] = title;
    NumberBar& power = Place<NumberBar>(Format("ph_married_zhanli%d", kind), kPowerDigits,
                                        NumberBarGravity::Center);
    power.SetNumber(0);
    powers_[at] = power;
    // kind is captured by value, as the handler runs long after the loop has ended.
    OnClick(Format("btn_married%d", kind), [kind] {
      ServerActivityCtrl::Instance().SendOpenGameActivityFetchReward(
          OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_MARRY_TITLE, kind - 1);
    });
  }
}

void ActMarriedView::RefreshView(std::string_view) {
  const OpenServerRaceData& races = data_.races;
  const int flag = races.GetMrrayFlag();
  const std::optional<int> type = races.GetMarryType();
  const std::vector<QuanmingMarryRow>& rows = races.GetOpenGameActivityConfig().quanming_marry;
  for (int kind = 1; kind <= kKinds; ++kind) {
    const auto at = static_cast<size_t>(kind - 1);
    const auto row = std::ranges::find(rows, kind, &QuanmingMarryRow::seq);
    // A row without a reward item leaves its column as it was.
    if (row != rows.end() && !row->reward_item.empty()) {
      if (const ItemConfig* item = ItemCatalogue::GetItemConfig(row->reward_item.front().item_id)) {
        // The title's id is carried in param1 of the reward item, and the power is looked up from
        // that id. An item missing from the catalogue leaves both as they were.
        const int title_id = static_cast<int>(item->param1);
        if (TitleBadge* title = titles_[at].Get()) title->SetTitleId(title_id);
        if (NumberBar* power = powers_[at].Get())
          power->SetNumber(titles::TitleCapability(title_id));
      }
    }
    PushButton& button = Button(Format("btn_married%d", kind));
    button.SetEnabled(flag == 0);
    button.SetCaption(flag == 0 ? Lang("OpenServer", "LingQu") : Lang("OpenServer", "YiLingQu"));
    // An empty type equals no number, so no button glows while the marriage type is unknown.
    const bool glows = flag == 0 && type == kind - 1;
    // The effect is created the first time its button has to glow. After that it is only shown or
    // hidden, so a claimed reward hides it and repeated refreshes add no second one.
    if (glows && !effects_[at]) {
      AnimateSprite& effect = RenderUnit::CreateButtonEffect(button, kClaimEffect);
      effect.SetName("img_claim_effect");
      effects_[at] = effect;
    }
    if (AnimateSprite* effect = effects_[at].Get()) effect->SetVisible(glows);
  }
}

}  // namespace corvanth
