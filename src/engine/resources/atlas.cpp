/*
 * Reads a sheet of pictures: a property list that names the frames, and the JPEG or PNG that holds
 * their pixels. ReadAtlas parses the list, decodes the sheet once and has CutFrame copy each frame
 * into a bitmap of its own. A single bad frame fails the whole atlas. Entries may use either of
 * two spellings for their keys, which ValueOf looks up together.
 */
#include "engine/resources/atlas.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>

#include "base/content.h"
#include "base/maths.h"
#include "base/text.h"
#include "engine/graphics/imaging.h"

namespace corvanth {
namespace {

// The value that follows one of these keys in a dictionary.
pugi::xml_node ValueOf(pugi::xml_node dict, std::initializer_list<std::string_view> keys) {
  // A property list puts each value right after its key. The first match in the dictionary's order
  // wins, whatever the order of `keys`. With no match the node is empty, which pugixml lets
  // callers query like any other.
  for (const pugi::xml_node key : dict.children("key")) {
    if (Contains(keys, key.child_value())) return key.next_sibling();
  }
  return {};
}

// The numbers of a text such as "{{2,4},{30,60}}".
template <size_t Count>
std::optional<std::array<double, Count>> Numbers(pugi::xml_node value) {
  // Dropping the braces flattens the nesting, so the example becomes four numbers, and the count
  // alone tells a rectangle from a pair.
  const auto pieces = Split(ReplaceAll(ReplaceAll(value.child_value(), "{", ""), "}", ""), ",");
  if (pieces.size() != Count) return std::nullopt;
  std::array<double, Count> numbers{};
  for (size_t i = 0; i < Count; ++i) {
    const std::optional<double> number = ParseNumber(Trim(pieces[i]));
    // The negated comparison refuses NaN too, before the numbers are rounded to integers.
    if (!number || !(std::abs(*number) <= kMaxImageSide)) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

// A rotated frame lies on the sheet turned a quarter clockwise. A trimmed one lacks its clear
// margins, and its offset is that of its centre from the whole picture's.
Result<std::shared_ptr<Picture>> CutFrame(pugi::xml_node entry, const Bitmap& sheet) {
  const auto rect = Numbers<4>(ValueOf(entry, {"frame", "textureRect"}));
  if (!rect) return Fail("no rectangle");
  const int left = RoundToInt((*rect)[0]);
  const int top = RoundToInt((*rect)[1]);
  const int width = RoundToInt((*rect)[2]);
  const int height = RoundToInt((*rect)[3]);
  const bool rotated =
      std::string_view(ValueOf(entry, {"rotated", "textureRotated"}).name()) == "true";
  // Width and height are those of the upright frame: one of 30 by 60 takes up 60 by 30 on the
  // sheet when rotated.
  if (std::min({left, top, width, height}) < 0 || left + (rotated ? height : width) > sheet.width ||
      top + (rotated ? width : height) > sheet.height) {
    return Fail("lies outside the sheet");
  }

  Bitmap pixels(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The upright frame's top left is the top right of its turned place. For a frame 2 wide and
      // 3 high, pixel (0,0) comes from (left + 2, top) and pixel (1,2) from (left, top + 1).
      pixels.At(x, y) =
          rotated ? sheet.At(left + height - 1 - y, top + x) : sheet.At(left + x, top + y);
    }
  }
  std::shared_ptr<Picture> picture = Picture::FromBitmap(std::move(pixels));
  if (const auto whole = Numbers<2>(ValueOf(entry, {"sourceSize", "spriteSourceSize"}))) {
    const auto offset =
        Numbers<2>(ValueOf(entry, {"offset", "spriteOffset"})).value_or(std::array<double, 2>{});
    picture->size = {(*whole)[0], (*whole)[1]};
    // A 60 by 40 cut from a whole of 100 by 80, with offset (5,-10), lies at (20 + 5, 20 - 10) =
    // (25,10).
    picture->painting.area = {(picture->size.width - width) / 2 + offset[0],
                              (picture->size.height - height) / 2 + offset[1], width, height};
  }
  return picture;
}

std::string WithExtension(std::string_view path, const char* extension) {
  return std::filesystem::path(path).replace_extension(extension).string();
}

}  // namespace

std::string PlistPathOf(std::string_view path) { return WithExtension(path, ".plist"); }

Result<Bitmap> ReadBitmap(const ContentRoot& content, std::string_view path) {
  const Result<std::string> bytes = content.Read(path);
  if (!bytes) return bytes.GetError();
  Result<Bitmap> bitmap = DecodeImage(*bytes);
  // The decoder sees only the bytes, so the path is added here.
  if (!bitmap) return Fail("%s: %s", path, bitmap.Message());
  return bitmap;
}

Result<Atlas> ReadAtlas(const ContentRoot& content, const std::string& plist_path) {
  if (!content.Exists(plist_path)) return Atlas{};
  const Result<std::string> text = content.Read(plist_path);
  if (!text) return text.GetError();
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(text->data(), text->size()); !parsed) {
    return Fail("%s: %s at byte %d", plist_path, parsed.description(), parsed.offset);
  }
  const pugi::xml_node frames = ValueOf(document.child("plist").child("dict"), {"frames"});
  // A document without the expected outer elements ends here too, as looking for children of an
  // empty node gives an empty node.
  if (!frames) return Fail("%s: no list of frames", plist_path);

  const std::string jpeg = WithExtension(plist_path, ".jpg");
  // The JPEG is taken if both exist.
  const Result<Bitmap> sheet =
      ReadBitmap(content, content.Exists(jpeg) ? jpeg : WithExtension(plist_path, ".png"));
  if (!sheet) return sheet.GetError();

  Atlas atlas;
  for (const pugi::xml_node name : frames.children("key")) {
    const auto picture = CutFrame(name.next_sibling(), *sheet);
    if (!picture)
      return Fail("%s: frame %s: %s", plist_path, name.child_value(), picture.Message());
    atlas.frames[name.child_value()] = *picture;
  }
  return atlas;
}

}  // namespace corvanth
