/*
 * Takes a player along the road to marriage: the steps, the choice of a partner and a kind of
 * marriage, the proposal, and the other side's answer. The windows do not open one another
 * directly; they go through MarryCtrl, which also keeps the chosen kind between them. The propose
 * list sets that kind, and both it and the lover picker pass it on to the proposal. The proposal
 * sends the kind and the lover's id to the server, and the answer window sends the received
 * proposal back with 1 or 0. Nodes are built at a window's first load and only refilled
 * afterwards.
 */
#include "features/social/marriage/marry_propose_views.h"

#include "base/maths.h"

#include <string>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/social/marriage/marry_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/system_hint.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr std::string_view kLayouts = "marry_ui_cfg";
constexpr int kStepEffect = 3063;
constexpr float kStepFrameTime = 0.2F;
constexpr float kTypeCellScale = 0.7F;
// The two faces of the propose list are round avatars of this radius.
constexpr float kAvatarRadius = 43;
constexpr std::string_view kAvatarPlaceholder = "big_1";
constexpr std::string_view kBanquetDigits = "res/xui/marry/num100_";
// The step areas of the road, in the order of the states.
constexpr std::string_view kSteps[] = {"layout_qiuhun", "layout_yuyue", "layout_hunyan",
                                       "layout_gohunyan"};

bool IsMarried() { return RoleData::Vo().lover_uid > 0; }

std::vector<FriendInfo> MarryFriends() {
  return SocietyData::Instance().GetMarryFriendList(RoleData::Vo().sex);
}

// The give-flowers window, aimed at that friend; nothing until flowers answer the route.
void OfferFlowers(const FriendInfo& friend_info) {
  // The friend travels in two parts: the id as text in open_param and the name in to_ui_param.
  FunOpen::Instance().OpenViewByName(
      GuideModuleName::Flower, {},
      {.open_param = Format("%d", friend_info.user_id), .to_ui_param = friend_info.gamename});
}

// A round avatar in the middle of its place: the plain head until the role's own picture loads.
Sprite& PlaceAvatar(Node& place) {
  auto picture = std::make_unique<Sprite>(ResPath::GetRoleHead(kAvatarPlaceholder),
                                          Size{2 * kAvatarRadius, 2 * kAvatarRadius});
  // The reference is taken before the pointer is moved into the clipping node. From then on the
  // node tree owns the sprite, so the reference is good only as long as that tree lives.
  Sprite& avatar = *picture;
  place.AddChild(AvatarManager::AvatarClippingNode(std::move(picture), kAvatarRadius))
      .SetPosition(place.ContentSize().Center());
  return avatar;
}

void LoadAvatar(Sprite& avatar, int64_t role_id, int prof) {
  AvatarManager::Instance().UpdateAvatarImg(avatar, role_id, prof, true);
}

// A row of the kinds of marriage: its gifts, price, title and banquets, drawn in the pictures of
// its place in the list.
class MarryListItemRender : public UnmarkedRender<MarryTypeRow> {
 private:
  void CreateChild() override {
    for (int k = 0; k < 3; ++k) {
      BaseCell& cell = Place<BaseCell>(Format("ph_cell_%d", k + 1));
      cell.SetScale(kTypeCellScale);
      cells_[static_cast<size_t>(k)] = &cell;
    }
    banquets_ = &Place<NumberBar>("ph_wedding_times", kBanquetDigits, NumberBarGravity::Center);
    // The mark is set here from the row's present state; later changes come through
    // OnSelectChange.
    Show("img_select", IsSelect());
  }
  void OnFlush() override {
    const MarryTypeRow& row = GetData();
    ShowMarryItems(cells_, &row);
    // Gold goes before bound gold, which counts only when need_gold is 0 or less. A row with
    // need_gold 0 and need_gold_bind 500 shows 500 beside the bound picture; with need_gold 99 it
    // shows 99 and the bound price is ignored.
    const bool bound = row.need_gold <= 0;
    Image("img_money").SetPicture(ResPath::GetCommon(bound ? "bind_gold" : "glod"));
    Text("lbl_price").Set(Format("%d", bound ? row.need_gold_bind : row.need_gold));
    // The pictures follow the row's place, counted from 1, and not its marry_type: the third row
    // takes tiqin_bg3 and img_item_3. Reordering the table therefore changes which pictures a kind
    // gets.
    const int place = GetIndex();
    const auto picture = [place](std::string_view name) {
      return ResPath::GetMarryResPath(Format("%s%d", name, place));
    };
    Image("img_bg").SetPicture(picture("tiqin_bg"));
    Image("img_kind_item").SetPicture(picture("img_item_"));
    Image("img_heart_1").SetPicture(picture("marry_heart_"));
    Image("img_heart_2").SetPicture(picture("marry_heart_"));
    Image("img_kind").SetPicture(picture("tiqin_title_"));
    Image("img_title").SetPicture(ResPath::GetTitle(Format("title_%d", row.title_item_id)));
    banquets_->SetNumber(row.wedding_times);
  }
  void OnSelectChange(bool selected) override { Show("img_select", selected); }

