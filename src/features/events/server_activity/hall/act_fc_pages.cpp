#include "features/events/server_activity/hall/act_fc_pages.h"

#include "base/format.h"
#include "base/text.h"
#include "base/xml_util.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/close_beta/act_close_beta_data.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/activity/activity_sub_view_cfg.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/layout/layout_nodes.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr std::string_view kButton = "btn_operation";
constexpr std::string_view kRowButton = "btn_item_operate";
// The closed test's window holds the row, so that the list finds it under any host.
constexpr std::string_view kRowTable = "rand_border_ui_cfg";
constexpr int kCellOrder = 99;
constexpr int kClaimEffect = 3042;
constexpr int kRowStepGroup = 3;  // The reward rows are drawn a few a frame, in this group.

// The two parts of a description split at "@"; the second only after a first. The text needs no
// preparing first: our rows write it as it shows.
void ShowDescription(LayoutNodes& nodes, const std::string& desc, std::string_view first,
                     std::string_view second) {
  const std::vector<std::string> parts = Split(desc, "@");
  if (parts.empty() || desc.empty()) return;
  nodes.Rich(first).Set(parts[0]);
  nodes.Rich(second).Set(parts.size() > 1 ? parts[1] : std::string());
}

// The "x#y" position of the description page's button; none for a text without both.
std::optional<Vec2> ButtonPos(const std::string& text) {
  const std::vector<std::string> parts = Split(text, "#");
  if (parts.size() < 2) return std::nullopt;
  const std::optional<int> x = ParseInt(parts[0]);
  const std::optional<int> y = ParseInt(parts[1]);
  if (!x || !y) return std::nullopt;
  return Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

}  // namespace

void FcJumpButton::Bind(LayoutNodes& nodes, const std::string& top_btn) {
  parts_ = top_btn.empty() ? std::vector<std::string>{} : Split(top_btn, "#");
  Restore(nodes);
}

void FcJumpButton::Restore(LayoutNodes& nodes) const {
  PushButton& button = nodes.Button(kButton);
  button.SetVisible(HasLabel());
  if (!HasLabel()) return;
  button.SetCaption(parts_.front());
  nodes.OnClick(kButton, [this] { Go(); });
}

void FcJumpButton::Go() const {
  if (parts_.size() < 2 || parts_[1].empty()) return;
  const std::string tab = parts_.size() > 2 ? parts_[2] : std::string();
  FunOpen::Instance().OpenViewByName(parts_[1], TabIndex::ByName(tab));
}

ActFcDescButtonView::ActFcDescButtonView(const OperatorPageArgs& args) : ActBaseDescView(args) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  Text("label_title_name").Set(row->act_name);
  jump_.Bind(*this, row->top_btn);
  ShowDescription(*this, row->top_desc, "rich_text_one", "rich_normal_descrip2");
  const std::string left = ServerActivityData::LeftTimeText(
      ServerActivityData::GetActivityLeftTime(row->open_type, row->get_type));
  Rich("rich_text_two")
      .Set(left.empty() ? std::string()
                        : XmlUtil::RelaceTagContent(row->top_time, "time_left", left));
  if (const std::optional<Vec2> at = ButtonPos(row->top_btn_pos)) {
    GetNode(kButton).SetPosition(*at);
  }
}

ActFcDescRewardView::ActFcDescRewardView(const OperatorPageArgs& args)
    : ActBaseDescView(args), beta_(ActCloseBetaData::Instance()) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  Text("label_title_name").Set(row->act_name);
  jump_.Bind(*this, row->top_btn);
  ShowDescription(*this, row->top_desc, "rich_text_one", "rich_normal_descrip2");
  BaseCell& cell = Place<BaseCell>("ph_reward_item");
  cell.SetZOrder(kCellOrder);
  cell.SetIsShowTips(true);
  if (const std::optional<CloseBetaSingleReward> reward = beta_.GetSingleRewardInfo(act_id_)) {
    cell.SetData(reward->item_data);
  } else {
    cell.SetVisible(false);
  }
  cell_ = cell;
}

ActFcDescRewardView::~ActFcDescRewardView() = default;

// Every state sets the button whole. The plain rule would change nothing for a record that is
// neither claimable nor taken (a guild left before the claim), so the button would keep the claim
// and its glow for a reward no longer earned; and it would leave a button without a jump label
// hidden, so such a reward could never be claimed. Here that record brings back the label, the way
// to the window and no glow, and a claimable or taken reward always shows its button.
void ActFcDescRewardView::RefreshView(std::string_view) {
  const std::optional<CloseBetaSingleReward> reward = beta_.GetSingleRewardInfo(act_id_);
  if (!reward || !data_.GetClientActCfg(act_id_)) return;
  if (cell_) cell_->SetData(reward->item_data);
  PushButton& button = Button(kButton);
  button.SetEnabled(true);
  jump_.Restore(*this);
  if (reward->is_can_get && !reward->is_gotten) {
    button.SetVisible(true);
    button.SetCaption(Lang("Common", "LingQu"));
    OnClick(kButton, [callback = reward->bind_callback] { callback(); });
    return ShowEffect(true);
  }
  ShowEffect(false);
  if (!reward->is_gotten) return;
  button.SetVisible(true);
  button.SetEnabled(false);
  button.SetCaption(Lang("Common", "YiLingQu"));
}

