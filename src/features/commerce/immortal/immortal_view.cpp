/*
 * Draws the cards and turns clicks on them into requests. Texts, titles and prices come from the
 * card table and are set once, when the window loads; what depends on the server's record is drawn
 * again on every flush. A click changes no card state here: it sends a request through
 * ImmortalCtrl, and the window follows the record for the result. Each card's nodes share base
 * names that end in its type, such as layout_btn2.
 */
#include "features/commerce/immortal/immortal_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "features/commerce/immortal/immortal_ctrl.h"
#include "features/common/roles/title_badge.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "ui/controls/alert.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/ui_instance_mgr.h"

namespace corvanth {
namespace {

constexpr float kDigitSpacing = -2;

std::string Numbered(std::string_view node, int type) { return Format("%s%d", node, type); }

// Entry `type` of a list of the module's texts, filled with one figure.
std::string CardText(std::string_view key, int type, int64_t figure) {
  // The texts stand in card order, so type 1 reads entry 0. A missing entry gives an empty string,
  // which leaves the line blank.
  const std::vector<std::string> texts = LangList("Immortal", key);
  const std::string* text = At(texts, int64_t{type} - 1);
  return text ? Format(*text, figure) : std::string();
}

std::string CardName(int type) {
  const std::vector<std::string> names = LangList("Immortal", "Card_type");
  const std::string* name = At(names, int64_t{type} - 1);
  return name ? *name : std::string();
}

}  // namespace

ImmortalView::ImmortalView(const ImmortalData& data)
    : XuiBaseView({.name = "ImmortalView",
                   .view_name = std::string(GuideModuleName::Immortal),
                   .title = Lang("Immortal", "Title"),
                   .config_tab = {{"immortal_ui_cfg", 1}},
                   .texture_path_list = {"res/xui/immortal.png"},
                   .is_modal = true}),
      data_(data) {}

void ImmortalView::LoadCallBack(int, int loaded_times) {
  // The cards are built and the record followed on the first load only; a repeated pass would do
  // both again.
  if (loaded_times > 1) return;
  for (int type = 1; type <= ImmortalData::kCardTypes; ++type) BuildCard(type);
  UntilRelease() += data_.info.Follow(*this);
}

// Fills in what the record cannot change. For a type that the table lacks the row is empty, so its
// figures and price are 0.
void ImmortalView::BuildCard(int type) {
  const FairyBuddhaCardRow row = data_.GetCardTypeCfg(type);
  Rich(Numbered("rich_gongji", type)).Set(CardText("gongji", type, row.add_gongji));
  Rich(Numbered("rich_exp", type)).Set(CardText("exp", type, row.title_description));
  Rich(Numbered("rich_gold", type)).Set(CardText("gold", type, row.day_gold_bind));
  Place<TitleBadge>(Numbered("ph_title", type), row.title_id);
  OnClick(Numbered("layout_btn", type), [this, type] { OnClickJihuo(type); });
  OnClick(Numbered("img_reward_box", type),
          [type] { ImmortalCtrl::SendCSFairyBuddhaCardGoldBindReq(type); });
  NumberBar& price = Place<NumberBar>(Numbered("ph_price", type), ResPath::GetImmortalPath("num_"));
  price.SetSpace(kDigitSpacing);
  price.SetNumber(row.use_gold);
}

void ImmortalView::OnFlush(const FlushRequests&, int) {
  for (int type = 1; type <= ImmortalData::kCardTypes; ++type) DrawCard(type);
}

void ImmortalView::DrawCard(int type) {
  const bool forever = data_.CheckIfForEverAcivityMark(type);
  const bool running = data_.CheckIfAcivityMark(type);
  const int64_t days = data_.GetTimesByType(type);
  // Days are shown for a card that will end and has time left. A permanent card, an ended one and
  // one never bought get an empty text.
  Rich(Numbered("rich_time", type))
      .Set(!forever && days > 0 ? Lang("GoldMember", "member_vip_time", days) : "");

  // A card that neither runs nor lasts for ever shows its price again, as it was built.
  const std::string_view state = forever ? "yonjiujihuo" : running ? "yijihuo" : "jihuo";
  // The picture's name is the state followed by the type: a running card 2 shows yijihuo2.
  Image(Numbered("img_jihuo", type)).SetPicture(ResPath::GetImmortalPath(Numbered(state, type)));
  Show(Numbered("ph_price", type), !forever && !running);
  Arrange(Numbered("layout_btn", type));

  Sprite& box = Image(Numbered("img_reward_box", type));
  Node& dot = GetNode(Numbered("img_remind", type));
  // Hidden before the early return, so that a card which has stopped running does not keep the dot
  // of an earlier draw.
  dot.SetVisible(false);
  if (!forever && !running) return;
  const bool fetched = data_.CheckDailyRewardMark(type);
  box.SetGray(fetched);
  dot.SetVisible(!fetched);
}

// The price is asked first; short of gold the player is offered a top-up instead. The VIP tip that
// answers a lack of gold here is the shared question that offers a top-up and, on yes, opens the
// recharge window, as every other purchase short of gold does.
void ImmortalView::OnClickJihuo(int type) {
  // The button of a permanent card stays in place, but a click on it ends here.
  if (data_.CheckIfForEverAcivityMark(type)) return;
  const int64_t price = data_.GetUseGold(type);
  // The months serve the question's text alone; the request names just the card type. With 20 days
  // left the text says 2.
  const int months = ImmortalData::MonthsOffered(data_.GetTimesByType(type));
  UntilClose() +=
      Alert::Ask({.text = Lang("Immortal", "OperateTip1", price, CardName(type), months),
                  .on_ok = [this, type, price] {
                    // The gold is compared on yes, not when the question opens, so gold gained or
                    // spent in between counts. The price is the one that the player was shown.
                    if (!RoleData::GetIsEnoughUseGold(price))
                      return UiInstanceMgr::Instance().ShowChongZhiView();
                    ImmortalCtrl::SendCSFairyBuddhaCardActivateReq(type);
                    Flush();
                  }});
}

}  // namespace corvanth