  std::array<BaseCell*, 3> cells_{};
  NumberBar* banquets_ = nullptr;
};

}  // namespace

// Shared by the list rows, the proposal and the answer. A null row gives three ids of 0, which
// empties the cells. Ids keep their places: 101, 0, 103 fill the first and third cells and leave a
// gap between them.
void ShowMarryItems(const std::array<BaseCell*, 3>& cells, const MarryTypeRow* row) {
  const int ids[] = {row ? row->item_id_1 : 0, row ? row->item_id_2 : 0, row ? row->item_id_3 : 0};
  for (size_t k = 0; k < cells.size(); ++k) {
    if (!cells[k]) continue;
    cells[k]->SetVisible(ids[k] > 0);
    // A cell without an item is cleared as well as hidden, so that it does not keep the item of
    // the row shown before.
    ids[k] > 0 ? cells[k]->SetData({.item_id = ids[k], .num = 1}) : cells[k]->ClearData();
  }
}

// ---- The road ----

MarryExplainView::MarryExplainView(MarryData& data)
    : XuiBaseView({.title = Lang(kModule, "MarryFlowTitle"),
                   .config_tab = {{std::string(kLayouts), "layout_explain"}},
                   .texture_path_list = {"res/xui/marry.png"}}),
      data_(data) {}

void MarryExplainView::LoadCallBack(int, int loaded_times) {
  // A later load finds handlers and effects in place; building again would put a second glow on
  // each step. The other windows here guard their loads in the same way.
  if (loaded_times > 1) return;
  for (int step = 0; step < 4; ++step) {
    // The step is copied into the handler, because the loop's variable is gone by the time of a
    // tap. Steps count from 0 and the marks' names from 1, so layout_qiuhun goes with ph_mark_1.
    OnClick(kSteps[step], [this, step] { OnStep(step); });
    Node& mark = GetNode(Format("ph_mark_%d", step + 1));
    RenderUnit::CreateEffect(kStepEffect, mark, {.frame_interval = kStepFrameTime});
    mark.SetVisible(false);
  }
  OnClick("btn_marry_flow", [] {
    DescTip::SetContent(Lang(kModule, "MarryFlowTips"), Lang(kModule, "MarryFlowTitle"));
  });
  OnClick("btn_intimacy_tips", [] {
    DescTip::SetContent(Lang(kModule, "IntimacyTips"), Lang(kModule, "IntimacyTitle"));
  });
}

void MarryExplainView::OnFlush(const FlushRequests&, int) {
  // Clamped so that one mark glows whatever the state: a state of 5 lights ph_mark_4, a negative
  // one ph_mark_1.
  const int state = std::clamp(data_.GetYuYueRoleInfo().marry_state, 0, 3);
  // The glow marks the step where the player stands.
  for (int step = 0; step < 4; ++step) Show(Format("ph_mark_%d", step + 1), step == state);
}

// Judges by the state as it was received, without the clamping of the flush. A refused step shows
// its reason and leaves the road open. The first three steps, once allowed, send their request,
// open the next window and close this one; the last hands over to JoinWedding.
void MarryExplainView::OnStep(int step) {
  const int state = data_.GetYuYueRoleInfo().marry_state;
  switch (step) {
    case 0:
      MarryCtrl::SendQingYuanOperaReq(QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_LOVER_INFO_REQ);
      MarryCtrl::Instance().OpenTiQinView();
      return Close();
    case 1:
      // Either condition is enough: a married player may book in any state, an unmarried one only
      // in BOOK.
      if (!IsMarried() && state != MARRY_STATE::BOOK) {
        return SysMsgCtrl::ErrorRemind(Lang(kModule, "YuYueTips2"));
      }
      MarryCtrl::SendQingYuanOperaReq(QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE_FLAG);
      MarryCtrl::Instance().OpenYuYueView();
      return Close();
    case 2:
      // INVITE itself is enough to send invitations, while the feast below needs a state beyond
      // it.
      if (state < MARRY_STATE::INVITE) return SysMsgCtrl::ErrorRemind(Lang(kModule, "YuYueTips3"));
      MarryCtrl::SendQingYuanOperaReq(
          QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_WEDDING_GET_YUYUE_INFO);
      MarryCtrl::Instance().OpenInviteView();
      return Close();
    default:
      if (state <= MARRY_STATE::INVITE) return SysMsgCtrl::ErrorRemind(Lang(kModule, "YuYueTips4"));
      MarryCtrl::Instance().JoinWedding();
      return Close();
  }
}

