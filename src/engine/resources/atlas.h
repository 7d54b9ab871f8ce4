#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"
#include "engine/graphics/picture.h"

namespace corvanth {

class ContentRoot;

// The pictures of one sheet, by frame name.
struct Atlas {
  std::map<std::string, std::shared_ptr<const Picture>, std::less<>> frames;
};

// The property list's path, from that of the list or of its sheet.
std::string PlistPathOf(std::string_view path);

// A PNG or JPEG of the content. Errors begin with the path.
Result<Bitmap> ReadBitmap(const ContentRoot& content, std::string_view path);

// Empty when there is no such list. Errors name the file, and the frame that is at fault.
Result<Atlas> ReadAtlas(const ContentRoot& content, const std::string& plist_path);

}  // namespace corvanth
