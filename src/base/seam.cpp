#include "base/seam.h"

#include <algorithm>

#include "base/log.h"

namespace corvanth {
namespace {

thread_local SeamBase* newest_seam = nullptr;

// "corvanth::PlaceSeams::PlaceSeams()" -> "PlaceSeams": the class of a constructor, or else the
// function that made the seam.
std::string OwnerOf(std::string_view made_in) {
  std::string function(made_in);
  for (const std::string_view hidden : {"(anonymous namespace)::", "{anonymous}::", "corvanth::"}) {
    for (size_t at; (at = function.find(hidden)) != std::string::npos;)
      function.erase(at, hidden.size());
  }
  function.erase(std::min(function.find('('), function.size()));
  function.erase(0, function.find_last_of(' ') + 1);
  const size_t last = function.rfind("::");
  if (last == std::string::npos) return function;
  const std::string_view whole = function;
  const std::string_view method = whole.substr(last + 2);
  const std::string_view owner = whole.substr(0, last);
  const size_t before = owner.rfind("::");
  const std::string_view class_name = before == owner.npos ? owner : owner.substr(before + 2);
  return std::string(class_name == method ? owner : whole);
}

// "/home/me/corvanth/src/world/scene/place_seams.h" -> "world/scene/place_seams.h", and a test's
// from the top: "tests/world/scene_test.cpp".
std::string_view FromSrc(std::string_view path) {
  if (const size_t src = path.rfind("src/"); src != std::string_view::npos) {
    return path.substr(src + 4);
  }
  const size_t tests = path.rfind("tests/");
  return tests == std::string_view::npos ? path : path.substr(tests);
}

std::string Place(const Origin& origin) {
  return Format("%s:%d", FromSrc(origin.file_name()), origin.line());
}

}  // namespace

SeamBase::SeamBase(std::string_view kind, std::string_view name, Origin origin)
    : kind_(kind), name_(name), origin_(origin), older_(newest_seam) {
  if (older_) older_->newer_ = this;
  newest_seam = this;
}

SeamBase::~SeamBase() {
  if (older_) older_->newer_ = newer_;
  (newer_ ? newer_->older_ : newest_seam) = older_;
}

void SeamBase::ReportRefused(std::string_view what, const Registration* first,
                             Origin second) const {
  ErrorLog("[Seam] %s.%s refused %s from %s; %s holds it. Override replaces one on purpose.",
           OwnerOf(origin_.function_name()), name_, what, Place(second),
           first ? Place(first->GetOrigin()) : std::string("another"));
}

std::vector<SeamCatalogue::Entry> SeamCatalogue::Entries() {
  std::vector<Entry> entries;
  const SeamBase* oldest = newest_seam;
  while (oldest && oldest->older_) oldest = oldest->older_;
  for (const SeamBase* seam = oldest; seam; seam = seam->newer_) {
    entries.push_back({.owner = OwnerOf(seam->origin_.function_name()),
                       .file = std::string(FromSrc(seam->origin_.file_name())),
                       .kind = seam->kind_,
                       .name = seam->name_,
                       .answered = seam->Answered()});
  }
  return entries;
}

}  // namespace corvanth