// ---- The propose list ----

MarryTiQinView::MarryTiQinView(MarryData& data)
    : XuiBaseView({.title = Lang(kModule, "TiQinTips"),
                   .config_tab = {{std::string(kLayouts), "layout_tiqin"}},
                   .texture_path_list = {"res/xui/marry.png"}}),
      data_(data) {}

// To be called before the window is shown: ShowIndexCallBack reads the role, and CloseCallBack
// forgets it, so it serves one showing.
void MarryTiQinView::SetSelectRoleId(int64_t role_id, std::string name) {
  select_role_id_ = role_id;
  select_role_name_ = std::move(name);
}

void MarryTiQinView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetMarryResPath("marry_title_2"));
  Show("layout_friend_list", false);
  const RoleVo& me = RoleData::Vo();
  LoadAvatar(PlaceAvatar(GetNode("ph_my_head")), me.role_id, me.prof);
  Text("lbl_my_name").Set(me.name);
  // The target's sprite is kept because its picture changes with each choice; the player's own is
  // loaded once.
  target_avatar_ = &PlaceAvatar(GetNode("ph_target_head"));
  friend_list_ = &Place<ListView<FriendInfo>>("ph_friend_list", [](auto& row, const FriendInfo& f) {
    row.Text("lbl_gamename").Set(f.gamename);
    row.Text("lbl_intimacy").Set(Format("%d", f.intimacy));
  });
  // SelectFriend decides whether a choice may stand; the callback below then takes the friend as
  // picked_ and draws the face and name.
  friend_list_->SetSelectFilter([this](const FriendInfo& f, int) { return SelectFriend(f); });
  friend_list_->SetSelectCallBack([this](const FriendInfo& f, int) {
    picked_ = f;
    Text("lbl_target_name").Set(f.gamename);
    LoadAvatar(*target_avatar_, f.user_id, f.prof);
    Show("ph_target_head", true);
    // Toggled only if visible: a choice made from code, as in ShowIndexCallBack, may come while
    // the list is hidden, and toggling would then open it.
    if (GetNode("layout_friend_list").IsVisible()) ToggleFriendList();
  });
  // The second kind stands chosen at first.
  auto& types = Place<ListView<MarryListItemRender>>("ph_marry_type_list");
  // Set before SelectIndex below, so that the first choice also reaches the controller.
  types.SetSelectCallBack([](const MarryTypeRow& row, int) {
    MarryCtrl::Instance().SetChosenMarryType(row.marry_type);
  });
  types.SetDataList(data_.GetMarryCfg());
  // Falls back to the last row of a shorter table: one row gives place 1, and an empty table gives
  // 0.
  types.SelectIndex(std::min<int>(2, static_cast<int>(data_.GetMarryCfg().size())));
  OnClick("img_open_friend_list", [this] { ToggleFriendList(); });
  OnClick("btn_tiqin", [this] { OnPropose(); });
  // Any friend, whatever the closeness, through the friends' own picker.
  OnClick("btn_select_lover", [] { MarryCtrl::Instance().OpenSelectLoverView(); });
  OnClick("btn_tiqin_tips",
          [] { DescTip::SetContent(Lang(kModule, "TiQinAfterTips"), Lang(kModule, "TiQinTips")); });
}

bool MarryTiQinView::SelectFriend(const FriendInfo& friend_info) {
  const int limit = data_.GetMarryOtherCfg().marry_limit_intimacy;
  // Reaching the limit is enough: with a limit of 100, an intimacy of 100 passes, while 99 opens
  // the flowers window and shows the limit.
  if (friend_info.intimacy >= limit) return true;
  OfferFlowers(friend_info);
  SysMsgCtrl::ErrorRemind(Lang(kModule, "TiqinIntimacy", limit));
  return false;
}

