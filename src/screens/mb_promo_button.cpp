/*
 * Labels a store button in the device's language and leads a press to the store. Waking fills the
 * shared text table, settles on a locale, sets the caption and keeps the headline for later. A
 * press then opens the platform's address directly or, with forceShowingGate set, hands it to a
 * newly made MBGate, which opens it itself on a right answer. The gate's close signal comes back
 * here, where a back key that is still down is remembered before OnClose is raised.
 */
#include "screens/mb_promo_button.hpp"

#include "app/back_key.hpp"
#include "engine/app/platform.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"
#include "locale/marrowby_utils.hpp"
#include "screens/mb_gate.hpp"

namespace game::MarrowbyUtils {

std::vector<std::string> MBPromoButton::supportedLanguages;
MBPromoButton::TextTable MBPromoButton::languageKeys;

namespace {

constexpr const char* MORE_APPS_KEY = "ui.moreapps";
constexpr const char* HEADLINE_KEY = "ui.headline";

struct Row {
  const char* language;
  const char* moreApps;
  const char* headline;
};

// The button's texts; the Italian headline ends with a space, as the publisher wrote it.
constexpr Row kRows[] = {
    {"en", "More Apps", "Answer to continue"},
    {"de", "Weitere Apps", "Antworten, um fortzufahren"},
    {"es", "Más apps", "Responde para continuar"},
    {"fr", "Plus d’applications", "Répondez pour continuer"},
    {"it", "Più App", "Rispondi per continuare "},
    {"nl", "Meer apps", "Beantwoorden om door te gaan"},
    {"pt", "Mais Apps", "Responda para continuar"},
    {"tr", "Daha fazla uygulama", "Devam etmek için cevapla"},
    {"zh", "更多 App", "回答以继续"},
    {"ru", "Еще приложения", "Ответь, чтобы продолжить"},
    {"ja", "他のアプリを見る", "答えて次に進む"},
    {"ko", "더많은앱", "계속하려면 질문에 답하세요"},
    {"sv", "Mer Apps", "Svara för att fortsätta"},
    {"zh-Hans", "更多 App", "回答以继续"},
    {"zh-Hant", "更多 App", "回答以繼續"},
};

}  // namespace

void MBPromoButton::BuildTextTable() {
  // The table is static and every button's awake() runs this, so without the clear a second button
  // would append each language to the list again.
  supportedLanguages.clear();
  languageKeys.clear();
  for (const Row& row : kRows) {
    supportedLanguages.emplace_back(row.language);
    languageKeys[row.language] = {{MORE_APPS_KEY, row.moreApps}, {HEADLINE_KEY, row.headline}};
  }
}

std::string MBPromoButton::TextFor(const std::string& locale, const std::string& key) {
  const auto language = languageKeys.find(locale);
  // Looked up with find() rather than operator[], so asking for an unknown locale adds no empty
  // entry to the shared table.
  if (language == languageKeys.end()) return "";
  const auto text = language->second.find(key);
  return text == language->second.end() ? "" : text->second;
}

void MBPromoButton::awake() {
  BuildTextTable();
  const auto* platform = world().findService<engine::Platform>();
  const std::string code = CodeFor(platform ? platform->systemLanguage() : std::string("English"));
  // English stands unless the code matches a table entry exactly: "sv" is listed and gives "sv",
  // while a code such as "pl" is not and leaves "en".
  locale = "en";
  for (const auto& supported : supportedLanguages)
    if (supported == code) locale = code;
  if (moreApps) moreApps->text = TextFor(locale, MORE_APPS_KEY);
  gateHeadline = TextFor(locale, HEADLINE_KEY);
}

std::string MBPromoButton::StoreAddress() const {
  const auto* platform = world().findService<engine::Platform>();
  // Anything but "iOS", a missing platform service included, gets the Google Play address.
  return platform && platform->platformName() == "iOS" ? APPSTORE_LINK : GOOGLE_PLAY_LINK;
}

void MBPromoButton::OpenStore() {
  engine::log::info("open store");
  if (forceShowingGate) {
    openGate(StoreAddress());
    return;
  }
  engine::log::info("open store");
  if (auto* platform = world().findService<engine::Platform>()) platform->openUrl(StoreAddress());
}

bool MBPromoButton::GateTakesBackKey() const {
  const bool gateUp = gate && gate->activeInHierarchy();
  // The key is read again here because the flag is cleared only in update(), which may not have
  // run yet when the page asks.
  return gateUp || (backKeyHeld_ && BackKey::IsDown(world()));
}

void MBPromoButton::update() {
  if (backKeyHeld_ && !BackKey::IsDown(world())) backKeyHeld_ = false;
}

void MBPromoButton::openGate(const std::string& address) {
  // One gate at a time: a second press while it is up does not stack another.
  if (gate) return;
  engine::GameObject* parent = gameObject().parent();
  engine::GameObject* made = world().templates().create(MBGate::TEMPLATE, parent);
  if (!made) return;
  made->transform().setAsLastSibling();  // draws on top
  gate = made;
  auto* component = made->getComponentInChildren<MBGate>();
  if (!component) return;
  if (component->headline) component->headline->text = gateHeadline;
  component->shopURL = address;
  // The gate is a separate object under the button's parent, so the handler checks that the button
  // still exists when the gate closes.
  engine::Ref<MBPromoButton> self(this);
  gateClosed_ = component->OnCloseGate.connect([self] {
    if (!self) return;
    // The press that closed the gate is the gate's: the page under it must not see it too.
    if (BackKey::IsDown(self->world())) self->backKeyHeld_ = true;
    self->gateClosed_.disconnect();
    self->OnClose.emit();
  });
}

}  // namespace game::MarrowbyUtils
