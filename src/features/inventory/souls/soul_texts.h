#pragma once

#include <string>

#include "protocol/soul.h"

// What the soul windows say about a soul. All of it is markup but AttName and AttrValue.
namespace corvanth::SoulTexts {

// In the colour of its grade.
std::string Name(const SoulRow& soul);
std::string AttName(int type);
// "120", or "1.5%" for a rate.
std::string AttrValue(const SoulAttr& attr);
// Its attribute at that place, from 0, with its name. Empty if it has none there.
std::string AttrLine(const SoulRow& soul, int place);
// A line of the totals, where a rate is cut to a whole per cent.
std::string TotalLine(const SoulAttr& attr);
// Says what splitting gives back.
std::string SplitQuestion(const SoulRow& soul, const SoulRecipeRow& recipe);

}  // namespace corvanth::SoulTexts