void MarryTiQinView::ShowIndexCallBack(int) {
  Show("ph_target_head", false);
  // Has to be emptied before anything is selected below: an empty picked_ after the search is how
  // a wanted role that could not be chosen is noticed.
  picked_.reset();
  const std::vector<FriendInfo> friends = MarryFriends();
  friend_list_->SetDataList(friends);
  if (select_role_id_ != 0) {
    for (size_t k = 0; k < friends.size(); ++k) {
      // List places count from 1, so the friend at k stands at k + 1. Selecting runs the callback
      // that fills picked_.
      if (friends[k].user_id == select_role_id_) friend_list_->SelectIndex(static_cast<int>(k) + 1);
    }
    // A role that is not yet a friend is offered as one first.
    if (!picked_) {
      add_friend_ = SocietyCtrl::OpenAddFrinedView(select_role_id_, select_role_name_);
      return SysMsgCtrl::ErrorRemind(Lang(kModule, "MarryLimitTips"));
    }
    return Show("layout_friend_list", false);
  }
  // The friend of the highest intimacy at or above the limit; the later one of equals.
  int threshold = data_.GetMarryOtherCfg().marry_limit_intimacy;
  std::optional<int> best;
  for (size_t k = 0; k < friends.size(); ++k) {
    // The bar rises to each friend who reaches it. With a limit of 100 and intimacies 80, 150,
    // 120, 150, place 2 is taken first, 120 falls short of the new bar, and the second 150 moves
    // the choice to place 4.
    if (friends[k].intimacy < threshold) continue;
    threshold = friends[k].intimacy;
    best = static_cast<int>(k) + 1;
  }
  // A married player gets no suggestion, since OnFlush puts the lover in the target's place.
  if (best && !IsMarried()) friend_list_->SelectIndex(*best);
  Show("layout_friend_list", false);
}

void MarryTiQinView::OnFlush(const FlushRequests&, int) {
  const RoleVo& me = RoleData::Vo();
  Show("btn_select_lover", !IsMarried());
  if (IsMarried()) {
    LoadAvatar(*target_avatar_, me.lover_uid, data_.GetLoverInfo());
    Show("ph_target_head", true);
  }
  // A picked friend keeps the name that the selection wrote. Otherwise the label names the lover,
  // or holds the general words for an unmarried player.
  if (!picked_) {
    Text("lbl_target_name").Set(IsMarried() ? me.lover_name : Lang(kModule, "TiQinDuiXiang"));
  }
  const MarryOtherRow& other = data_.GetMarryOtherCfg();
  Text("lbl_marry_level_limit").Set(Lang(kModule, "MarryLevelLimit", other.marry_limit_level));
  Text("lbl_marry_qinmi_limit").Set(Lang(kModule, "MarryQinMiLimit", other.marry_limit_intimacy));
}

void MarryTiQinView::CloseCallBack(CloseReason) {
  // Left in place, the role would be aimed at again the next time the window opens for no one in
  // particular.
  select_role_id_ = 0;
  select_role_name_.clear();
  picked_.reset();
}

void MarryTiQinView::ToggleFriendList() {
  // The target of a married player is fixed, so the list stays shut.
  if (IsMarried()) return SysMsgCtrl::ErrorRemind(Lang(kModule, "TiQinQiuHunTips"));
  const bool shown = !GetNode("layout_friend_list").IsVisible();
  Show("layout_friend_list", shown);
  Image("img_open_friend_list")
      .SetPicture(ResPath::GetMarryResPath(shown ? "marry_down" : "marry_up"));
}

void MarryTiQinView::OnPropose() {
  MarryCtrl& ctrl = MarryCtrl::Instance();
  const int marry_type = ctrl.ChosenMarryType();
  const RoleVo& me = RoleData::Vo();
  // The lover goes before any picked friend. With neither, the proposal is asked for with id 0 and
  // an empty name.
  if (IsMarried()) return ctrl.OpenProposeView(me.lover_uid, me.lover_name, marry_type);
  if (!picked_) return ctrl.OpenProposeView(0, {}, marry_type);
  ctrl.OpenProposeView(picked_->user_id, picked_->gamename, marry_type);
}

// ---- The lover picker ----

MarrySelectLoverView::MarrySelectLoverView(MarryData& data)
    : XuiBaseView({.config_tab = {{std::string(kLayouts), "layout_select_lover"}},
                   .texture_path_list = {"res/xui/marry.png", "res/xui/sendflower.png"},
                   .is_any_click_close = true}),
      data_(data) {}

void MarrySelectLoverView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Rich("rich_select_tips").Set(Lang(kModule, "MarrySelectLoverTips"));
  OnClick("layout_selectfriend", [this] {
    // A pick only fills lover_info_ and the label; whether the two may marry is checked in
    // OnContinue.
    picker_ = SocietyCtrl::Instance().OpenFriendListView([this](const FriendInfo& picked) {
      lover_info_ = picked;
      Text("lbl_friend_name").Set(picked.gamename);
    });
  });
  OnClick("btn_close", [this] { Close(); });
  OnClick("btn_select_ring", [this] { OnContinue(); });
}

