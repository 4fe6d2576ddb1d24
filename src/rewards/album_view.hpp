// The tower album ("12_Album"), opened from the rewards tower: one picture of a finished tower
// at a time, large, with its date, height and bricks; arrows leaf to the next or the one before
// (best first), the back button or key returns to the rewards tower. An empty album says so in
// a friendly line. A grown-up can save the picture shown to the user's pictures folder: the
// button asks the grown-ups' gate first, and only a right answer writes the file, under a name
// the game makes, never over one that is there; the screen then says where it went.
#pragma once

#include <string>
#include <vector>

#include "app/back_key.hpp"
#include "app/screen_exit.hpp"
#include "data/tower_album.hpp"
#include "engine/core/object.hpp"
#include "framework/view.hpp"

namespace engine {
class AudioSource;
class GameObject;
class Label;
class UiImage;
}  // namespace engine

namespace game {

namespace MarrowbyUtils {
class MBGateView;
}

class AlbumView : public fw::View {
 public:
  TowerAlbum* album = nullptr;  ///< given by the mediator

  // Scene values.
  engine::Ref<engine::UiImage> picture;
  engine::Ref<engine::Label> date, height, bricks;
  engine::Ref<engine::Label> saved;       ///< where the last picture went, or why not
  engine::Ref<engine::GameObject> page;   ///< the frame, the facts and the save button
  engine::Ref<engine::GameObject> empty;  ///< the line an empty album shows
  engine::Ref<engine::GameObject> previous, next;
  engine::Ref<engine::AudioSource> clickSound;  ///< the back button's and the arrows'
  engine::Ref<MarrowbyUtils::MBGateView> parentalGate;
  BackKey backKey;

  /// Reads the album and shows its best page.
  void Init();
  void OnNext();
  void OnPrevious();
  /// Asks the gate, and on a right answer saves the page shown to the pictures folder.
  void OnSave();
  void OnBack();

  /// The page shown now; -1 with none.
  int Index() const { return pages_.empty() ? -1 : index_; }
  const std::vector<AlbumPage>& Pages() const { return pages_; }

  void update() override;

 private:
  /// Shows page `index` (kept within the pages); a page whose picture cannot be read is taken
  /// out and the next one shown instead.
  void Show(int index);
  void SaveShown();

  std::vector<AlbumPage> pages_;
  int index_ = 0;
  ScreenExit exit_;
};

}  // namespace game
