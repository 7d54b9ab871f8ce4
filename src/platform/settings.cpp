/*
 * Loads the client's settings from a JSON file, passing a read error on as it is and putting the
 * file's path before a parse error, since the parser sees only the text.
 */
#include "platform/settings.h"

#include "base/files.h"
#include "base/json.h"

namespace corvanth {

Result<ClientSettings> ClientSettings::Load(const std::filesystem::path& file) {
  const Result<std::string> text = ReadFile(file);
  if (!text) return text.GetError();
  Result<ClientSettings> settings = ParseRecord<ClientSettings>(*text);
  if (!settings) return Fail("%s: %s", file.string(), settings.Message());
  return settings;
}

}  // namespace corvanth
