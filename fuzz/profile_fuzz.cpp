// The profile: any text either restores a profile or is refused; a restored profile saves to
// text that restores to the same save.
#include "data/storage_service.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto restored = game::StorageService::FromJson(fuzz::text(data, size));
  if (!restored) return 0;
  const std::string saved = game::StorageService::ToJson(*restored);
  const auto again = game::StorageService::FromJson(saved);
  fuzz::require(again.has_value());
  fuzz::require(game::StorageService::ToJson(*again) == saved);
  return 0;
}
