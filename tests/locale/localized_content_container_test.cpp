// Language variants of an object: exactly the current language's variants show, the default
// only when none matches.
#include "locale/localized_content_container.hpp"

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"
#include "locale/language.hpp"

namespace game {
namespace {

// The pointers refer to the sign built last. A test that calls build() in a loop adds another sign
// to the same world each time and checks only the newest.
struct ContentTest : ::testing::Test {
  engine::World world;
  LocalizedContent* fallback = nullptr;
  LocalizedContent* german = nullptr;
  LocalizedContent* english = nullptr;
  LocalizedContentContainer* container = nullptr;


  LocalizedContent* variant(engine::GameObject& parent, const char* name, const char* language) {
    auto* c = &world.createObject(name, &parent).addComponent<LocalizedContent>();
    c->language = language;
    return c;
  }
  void build(bool defaultListed = false) {
    // Holds awake back until the container has its default and its list; otherwise it would choose
    // while both were still unset.
    engine::World::BuildScope scope(world);
    engine::GameObject& sign = world.createObject("sign");
    // Has the same language as the listed English variant, but counts as a match only when it is
    // in the list too.
    fallback = variant(sign, "default", "en");
    german = variant(sign, "de", "de");
    english = variant(sign, "en", "en");
    container = &sign.addComponent<LocalizedContentContainer>();
    container->defaultContent = fallback;
    container->content = {german, english};
    if (defaultListed) container->content.push_back(fallback);
  }
  bool shown(LocalizedContent* c) const { return c->gameObject().activeSelf(); }
};

TEST_F(ContentTest, ShowsTheVariantsOfTheCurrentLanguage) {
  struct Case {
    const char* language;
    bool fallback, german, english;
  };
  // French matches nothing in the list, so the default shows. English shows only the listed
  // variant, although the default is marked "en" as well.
  for (const Case c :
       {Case{"fr", true, false, false}, Case{"de", false, true, false}, Case{"en", false, false, true}}) {
    SCOPED_TRACE(c.language);
    // Set before build(), because the container makes its choice while the sign is being built.
    Language::Of(world).SetCurrent(c.language);
    build();
    EXPECT_EQ(shown(fallback), c.fallback);
    EXPECT_EQ(shown(german), c.german);
    EXPECT_EQ(shown(english), c.english);
  }
}

TEST_F(ContentTest, RefreshesWhenActivatedAgain) {
  Language::Of(world).SetCurrent("de");
  build();
  Language::Of(world).SetCurrent("fr");
  // Switching the object off and on makes the container choose again, now for French, which has no
  // variant and so brings up the default.
  container->gameObject().setActive(false);
  container->gameObject().setActive(true);
  EXPECT_TRUE(shown(fallback));
  EXPECT_FALSE(shown(german));
}

TEST_F(ContentTest, ADefaultThatIsAlsoListedShowsForItsLanguageOrWhenNothingMatches) {
  struct Case {
    const char* language;
    bool fallback, german, english;
  };
  // For "en" two listed entries match and both show. For "de" the default is hidden like any other
  // listed variant that does not match. For "fr" it shows because nothing matches.
  for (const Case c : {Case{"de", false, true, false}, Case{"en", true, false, true}, Case{"fr", true, false, false}}) {
    SCOPED_TRACE(c.language);
    Language::Of(world).SetCurrent(c.language);
    build(/*defaultListed=*/true);  // the default is an "en" variant in the list as well
    EXPECT_EQ(shown(fallback), c.fallback);
    EXPECT_EQ(shown(german), c.german);
    EXPECT_EQ(shown(english), c.english);
  }
}

TEST_F(ContentTest, DestroyedVariantsAreSkipped) {
  Language::Of(world).SetCurrent("de");
  build();
  // Removes the only "de" variant while the container still lists it. The refresh has to pass over
  // that entry, finds no match and falls back to the default. The german pointer must not be used
  // after this.
  world.destroyNow(german->gameObject());
  container->Refresh();
  EXPECT_TRUE(shown(fallback));
}

}  // namespace
}  // namespace game
