/*
 * Builds the texts soul windows show from a soul's row and the shared sheets. Attribute lines and
 * total lines both go through AttName and AttrValue, so a rate is formatted in one place. An id or
 * type without a row gives an empty name.
 */
#include "features/inventory/souls/soul_texts.h"

#include "features/inventory/souls/soul_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/text/markup.h"

namespace corvanth::SoulTexts {
namespace {

// Held in hundredths of a per cent.
constexpr int kRateTypes[] = {2, 4, 6, 8, 9, 12, 15, 16};
constexpr int kPerCent = 100;

std::string GetJuHunNameById(int id) {
  const SoulRow* soul = SoulData::Instance().Sheets().SetJuHunItemId(id, 1);
  return soul ? Name(*soul) : "";
}

}  // namespace

std::string Name(const SoulRow& soul) { return Colored(soul.hun_name, JUHUN_COLOR[soul.color]); }

std::string AttName(int type) {
  const SoulAbilityRow* row =
      FindBy(SoulData::Instance().Sheets().ability_table, &SoulAbilityRow::seq, type);
  return row ? row->ability_name : "";
}

std::string AttrValue(const SoulAttr& attr) {
  if (!Contains(kRateTypes, attr.type)) return Format("%d", attr.value);
  // The %g format drops trailing zeros: 150 gives "1.5%" and 200 gives "2%".
  return Format("%g%%", static_cast<double>(attr.value) / kPerCent);
}

std::string AttrLine(const SoulRow& soul, int place) {
  const std::vector<SoulAttr> attrs = soul.Attrs();
  const SoulAttr* attr = At(attrs, place);
  return attr ? Lang("JuHun", "AttrDesc", AttName(attr->type), AttrValue(*attr)) : "";
}

// A total's rate keeps only its whole per cent: 250 reads "2%".
std::string TotalLine(const SoulAttr& attr) {
  // Types that are not rates are cut by 0, so their value stays whole.
  const int64_t cut = Contains(kRateTypes, attr.type) ? attr.value % kPerCent : 0;
  return AttName(attr.type) +
         Format("{wordcolor;01ab24; +%s}", AttrValue({attr.type, attr.value - cut}));
}

std::string SplitQuestion(const SoulRow& soul, const SoulRecipeRow& recipe) {
  const std::string first = GetJuHunNameById(recipe.stuff_hun_id1.value_or(0));
  if (!recipe.stuff_hun_id2) {
    return Lang("JuHun", "ChaiJie3", Name(soul), first, recipe.godsoul_stone_num,
                soul.contain_hun_score);
  }
  const std::string second = GetJuHunNameById(*recipe.stuff_hun_id2);
  // The shorter question needs level 1 as well as a zero in one of the two amounts. From level 2
  // on the full question is used, even if it names a 0.
  if (soul.level == 1 && (recipe.godsoul_stone_num == 0 || soul.contain_hun_score == 0)) {
    return Lang("JuHun", "ChaiJie4", Name(soul), first, second, recipe.hun_stone_num);
  }
  return Lang("JuHun", "ChaiJie2", Name(soul), first, second, recipe.hun_stone_num,
              recipe.godsoul_stone_num, soul.contain_hun_score);
}

}  // namespace corvanth::SoulTexts
