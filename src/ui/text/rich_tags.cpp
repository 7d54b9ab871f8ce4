/*
 * Turns one brace tag into runs appended to the list that the RichTag was given. RichTags looks a
 * handler up by tag name; the handler reads fields as text or numbers and calls the Add methods,
 * which all build on the coloured AddText and so start from the surrounding style.
 */
#include "ui/text/rich_tags.h"

#include "base/maths.h"
#include "base/text.h"
#include "framework/resources/res_path.h"
#include "ui/text/markup.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr int kStandardFaces = 40;
constexpr float kFaceToFontSize = 1.4F;

void ShowPoint(RichTag& tag) {
  tag.AddText(Format("%s(%d,%d)", tag.Field(0), tag.Int(1), tag.Int(2)), Theme::GetColor("link"));
}

void ShowLink(RichTag& tag) {
  // The target in field 0 goes into `link` rather than a callback, so RichText hands it to
  // whatever SetOnLink last set.
  tag.AddLink(tag.Field(1), Theme::GetColor("link"), nullptr).link = tag.Field(0);
}

void ShowImage(RichTag& tag) {
  if (tag.Options().from_player) return;
  tag.AddPicture(PicturePath::FromText(tag.Field(0))->value, static_cast<float>(tag.Int(1)));
}

}  // namespace

std::string RichTag::Field(int index) const {
  const std::string* field = At(fields_, index);
  return field ? UnescapeMarkup(*field) : std::string();
}

int RichTag::Int(int index) const { return ParseInt(Field(index)).value_or(0); }

int64_t RichTag::Int64(int index) const { return ParseInt64(Field(index)).value_or(0); }

RichRun& RichTag::AddText(std::string_view text) { return AddText(text, style_.color); }

// The reference points into the run vector, so the next Add call can invalidate it: finish one run
// before adding another.
RichRun& RichTag::AddText(std::string_view text, Color color) {
  RichRun& run = runs_.emplace_back(RichRun{.text = std::string(text), .style = style_});
  run.style.color = color;
  return run;
}

RichRun& RichTag::AddLink(std::string_view text, Color color, std::function<void()> on_click) {
  RichRun& run = AddText(text, color);
  run.style.underline = true;
  run.on_click = std::move(on_click);
  return run;
}

RichRun& RichTag::AddPicture(std::string_view path, float height) {
  RichRun& run = AddText({});
  run.picture = path;
  run.picture_height = height;
  return run;
}

RichRun& RichTag::AddNode(std::function<std::unique_ptr<Node>()> make_node) {
  RichRun& run = AddText({});
  run.make_node = std::move(make_node);
  return run;
}

// At font size 20 a face from 1 to 40 is a picture 28 high. Number 45 shows as "/45", and a
// missing number reads as 0 and shows as "/00".
void RichTag::AddFace(int number) {
  if (number < 1 || number > kStandardFaces) {
    AddText(Format("/%02d", number));
  } else {
    AddPicture(ResPath::GetFace(number), style_.size * kFaceToFontSize);
  }
}

RichTags::RichTags() {
  built_in_ += Register("face", [](RichTag& tag) { tag.AddFace(tag.Int(0)); });
  built_in_ +=
      Register("r", [](RichTag& tag) { tag.AddText(tag.Field(1), Theme::GetColor("gold")); });
  built_in_ += Register("point", ShowPoint);
  built_in_ += Register("link", ShowLink);
  built_in_ += Register("image", ShowImage);
}

}  // namespace corvanth
