/*
 * Builds pages whose button leads on to another window. The link page is given its module by the
 * derived class and takes only texts from the activity row, while the month card page reads its
 * target from the row too, and buys the card when that target is empty. Constructors set the texts
 * once; the card page's refresh then follows the recharge data for its caption, button and light.
 */
#include "features/events/server_activity/hall/act_link_views.h"

#include "base/text.h"
#include "engine/nodes/animate_sprite.h"
#include "features/commerce/recharge/recharge_api.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/global_config.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/unlock/fun_open.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr int kPageOrder = 999;
constexpr int kGeneralWords = 1;   // is_enforce_cfg: the general package's picture.
constexpr int kAppStoreWords = 2;  // The app store's.

// Positions in the card row's top_btn after the split at "#": "Buy#Claim#shop#gift" shows Buy
// before the purchase and Claim after it, and opens module shop at tab gift. Later fields may be
// missing, so check the size before indexing.
enum Field : size_t { kTitle = 0, kBoughtTitle = 1, kModule = 2, kTab = 3 };

}  // namespace

ActWindowLinkView::ActWindowLinkView(const OperatorPageArgs& args, std::string_view module)
    : ActBaseDescView(args), module_(module) {
  // Over every page of the content node, as the other notice pages stand.
  Root()->SetZOrder(kPageOrder);
  Root()->SetTag(kPageOrder);
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  Text("label_title_name").Set(row->act_name);
  Rich("rich_text_one").Set(row->top_desc);
  // Only the title counts: the button always leads to the same window.
  const std::vector<std::string> fields = Split(row->top_btn, "#");
  PushButton& button = Button("btn_operation");
  if (fields.empty() || fields.front().empty()) {
    button.SetVisible(false);
    return;
  }
  button.SetCaption(fields.front());
  OnClick("btn_operation", [this] { OnClickTopButton(); });
}

void ActWindowLinkView::OnClickTopButton() const {
  FunOpen& router = FunOpen::Instance();
  // The host closes only for a module that has a route; otherwise the page stays open, though the
  // router is still asked.
  if (router.HasRoute(module_)) view_.CloseHost();
  router.OpenViewByName(module_);
}

ActMoLongView::ActMoLongView(const OperatorPageArgs& args)
    : ActWindowLinkView(args, GuideModuleName::MoLong) {}

ActMonthCardView::ActMonthCardView(const OperatorPageArgs& args) : ActBaseView(args) {
  Node& root = Generate(FindLayout(kSubviewTable, kLayout));
  root.SetZOrder(kPageOrder);
  AddPainting(ActBaseDescView::kPainting);
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  Text("label_title_name").Set(row->act_name);
  Rich("rich_text_one").Set(row->top_desc);
  // Kept in the member because later clicks and refreshes read the fields again.
  fields_ = Split(row->top_btn, "#");
  PushButton& button = Button("btn_operation");
  if (fields_.empty() || fields_[kTitle].empty()) {
    button.SetVisible(false);
  } else {
    // The first title is set before SetClickName, which changes nothing while the card's data is
    // unknown.
    button.SetCaption(fields_[kTitle]);
    SetClickName();
    OnClick("btn_operation", [this] { OnClickTopButton(); });
  }
  // Created without an animation, which ShowLight supplies. It hangs in the button's parent, so it
  // takes the button's own position to lie over it.
  light_ = RenderUnit::CreateEffect(std::nullopt, *button.Parent(),
                                    {.position = button.Position(), .z_order = kPageOrder});
  if (AnimateSprite* light = light_.Get()) light->SetName("img_card_light");
  const std::optional<int> words = GLOBAL_CONFIG().param_list.is_enforce_cfg;
  // Any other value, or none, keeps the picture from the layout.
  if (words == kGeneralWords) {
    Image("img_yk_word").SetPicture(ResPath::GetOpenServerActivity("yueka_word"));
  } else if (words == kAppStoreWords) {
    Image("img_yk_word").SetPicture(ResPath::GetOpenServerActivity("yueka_word_ios"));
  }
}

// Left as it is until the server has told of the card.
void ActMonthCardView::SetClickName() {
  const std::optional<recharge::MonthCardInfo> card = recharge::GetMonthCardInfo();
  if (!card || fields_.empty()) return;
  const bool bought = card->buy_times >= 1;
  if (!bought) return Button("btn_operation").SetCaption(fields_[kTitle]);
  // A row with a single title keeps its present caption after the purchase.
  if (fields_.size() > kBoughtTitle) Button("btn_operation").SetCaption(fields_[kBoughtTitle]);
}

void ActMonthCardView::OnClickTopButton() {
  // A row without a module field leads nowhere.
  if (fields_.size() <= kModule) return;
  if (!fields_[kModule].empty()) {
    // Without a tab field the module is opened with no tab given.
    const std::optional<int> tab =
        fields_.size() > kTab ? TabIndex::ByName(fields_[kTab]) : std::nullopt;
    FunOpen::Instance().OpenViewByName(fields_[kModule], tab);
    return;
  }
  // An empty module field turns the click into a purchase, made only when the card's data is known
  // and buy_times is 0.
  const std::optional<recharge::MonthCardInfo> card = recharge::GetMonthCardInfo();
  if (card && card->buy_times < 1) payment_question_ = recharge::BuyMonthCard();
}

void ActMonthCardView::RefreshView(std::string_view) {
  const std::optional<recharge::MonthCardInfo> card = recharge::GetMonthCardInfo();
  if (!card) return;
  SetClickName();
  // Until the first purchase the button and light stay as they are. Afterwards reward_num decides
  // both: 1 shows the light and enables the button, 0 hides the light and disables it.
  if (card->buy_times < 1) return;
  const bool waiting = card->reward_num != 0;
  ShowLight(waiting);
  Button("btn_operation").SetEnabled(waiting);
}

void ActMonthCardView::ShowLight(bool shown) {
  AnimateSprite* light = light_.Get();
  if (!light) return;
  // Refreshes come here repeatedly, so a light already playing is not told to play again.
  if (shown && light->IsVisible() && light->IsPlaying()) return;
  light->SetVisible(shown);
  if (shown) {
    // Ten loops of an effect display play on for ever, as long as the reward waits.
    light->Play(ResPath::GetEffectAnimPath(kLight), {.frame_interval = FrameTime::ModuleEffect});
  } else {
    light->Stop();
  }
}

}  // namespace corvanth
