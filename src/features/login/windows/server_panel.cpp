/*
 * Draws the login window's server lists from a ServerChoice that it only borrows. Reload hands the
 * tabs new groups; selecting a tab stores its group in shown_group_, and Refresh redraws the three
 * grids and the chosen-server button from that group and choice_. Picking an entry changes choice_
 * and runs on_done_, but does not redraw: the owner has to call Refresh from there.
 */
#include "features/login/windows/server_panel.h"

#include "base/text.h"
#include "features/login/server_labels.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

// With a longer label the button has no room for its hint.
constexpr int kLongestLabelWithHint = 20;

// The grids take lists, so a single server becomes a list of one, and no server an empty grid.
ServerGroup Alone(const ServerListEntry* server) {
  return server ? ServerGroup{*server} : ServerGroup{};
}

Color EntryColor(bool selected) { return selected ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN; }

void ShowFlag(Sprite& sprite, std::optional<int> flag) {
  // Without a flag the picture is set to an empty path, so an earlier flag does not stay on the
  // sprite.
  sprite.SetPicture(flag ? ResPath::GetLogin(Format("img_flag_%d", *flag)) : "");
}

void DrawTab(RenderNode& row, const ServerGroup& group) {
  row.Image("img_bg").SetPicture(ResPath::GetCommon(row.IsSelect() ? "btn_107_select" : "btn_107"));
  row.Text("lbl_txt").Set(ServerLabels::Current().Tab(group), EntryColor(row.IsSelect()));
}

}  // namespace

ServerPanel::ServerPanel(const LayoutNodes& nodes, ServerChoice& choice,
                         std::function<void()> on_done)
    : nodes_(nodes), choice_(choice), on_done_(std::move(on_done)) {
  select_server_list_ = nodes.Place<ListView<ServerGroup>>("ph_selectsever_list", DrawTab);
  select_server_list_->SetSelectCallBack(
      [this](const ServerGroup& group, int) { SelectTabCallback(group); });
  // False means that the recommended entry is never drawn as chosen, even when it is.
  recommond_server_list_ = PlaceGrid("ph_recommond_server_list", false);
  last_server_list_ = PlaceGrid("ph_server_list", true);
  all_server_list_ = PlaceGrid("ph_login_server_list", true);
  nodes.OnClick("btn_close_window", on_done_);
}

ServerPanel::ServerGrid& ServerPanel::PlaceGrid(std::string_view placeholder, bool marks_choice) {
  const auto draw = [this, marks_choice](RenderNode& row, const ServerListEntry& server) {
    // The choice is read at each draw and compared by id, because the grids hold copies of the
    // entries, not the ones in choice_.
    const ServerListEntry* chosen = choice_.Chosen();
    DrawEntry(row, server, marks_choice && chosen && chosen->id == server.id);
  };
  ServerGrid& grid = nodes_.Place<ServerGrid>(placeholder, draw);
  grid.SetSelectCallBack([this](const ServerListEntry& server, int) {
    // The choice is made before on_done_ runs, since the owner redraws the button from it there.
    choice_.Choose(server.id);
    on_done_();
  });
  return grid;
}

void ServerPanel::DrawEntry(RenderNode& row, const ServerListEntry& server, bool marked) const {
  const ServerLabels labels = ServerLabels::Current();
  const std::string tip = labels.OpeningTip(server);
  row.SetName(Format("server_%d", server.id));
  row.Image("img_bg").SetPicture(
      ResPath::GetLogin(marked ? "btn_server_select" : "btn_server_normal"));
  // The opening tip takes a second line, and without one no line break is added.
  row.Text("lbl_name")
      .Set(labels.Entry(server) + (tip.empty() ? "" : "\n" + tip), EntryColor(marked));
  ShowFlag(row.Image("img_badge"), ServerLabels::Badge(server));
  ShowFlag(row.Image("img_state"), ServerLabels::StateIcon(server, choice_.GetServerInfoNum()));
}

// The tabs are meant to be built once for the window and kept through later loads. They are
// built anew from each load instead: kept, a test account's hidden servers would stay in the tabs
// of the next ordinary account to sign in on this device.
void ServerPanel::Reload() {
  select_server_list_->SetDataList(choice_.GetSecSeverListData());
  select_server_list_->JumpToTop();
  // Lists count from 1, so this is the first tab.
  select_server_list_->SelectIndex(1);
}

void ServerPanel::SelectTabCallback(const ServerGroup& group) {
  // The group is kept so that Refresh can redraw the page later without a tab being selected.
  shown_group_ = group;
  // An empty group stands for the recommended tab. Any other group that came without servers would
  // show the recommended page too.
  nodes_.Show("layout_server_recommend", group.empty());
  nodes_.Show("layout_all", !group.empty());
  Refresh();
  all_server_list_->JumpToTop();
}

void ServerPanel::Refresh() {
  recommond_server_list_->SetDataList(Alone(choice_.Recommended()));
  last_server_list_->SetDataList(Alone(choice_.LastLogin()));
  all_server_list_->SetDataList(shown_group_);

  const ServerListEntry* chosen = choice_.Chosen();
  const std::string label = chosen ? ServerLabels::Current().Chosen(*chosen) : "";
  nodes_.Text("lbl_chosen_server").Set(label);
  // A label of 20 characters still leaves the hint and one of 21 hides it. With no server chosen
  // the label is empty and the hint shows.
  nodes_.Show("img_choose_text", CharacterCount(label) <= kLongestLabelWithHint);
}

}  // namespace corvanth
