/*
 * Draws the rows for the guild's halls and building stuffs, each from the single int it is given
 * as data. A hall row takes that int as a hall type and joins the hall's level from the guild's
 * record with the cost from the hall table. A stuff row takes it as an item id and joins the
 * catalogue's name and colour with the count in the bag. The rows keep no copy of level, cost or
 * count, so they show a change only at their next flush.
 */
#include "features/social/guild/build/guild_build_rows.h"

#include <string>
#include <vector>

#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/label.h"
#include "features/social/guild/build/guild_donation.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "ui/controls/alert.h"
#include "world/fight/fight_data.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Guild";
constexpr float kCountBottom = 2;

// Fetched through the controller at each call, since these rows are given an int and no reference
// to the guild's data.
const GuildData& Guild() { return GuildCtrl::Instance().Data(); }

// The hall's level, from the guild's record; 0 for a hall the record does not list.
int HallLevel(int hall_type) {
  const std::vector<int>& levels = Guild().GUILDVO.hall_level_list;
  const int at = hall_type - 1;
  // Type 1 reads entry 0. Both ends are checked before the cast to size_t, as type 0 gives -1,
  // which the cast would turn into a huge index.
  return at >= 0 && at < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(at)] : 0;
}

}  // namespace

// ---- A hall -------------------------------------------------------------------------------------

void GuildBuffItem::CreateChild() {
  OnClick("btn_hall_buff", [this] { OnClickBuff(); });
}

void GuildBuffItem::OnFlush() {
  if (!HasData()) return;
  const int hall = GetData();
  const int level = HallLevel(hall);
  Image("img_hall").SetPicture(ResPath::GetGuild(Format("guild_hall_s_%d", hall)));
  const std::vector<std::string> names = LangList(kModule, "GuildHallNames");
  // The same shift from a type to an index, widened first so that the subtraction cannot overflow.
  // A type without a name gets an empty label.
  const std::string* name = At(names, int64_t{hall} - 1);
  Text("lbl_hall_name").Set(name ? *name : std::string());
  Text("lbl_hall_level").Set(Format("LV.%d", level));
  // The cost depends on level and type together. A pair without a row clears the text, so that a
  // reused row does not keep another hall's cost.
  const GuildHallRow* row = Guild().GetHallCfgByLvAndType(level, hall);
  Text("lbl_hall_cost").Set(row ? Format("%d", row->get_buff_cost_gongxian) : std::string());
}

// A blessing already on the role is asked for again only after a confirmation.
void GuildBuffItem::OnClickBuff() {
  if (!HasData()) return;
  // Each hall has an effect type of its own: hall 3 looks for 3011 + 3 - 1 = 3013, so a blessing
  // of another hall does not bring up the question.
  if (!FightData::Instance().HasEffectByClientType(ECT_GUILD_BUFF(GetData()))) {
    return GuildDonation::SendGetBuffReq();
  }
  confirm_ = Alert::Ask(
      {.text = Lang(kModule, "HasBuffTips"), .on_ok = [] { GuildDonation::SendGetBuffReq(); }});
}

// ---- A stuff ------------------------------------------------------------------------------------

void GuildStuffCell::OnFlush() {
  // The base draws the cell first; the count is restyled after it, so that this size and place are
  // the ones that stand.
  BaseCell::OnFlush();
  // Null when the cell has no such node or the node is not a Label; the cell then stays as the
  // base drew it.
  auto* count = dynamic_cast<Label*>(FindByName("lbl_count"));
  if (count == nullptr) return;
  // The label's own style is taken and only its size changed, which keeps its other settings.
  TextStyle style = count->Style();
  style.size = kCountFont;
  count->SetStyle(style);
  count->SetAlign(HAlign::kRight);
  count->SetBox({kCountWidth, kCountHeight});
  count->SetFrame({0, kCountBottom, kCountWidth, kCountHeight});
}

void GuildStuffItemRender::CreateChild() {
  cell_ = Place<GuildStuffCell>("ph_stuff_cell");
  cell_->SetName("cell_stuff");
  cell_->SetHideNumTxtLessNum(0);  // None held reads 0.
}

void GuildStuffItemRender::OnFlush() {
  // The cell exists only after CreateChild, and the handle is tested because the lines below call
  // through it.
  if (!HasData() || !cell_) return;
  const int item_id = GetData();
  Text("lbl_stuff_name")
      .Set(ItemCatalogue::GetItemName(item_id), ItemCatalogue::GetItemColor(item_id));
  const int64_t held = ItemData::Instance().GetItemNumInBagById(item_id);
  cell_->SetData({.item_id = item_id, .num = held});
  // Set in both directions, so a cell that was grey regains its colour once the bag holds one.
  cell_->SetGray(held == 0);
}

}  // namespace corvanth
