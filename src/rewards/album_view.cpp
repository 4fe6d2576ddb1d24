/*
 * Shows the album one picture at a time and lets the player step, save a copy or leave. Init takes
 * the page list once; after that Show picks the index, loads the picture and refreshes the buttons
 * and texts. Saving goes through the parental gate, so its answer is checked against the page then
 * on show.
 */
#include "rewards/album_view.hpp"

#include <algorithm>
#include <filesystem>

#include "app/scene_names.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"
#include "screens/mb_gate_view.hpp"

namespace game {

void AlbumView::Init() {
  pages_ = album ? album->Pages() : std::vector<AlbumPage>{};
  if (saved) saved->text.clear();
  Show(0);
}

void AlbumView::Show(int index) {
  engine::UiImage* image = picture.get();
  // A page whose picture went bad since the album was read is taken out, and the next shown.
  while (!pages_.empty()) {
    // Clamped again on each pass because the list may have shrunk: if index 2 of 3 pages fails to
    // load, the retry shows index 1. A failed first page is replaced by the one after it.
    index_ = std::clamp(index, 0, int(pages_.size()) - 1);
    std::optional<engine::Picture> pixels = album ? album->LoadPicture(pages_[size_t(index_)]) : std::nullopt;
    if (pixels) {
      auto* render = world().findService<engine::RenderService>();
      if (image) image->sprite = engine::Sprite::fromTexture(render ? render->upload(*pixels) : nullptr);
      break;
    }
    pages_.erase(pages_.begin() + index_);
  }
  const bool any = !pages_.empty();
  if (engine::GameObject* o = page.get()) o->setActive(any);
  if (engine::GameObject* o = empty.get()) o->setActive(!any);
  if (engine::GameObject* o = previous.get()) o->setActive(any && index_ > 0);
  if (engine::GameObject* o = next.get()) o->setActive(any && index_ + 1 < int(pages_.size()));
  // With no pages left, index_ points at nothing and must not be used below.
  if (!any) return;
  const AlbumPage& shown = pages_[size_t(index_)];
  const Language& texts = Language::Of(world());
  if (date) date->text = shown.date;
  if (height) height->text = texts.GetText("album.height", {{"height", std::to_string(shown.height)}});
  if (bricks) bricks->text = texts.GetText("album.bricks", {{"bricks", std::to_string(shown.bricks)}});
}

void AlbumView::OnNext() {
  if (Index() < 0 || index_ + 1 >= int(pages_.size())) return;
  if (clickSound) clickSound->play();
  if (saved) saved->text.clear();
  Show(index_ + 1);
}

void AlbumView::OnPrevious() {
  if (Index() <= 0) return;
  if (clickSound) clickSound->play();
  if (saved) saved->text.clear();
  Show(index_ - 1);
}

void AlbumView::OnSave() {
  if (Index() < 0 || exit_.leaving()) return;
  // The view may be gone by the time the gate answers, so the callback holds a Ref and tests it.
  engine::Ref<AlbumView> self(this);
  const long number = pages_[size_t(index_)].number;  // the page asked for, whatever is shown later
  MarrowbyUtils::ShowGate(parentalGate.get(), [self, number](bool allowed) {
    if (!self || !allowed) return;
    const auto& pages = self->pages_;
    // Looked up by number, since removed pages shift the indexes. The copy is made only if that
    // page is still the one shown.
    const auto it = std::find_if(pages.begin(), pages.end(), [&](const AlbumPage& p) { return p.number == number; });
    if (it != pages.end() && self->Index() == int(it - pages.begin())) self->SaveShown();
  });
}

// An empty path from SaveCopy selects the not-saved text. Without a label the copy is still made,
// just not reported.
void AlbumView::SaveShown() {
  if (!album || Index() < 0) return;
  const std::string path = album->SaveCopy(pages_[size_t(index_)], world().picturesFolder());
  if (!saved) return;
  const Language& texts = Language::Of(world());
  saved->text = path.empty() ? texts.GetText("album.notsaved") : texts.GetText("album.saved", {{"file", path}});
}

void AlbumView::OnBack() {
  exit_.Leave(*this, clickSound.get(), {.load = SceneNames::Rewards, .unload = SceneNames::Album});
}

void AlbumView::update() {
  // While the gate is up the back key is its own (it closes the gate, not the page).
  const bool gateTakesIt = parentalGate && parentalGate->TakesBackKey();
  // Held is called on every frame, with false while the gate or a running exit keeps the key from
  // this page.
  if (backKey.Held(world(), !gateTakesIt && !exit_.leaving())) OnBack();
}

}  // namespace game
