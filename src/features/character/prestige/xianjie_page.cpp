#include "features/character/prestige/xianjie_page.h"

#include "base/text.h"
#include "features/character/prestige/xianjie_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "player/skills/skill_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/avatar_manager.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

// The skill whose description the page carries.
constexpr int kShenjiSkillId = 10;

std::string RankIcon(int level) { return ResPath::GetShengwang(Format("xianjie_icon_%d", level)); }

}  // namespace

void XianjiePage::LoadCallBack() {
  xianjie_grid_ = Place<GridScroll<XianjieRow>>(
      "ph_xj_list", [this](RenderNode& cell, const XianjieRow& row) { DrawCell(cell, row); });
  xianjie_grid_->SetSelectCallBack(
      [this](const XianjieRow& row, int) { SelectXianjieGridHandler(row); });
  current_attrs_ = Place<AttrList>("ph_xj_attr");
  next_attrs_ = Place<AttrList>("ph_xj_next_attr");
  OnClick("btn_up", [this] { OnXianjieGridPage(1); });
  OnClick("btn_down", [this] { OnXianjieGridPage(-1); });
  OnClick("btn_up_xianjie", [] { XianjieCtrl::SendXianJieUpLevel(); });
  OnClick("btn_xianjie_attr", [] {
    DescTip::SetContent(Lang("Role", "XianjieAfterTips"), Lang("Role", "XianjieTips"));
  });
  UntilRelease() += data_.info.Follow(*this);
  UntilRelease() +=
      RoleData::Instance().NotifyAttrChange(&RoleVo::shengwang, [this] { UpdateShengwangValue(); });
  UntilRelease() +=
      RoleData::Instance().NotifyAttrChange(&RoleVo::avatar_key_big, [this] { UpdateHeadImg(); });
  UpdateHeadImg();
}

// A head picture still on its way must not land on an image that is gone.
void XianjiePage::ReleaseCallBack() {
  select_xianjie_lv_ = 0;
  AvatarManager::Instance().CancelUpdateAvatar(Image("img_head"));
}

void XianjiePage::OnFlush(const FlushRequests&) {
  const int current = CurrentRank();
  FlushShenjiSkill();
  std::vector<XianjieRow> ranks;
  for (int level = 1; level <= data_.GetMaxXianJieLv(); ++level)
    ranks.push_back(*data_.GetXianJieCfgByLv(level));
  xianjie_grid_->SetDataList(std::move(ranks));

  const XianjieRow* held = data_.GetXianJieCfgByLv(current);
  current_attrs_->FlushAttrView(CommonDataManager::GetAttributteByClass(held));
  Text("lbl_curlevel_val").Set(Format("%d", current));
  Text("prof_xj_xj").Set(held ? held->name : Lang("Shengwang", "NoXianjie"));

  if (select_xianjie_lv_ != current) {
    select_xianjie_lv_ = current;
    if (current > 0) xianjie_grid_->SetSelected(current);
    // The grid counts its pages from 1; a role without a rank sees the first.
    xianjie_grid_->JumpToPage(std::max((current + kRanksPerPage - 1) / kRanksPerPage, 1));
  }
  // The chosen rank keeps its frame; before any rank is held the first one wears it, as the one
  // the panel shows next.
  if (!xianjie_grid_->GetSelectIndex()) xianjie_grid_->SetSelected(std::max(select_xianjie_lv_, 1));
  UpdateRightAttr();
  UpdateShengwangValue();

  const XianjieRow* next = data_.GetXianJieCfgByLv(current + 1);
  const bool short_of = next && RoleData::Vo().shengwang < next->shengwang;
  Text("lbl_xj_need_sw").Set(Format("%d", next ? next->shengwang : 0));
  Text("lbl_xj_need_sw").SetColor(short_of ? COLOR3B::RED : COLOR3B::YELLOW);
}

void XianjiePage::FlushShenjiSkill() {
  const SkillData& skills = SkillData::Instance();
  const SkillClientRow* client = skills.GetSkillClientConfig(kShenjiSkillId);
  const SkillLevelRow* level =
      skills.GetSkillConfigByIdLevel(kShenjiSkillId, skills.LevelOf(kShenjiSkillId));
  const std::string text = SkillData::RepleCfgContent(client ? client->description : "", level);
  Rich("rich_curShenji_content").Set(Colored(text, COLOR3B::WHITE));
}

void XianjiePage::DrawCell(RenderNode& cell, const XianjieRow& row) const {
  const bool beyond = row.level > CurrentRank();
  cell.Image("img_xianjie_icon").SetPicture(RankIcon(row.level));
  cell.Image("img_xianjie_icon").SetGray(beyond);
  cell.Text("lbl_xianjie_name").Set(row.name);
  cell.Text("lbl_xianjie_name").SetColor(beyond ? COLOR3B::WHITE : COLOR3B::YELLOW);
}

void XianjiePage::SelectXianjieGridHandler(const XianjieRow& row) {
  if (row.level == 0 || row.level == select_xianjie_lv_) return;
  select_xianjie_lv_ = row.level;
  UpdateRightAttr();
}

// From the page that the grid shows, whether the flush or a drag put it there.
void XianjiePage::OnXianjieGridPage(int direction) {
  const int page = xianjie_grid_->GetCurPageIndex() + direction;
  xianjie_grid_->JumpToPage(std::clamp(page, 1, xianjie_grid_->GetPageCount()));
}

void XianjiePage::UpdateRightAttr() {
  const int current = CurrentRank();
  const bool is_next = select_xianjie_lv_ == current || select_xianjie_lv_ == 0;
  const int shown = is_next ? current + 1 : select_xianjie_lv_;
  Text("next_xj_txt").Set(LangAt("Shengwang", "ShowXianjieTitle", is_next ? 1 : 2));
  Text("lbl_level_val").Set(Format("%d", shown));
  const XianjieRow* row = data_.GetXianJieCfgByLv(shown);
  Show("layout_xj_next_attr", row != nullptr);
  Show("lbl_max_jie_tips", row == nullptr);
  if (row) next_attrs_->FlushAttrView(CommonDataManager::GetAttributteByClass(row));
  // A role without a rank has no icon of its own ("xianjie_icon_0" names nothing), so the large
  // icon shows the first rank, which is the one it climbs to next.
  Image("img_xianjie_icon2").SetPicture(RankIcon(std::max(select_xianjie_lv_, 1)));
}

void XianjiePage::UpdateHeadImg() {
  const RoleVo& vo = RoleData::Vo();
  AvatarManager::Instance().UpdateAvatarImg(Image("img_head"), vo.role_id, vo.prof, true);
}

void XianjiePage::UpdateShengwangValue() {
  Text("lbl_xj_sw").Set(Format("%d", RoleData::Vo().shengwang));
}

}  // namespace corvanth