void ActFcDescRewardView::ShowEffect(bool shown) {
  if (!effect_ && !shown) return;
  if (!effect_) {
    PushButton& button = Button(kButton);
    effect_ = RenderUnit::CreateButtonEffect(button, kClaimEffect);
    effect_->SetName("img_claim_effect");
    effect_->SetPosition(button.ContentSize().Center() - Vec2{0, kEffectDrop});
  }
  effect_->SetVisible(shown);
}

ActFcNationalVipView::ActFcNationalVipView(const OperatorPageArgs& args) : ActBaseView(args) {
  Generate(FindLayout(kSubviewTable, kLayout));
  AddPainting(ActBaseDescView::kPainting);
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  Text("label_title_name").Set(row->act_name);
  jump_.Bind(*this, row->top_btn);
  Rich("rich_normal_descrip1").Set(row->top_desc);
  int i = 0;
  for (const auto& [key, vip] : ActCloseBetaData::Instance().GetCloseBetaVipCfg()) {
    if (++i > kRows) break;
    Text(Format("label_level%d", i)).Set(RoleData::GetLevelString(vip.role_level));
    Text(Format("label_vip%d", i)).Set(std::to_string(vip.vip_level));
  }
}

void ActFcRewardListRender::OnFlush() {
  if (!HasData()) return SetVisible(false);
  SetVisible(true);
  const ActRewardRecord& record = GetData();
  Rich("rich_instruction").Set(record.instruction);
  ShowItems();
  PushButton& button = Button(kRowButton);
  button.SetVisible(true);
  button.SetCaption(record.btn_name);
  if (record.is_geted) {
    button.SetCaption(Lang("Common", *record.is_geted ? "YiLingQu" : "LingQu"));
    button.SetEnabled(!*record.is_geted);
  }
  FlushClaimEffect(kEffectRise);
}

ActFcRewardListView::ActFcRewardListView(const OperatorPageArgs& args)
    : ActBaseListView(args), beta_(ActCloseBetaData::Instance()) {
  auto& list = Place<ListView<ActFcRewardListRender>>("ph_list_view");
  list.SetTemplate(FindLayout(kRowTable, "ph_fcrewardlist_render"));
  list.SetItemsInterval(kRowInterval);
  list.SetIsUseStepCalc(true, kRowStepGroup);
  list.SetSelectCallBack([this](const ActRewardRecord&, int) {
    if (list_) list_->CancelSelect();
  });
  list.SetDataList(Lines());
  list_ = list;
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  Rich("rich_text_one").Set(row->top_desc);
  Rich("rich_text_two").Set("");
  jump_.Bind(*this, row->top_btn);
}

std::vector<ActRewardRecord> ActFcRewardListView::Lines() const {
  return beta_.GetActRewardList(act_id_).value_or(std::vector<ActRewardRecord>{});
}

void ActFcRewardListView::RefreshView(std::string_view) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row || !list_) return;
  const std::string current = beta_.GetCloseBetaCurValue(act_id_, true).value_or(std::string());
  if (!row->top_cur_state.empty()) {
    Rich("rich_text_three")
        .Set(XmlUtil::RelaceTagContent(row->top_cur_state, "cur_value", current));
  }
  list_->SetDataList(Lines());  // The rows stay where they are.
  if (data_.now_reward_index) {
    data_.now_reward_index.reset();
    return;
  }
  list_->JumpToIndex(1);
}

void RegisterCloseBetaPages(Scope& scope) {
  OperatorEvents& events = OperatorEvents::Instance();
  const auto add = [&]<typename Page>(int view_type) {
    scope += events.pages.Register(
        view_type, [](const OperatorPageArgs& args) { return std::make_unique<Page>(args); });
  };
  add.operator()<ActFcDescButtonView>(ActivitySubViewCfg::ACT_FC_DESC_BUTTON);
  add.operator()<ActFcDescRewardView>(ActivitySubViewCfg::ACT_FC_DESC_REWARD);
  add.operator()<ActFcNationalVipView>(ActivitySubViewCfg::ACT_FC_NATIONAL_VIP);
  add.operator()<ActFcRewardListView>(ActivitySubViewCfg::ACT_FC_REWARD_LIST);
}

}  // namespace corvanth
