// The translations table, then a lookup and a substitution in every language it names.
#include "fuzz_input.hpp"
#include "locale/language.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  game::Language language;
  if (!language.LoadTranslationsFromText(fuzz::text(data, size))) return 0;
  for (const char* code : {"en", "de", "ja", "zh-Hans", "xx"}) {
    language.SetCurrent(code);
    language.GetText("success1");
    language.GetText("success1", {{"score", "12"}});
  }
  return 0;
}
