/*
 * Sums attribute sets and works out combat power by looping over two tables of pointers to
 * Attribute's members. One table names every field and drives the addition; the other weighs the
 * fields that count towards combat power.
 */
#include "protocol/attribute.h"

#include "base/maths.h"

namespace corvanth {
namespace {

// What one point of a flat attribute is worth.
struct Worth {
  int64_t Attribute::*member;
  double capability;
};

// A field without a row here adds nothing to combat power: that holds for move_speed and all the
// rates.
constexpr Worth kWorths[] = {
    {&Attribute::max_hp, 0.5},        {&Attribute::gong_ji, 10},
    {&Attribute::fa_gong_ji, 10},     {&Attribute::fang_yu, 10},
    {&Attribute::fa_fang_yu, 10},     {&Attribute::po_jia, 10},
    {&Attribute::ming_zhong, 5},      {&Attribute::shan_bi, 5},
    {&Attribute::bao_ji, 5},          {&Attribute::jian_ren, 5},
    {&Attribute::fujia_shanghai, 15}, {&Attribute::dikang_shanghai, 15},
    {&Attribute::wuxing_gongji, 10},  {&Attribute::wuxing_fangyu, 10},
};

}  // namespace
namespace {

// The order of the rows is the order that AttributeFields hands out, and IsRate goes by the "per_"
// at the start of a name.
constexpr AttributeField kFields[] = {
    {"max_hp", &Attribute::max_hp},
    {"gong_ji", &Attribute::gong_ji},
    {"fang_yu", &Attribute::fang_yu},
    {"po_jia", &Attribute::po_jia},
    {"ming_zhong", &Attribute::ming_zhong},
    {"shan_bi", &Attribute::shan_bi},
    {"bao_ji", &Attribute::bao_ji},
    {"jian_ren", &Attribute::jian_ren},
    {"fa_gong_ji", &Attribute::fa_gong_ji},
    {"fa_fang_yu", &Attribute::fa_fang_yu},
    {"fujia_shanghai", &Attribute::fujia_shanghai},
    {"dikang_shanghai", &Attribute::dikang_shanghai},
    {"wuxing_gongji", &Attribute::wuxing_gongji},
    {"wuxing_fangyu", &Attribute::wuxing_fangyu},
    {"move_speed", &Attribute::move_speed},
    {"per_add_exp", &Attribute::per_add_exp},
    {"per_baoji", &Attribute::per_baoji},
    {"per_baoji_jiacheng", &Attribute::per_baoji_jiacheng},
    {"per_baoshang_jiacheng", &Attribute::per_baoshang_jiacheng},
    {"per_fujia_shanghai", &Attribute::per_fujia_shanghai},
    {"per_gongji", &Attribute::per_gongji},
    {"per_kangbao", &Attribute::per_kangbao},
    {"per_maxhp", &Attribute::per_maxhp},
    {"per_maxhp_jiacheng", &Attribute::per_maxhp_jiacheng},
    {"per_mianshang", &Attribute::per_mianshang},
    {"per_pofang", &Attribute::per_pofang},
    {"per_pojia_jiacheng", &Attribute::per_pojia_jiacheng},
    {"per_pve_add_hurt", &Attribute::per_pve_add_hurt},
    {"per_pve_reduce_hurt", &Attribute::per_pve_reduce_hurt},
    {"per_pvp_add_hurt", &Attribute::per_pvp_add_hurt},
    {"per_pvp_reduce_hurt", &Attribute::per_pvp_reduce_hurt},
    {"per_shanghai_add", &Attribute::per_shanghai_add},
    {"per_shanghai_reduce", &Attribute::per_shanghai_reduce},
    {"per_skill_hurt_add", &Attribute::per_skill_hurt_add},
    {"per_skill_hurt_reduce", &Attribute::per_skill_hurt_reduce},
};
// A field added to Attribute without a row above stops the build here. Only the number of rows is
// compared, so a row repeated in place of another still passes.
static_assert(std::size(kFields) * sizeof(int64_t) == sizeof(Attribute));

}  // namespace

// The span views a constant table that lasts as long as the program, so callers may keep it.
std::span<const AttributeField> AttributeFields() { return kFields; }

int64_t CapabilityOf(const Attribute& attribute) {
  double capability = 0;
  for (const Worth& worth : kWorths) {
    capability += static_cast<double>(attribute.*worth.member) * worth.capability;
  }
  // Rounded down once, after the sum, so that halves from max_hp still count together: max_hp 101
  // and gong_ji 3 give 50.5 + 30 = 80.5, hence 80.
  return FloorToInt64(capability);
}

Attribute& operator+=(Attribute& total, const Attribute& added) {
  // Rates add up as plainly as flat values: 500 and 300 make 800.
  for (const auto& [name, member] : AttributeFields()) total.*member += added.*member;
  return total;
}

}  // namespace corvanth