void MarrySelectLoverView::ShowIndexCallBack(int) {
  lover_info_.reset();
  Text("lbl_friend_name").Set(Lang(kModule, "MarrySelectLoverStr"));
  // A refusal of the choice stands over the panel, clear of its lines.
  SystemHint::KeepTipsAbove(GetNode("layout_select_lover"));
}

// The proposal carries the kind last chosen in the propose list, else the first kind. Opened with
// no kind at all, the proposal would show no reward cells and ask the server for a marriage of
// no kind, which it can only refuse.
void MarrySelectLoverView::OnContinue() {
  // The empty choice has to be turned away first, because the check below dereferences
  // lover_info_. After either refusal the panel stays open for another pick.
  if (!lover_info_) return SysMsgCtrl::ErrorRemind(Lang(kModule, "MarryNoLoverTips"));
  const MarryCheck check = data_.CheckCanMarry(&*lover_info_, false);
  if (!check.allowed) return SysMsgCtrl::ErrorRemind(check.text);
  MarryCtrl& ctrl = MarryCtrl::Instance();
  ctrl.OpenProposeView(lover_info_->user_id, lover_info_->gamename, ctrl.ChosenMarryType());
  Close();
}

// ---- The proposal ----

MarryProposeView::MarryProposeView(MarryData& data)
    : XuiBaseView({.config_tab = {{std::string(kLayouts), "layout_propose"}},
                   .texture_path_list = {"res/xui/marry.png"},
                   .is_modal = true}),
      data_(data) {}

// The values are stored before the window opens, because the flush reads them; the flush at the
// end also redraws a window that is already open.
void MarryProposeView::SetData(int64_t lover_id, std::string name, int marry_type) {
  lover_id_ = lover_id;
  name_ = std::move(name);
  marry_type_ = marry_type;
  Open();
  Flush();
}

void MarryProposeView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (int k = 0; k < 3; ++k)
    cells_[static_cast<size_t>(k)] = &Place<BaseCell>(Format("ph_cell_%d", k + 1));
  OnClick("btn_close", [this] { Close(); });
  OnClick("btn_marry_qiuhun", [this] {
    // Kind and lover are read at the tap, so this handler, bound once, serves each later SetData.
    MarryCtrl::SendMarryReq(marry_type_, lover_id_);
    Close();
  });
}

void MarryProposeView::OnFlush(const FlushRequests&, int) {
  // The name goes into rich text and is escaped so that it shows as written.
  Rich("rich_propose").Set(Lang(kModule, "MarryProposeTips", EscapeMarkup(name_)));
  ShowMarryItems(cells_, data_.GetOneMarryCfgByType(marry_type_));
}

// ---- The answer ----

MarryProposeBackView::MarryProposeBackView(MarryData& data)
    : XuiBaseView({.config_tab = {{std::string(kLayouts), "layout_propose_back"}},
                   .texture_path_list = {"res/xui/marry.png"},
                   .is_modal = true}),
      data_(data) {}

void MarryProposeBackView::Show(const ProposeInfo& proposal) {
  // Kept whole, because Answer sends the proposal back to the server after the player decides.
  shown_ = proposal;
  Open();
  Flush();
}

void MarryProposeBackView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (int k = 0; k < 3; ++k)
    cells_[static_cast<size_t>(k)] = &Place<BaseCell>(Format("ph_cell_%d", k + 1));
  OnClick("btn_marry_jieshou", [this] { Answer(1); });
  // Closing by the button counts as a refusal, so the server gets an answer from either button.
  OnClick("btn_close", [this] { Answer(0); });
}

void MarryProposeBackView::OnFlush(const FlushRequests&, int) {
  // Kinds are numbered one lower than their pictures: a marry_type of 0 takes tiqin_title_1. The
  // sum is made in 64 bits and then clamped, so the largest int does not overflow when 1 is added.
  Image("img_kind")
      .SetPicture(ResPath::GetMarryResPath(
          Format("tiqin_title_%d", ClampToInt(int64_t{shown_.marry_type} + 1))));
  ShowMarryItems(cells_, data_.GetOneMarryCfgByType(shown_.marry_type));
  Rich("rich_back").Set(Lang(kModule, "MarryBackTips", EscapeMarkup(shown_.GameName)));
}

void MarryProposeBackView::Answer(int is_accept) {
  MarryCtrl::SendMarryRet(shown_, is_accept);
  Close();
}

}  // namespace corvanth
