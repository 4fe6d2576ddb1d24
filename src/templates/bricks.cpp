/*
 * Turns the brick JSON files and the face manifest into templates that the world can create by
 * name, and checks the same data for mistakes. Registration parses each file once, records the
 * brick's kind and stores a factory holding the parsed definition; the objects themselves are
 * built when that factory is called. The checker runs the same parser, but collects problems and
 * also looks for the pictures, sounds and card texts that the data names. The list of ids is
 * filled by registration, so it is empty before that. All faces share one skeleton, built on first
 * use.
 */
#include "templates/bricks.hpp"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <nlohmann/json.hpp>

#include "app/layers.hpp"
#include "audio/voice_line.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/resources.hpp"
#include "locale/language.hpp"
#include "play/brick.hpp"
#include "play/mask_helper.hpp"
#include "play/sticky_object.hpp"
#include "templates/bricks_manifest.hpp"
#include "templates/data_report.hpp"
#include "templates/particle_presets.hpp"
#include "tutorial/tutorial_brick.hpp"
#include "tutorial/tutorial_brick_view.hpp"

namespace scenes {

namespace {

using nlohmann::json;

constexpr float kRopeLength = 8;  // world units above the brick
constexpr float kRopeWidth = 0.14f;
constexpr float kIceMargin = 0.12f;  // world units around the brick

// Draw order of a brick's pieces (within the default sorting layer).
enum Order { kRope = -1, kBody = 0, kFace = 1, kExtra = 2, kIce = 3, kAlert = 4 };

constexpr float kMaxBrickSide = 20;   // world units
constexpr float kMinDensity = 0.01f;  // mass per square unit: a brick always has weight

// The stems of the brick template files in "Bricks/", sorted.
std::vector<std::string> brickTemplateFiles(const engine::Resources& resources) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(resources.root()) / "Bricks";
  std::error_code ec;
  std::vector<std::string> stems;
  // Opening the folder with an error code means a missing folder gives an empty loop and a log
  // line instead of an exception.
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") stems.push_back(entry.path().stem().string());
  if (ec) engine::log::error("no brick templates: cannot read " + folder.string());
  // The file system promises no order, so sorting makes registration and problem reports come out
  // the same everywhere.
  std::sort(stems.begin(), stems.end());
  return stems;
}

// The kind members a template leaves out come from the words of its id, as for every shipped
// brick: "heavy", "slippery", "sticky" and "stinky" are special and announced (the first word
// names the card), "tresor" a treasure, "tutorial" the tutorial's brick.
game::BrickKind kindOfIdWords(const std::string& id) {
  // A word counts anywhere in the id, even inside a longer word, and the match is case-sensitive.
  auto has = [&](const char* word) { return id.find(word) != std::string::npos; };
  game::BrickKind kind;
  for (const auto& [word, card] :
       {std::pair{"heavy", "HEAVY"}, {"slippery", "ICE"}, {"sticky", "STICKY"}, {"stinky", "STINKY"}}) {
    if (!has(word)) continue;
    kind.special = true;
    // The order of the table decides, not the order in the id: "sticky_heavy" gets the HEAVY card
    // because "heavy" is tested first, and "sticky" then finds the intro already filled.
    if (kind.intro.empty()) kind.intro = card;
  }
  kind.treasure = has("tresor");
  kind.tutorial = has("tutorial");
  kind.isStinky = has("stinky");
  return kind;
}

// A bound as a reader would write it: 0.01, 10, 1000.
std::string shown(float value) {
  // A stream drops trailing zeros, where std::to_string would write 0.010000 for 0.01.
  std::ostringstream s;
  s << value;
  return s.str();
}

// The manifest the game reads; a missing file leaves every brick without faces.
BricksManifest readManifest(const engine::Resources& resources, std::vector<game::DataProblem>* problems) {
  if (auto text = resources.loadText(kBricksManifest)) return parseBricksManifest(*text, problems);
  DataReport(std::string(kBricksManifest) + ".json", problems).add("", "the file is missing; bricks have no faces");
  return {};
}

engine::SpriteRenderer& addSprite(engine::GameObject& o, const std::string& path, engine::Vec2 size, int order) {
  auto& r = o.addComponent<engine::SpriteRenderer>();
  r.setSprite(path);
  r.size = size;
  r.sortingOrder = order;
  return r;
}

engine::GameObject& child(engine::World& w, engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                          float z = 0) {
  engine::GameObject& o = w.createObject(name, &parent);
  // The layer is copied once, at creation, so a parent needs its final layer before it gets
  // children.
  o.setLayer(parent.layer());
  o.transform().setLocalPosition({at.x, at.y, z});
  return o;
}

engine::AudioSource& addSource(engine::GameObject& o, const std::string& clip) {
  auto& s = o.addComponent<engine::AudioSource>();
  // Without an audio service the source still exists, only without a clip, so callers can keep a
  // reference to it either way.
  if (auto* audio = o.world().findService<engine::Audio>()) s.setClip(audio->clip(clip));
  return s;
}

// The names of the four child objects are the part names that brickFaceSkeleton declares. Rename
// one here and the skeleton's part of that name no longer has a counterpart, so change both
// together.
void buildFace(engine::World& w, engine::GameObject& brick, const BrickFaceArt& f, int index) {
  engine::GameObject& face = child(w, brick, "face_" + std::to_string(index), f.at, -0.01f);
  const engine::Vec2 square{f.size, f.size};
  addSprite(child(w, face, "eyes", {}), f.eyesOpen, square, kFace);
  engine::GameObject& closed = child(w, face, "eyes_closed", {});
  addSprite(closed, f.eyesClosed, square, kFace);
  addSprite(child(w, face, "mouth", {}), f.mouth, square, kFace);
  engine::GameObject& alt = child(w, face, "mouth_alt", {});
  // A face without an alternate mouth uses its plain one in both places; otherwise the clips that
  // swap mouths would leave it with none for a while.
  addSprite(alt, f.mouthAlt.empty() ? f.mouth : f.mouthAlt, square, kFace);
  // Set-up pose: eyes open, the plain mouth.
  closed.setActive(false);
  alt.setActive(false);
  face.addComponent<engine::SkeletonAnimation>(brickFaceSkeleton());
}

// Builds one brick from a parsed definition. `art` is null when the manifest has no entry for the
// id; the brick then has a body but neither faces nor extras. Optional pieces are created only
// when the definition asks for them, and the brick component's matching fields are set only then.
engine::GameObject* buildBrick(engine::World& w, engine::GameObject* parent, const BrickTemplateDef& d,
                               const BrickArt* art) {
  engine::GameObject& root = w.createObject(d.id, parent);
  // Set before any child is made, because child() copies the layer from its parent.
  root.setLayer(game::kBrickLayer);
  addSprite(root, d.sprite, d.size, kBody);

  // The body first, so that the collider is made on it rather than moved onto it.
  engine::Rigidbody2DDef bd;
  // The weight follows from the density and the collider's area: density 0.5 on a collider of 2 by
  // 1 gives a mass of 1.
  bd.useAutoMass = true;
  bd.gravityScale = d.gravityScale;
  root.addComponent<engine::Rigidbody2D>(bd);
  engine::Collider2DDef cd;
  cd.density = d.density;
  cd.friction = d.friction;
  cd.bounciness = d.bounciness;
  root.addComponent<engine::BoxCollider2D>(d.collider, cd);
  addSource(root, d.landSound);  // the brick's own source: the landing sound

  // The rope is centred half its length above the brick's top edge, so its lower end touches the
  // brick. For a brick 2 units high the centre lies at 1 + 4 = 5 and the rope runs from 1 to 9.
  engine::GameObject& rope = child(w, root, "rope", {0, d.size.y / 2 + kRopeLength / 2}, 0.01f);
  addSprite(rope, "art/overlays/rope", {kRopeWidth, kRopeLength}, kRope);
  engine::GameObject& ice = child(w, root, "ice", {}, -0.02f);
  // The margin is added to the whole width and height, so half of it, 0.06, shows on each side: a
  // 2 by 1 brick gets ice of 2.12 by 1.12.
  addSprite(ice, "art/overlays/ice_overlay", d.size + engine::Vec2{kIceMargin, kIceMargin}, kIce);

  // The tutorial brick moves by the tutorial's steps and reports reaching each step's goal.
  game::Brick& brick = d.kind.tutorial ? root.addComponent<game::TutorialBrick>() : root.addComponent<game::Brick>();
  // The cast succeeds only for the brick made as a TutorialBrick just above, so an ordinary brick
  // gets no tutorial view.
  if (auto* tutorial = dynamic_cast<game::TutorialBrick*>(&brick))
    root.addComponent<game::TutorialBrickView>().tutorialBrick = tutorial;
  brick.rope = rope;
  brick.ice = ice;
  brick.kind = d.kind;
  brick.isFrozen = d.isFrozen;

  if (art && d.characters) {
    int i = 0;
    for (const BrickFaceArt& f : art->faces) buildFace(w, root, f, i++);
    // Extras are numbered from 0 again, independently of the faces.
    i = 0;
    for (const BrickExtraArt& x : art->extras)
      addSprite(child(w, root, "extra_" + std::to_string(i++), x.at, -0.015f), x.file, {x.size, x.size}, kExtra);
  }
  if (d.mask) {
    engine::GameObject& mask = child(w, root, "mask", {});
    // The mask repeats the body's picture at the same size, so that the two outlines match.
    addSprite(mask, d.sprite, d.size, kBody);
    mask.addComponent<game::MaskFlag>();
  }
  if (d.alert) {
    // The marker's centre is 0.6 above the top edge and it is 0.7 high, which leaves a gap of
    // 0.25. On a brick 1 unit high it spans 0.75 to 1.45, with the brick's top at 0.5.
    engine::GameObject& alert = child(w, root, "alert", {0, d.size.y / 2 + 0.6f}, -0.03f);
    addSprite(alert, "art/overlays/alert", {0.7f, 0.7f}, kAlert);
    brick.alert = alert;
  }
  if (!d.particlesJson.empty()) {
    // The stored text is read again for each brick built; if it yields no definition, the brick
    // simply has no particles.
    if (auto def = engine::ParticleSystemDef::fromJsonText(d.particlesJson, "Bricks/" + d.id + " particles",
                                                           particlePreset)) {
      def->playOnAwake = false;  // the brick plays it before its first frame
      brick.particles = &child(w, root, "particles", {}).addComponent<engine::ParticleSystem>(*def);
    }
  }
  if (!d.landingFx.empty()) {
    if (auto def = particlePreset(d.landingFx)) {
      def->playOnAwake = true;  // shown at landing: activation plays it
      def->loop = false;
      // Placed at the middle of the bottom edge, where the brick meets what it lands on.
      engine::GameObject& fx = child(w, root, "landing_fx", {0, -d.size.y / 2});
      brick.CollisionParticlesFX.emplace_back(&fx.addComponent<engine::ParticleSystem>(*def));
      fx.setActive(false);
    }
  }
  if (!d.specialSound.empty()) {
    engine::GameObject& s = child(w, root, "special_sound", {});
    auto& source = addSource(s, d.specialSound);
    source.playOnAwake = true;
    brick.specialBrickSound = source;
  }
  if (!d.specialDESound.empty()) {
    auto& line = addSource(child(w, root, "special_de_sound", {}), d.specialDESound);
    game::VoiceLine::Tag(line);
    brick.specialBrickDESound = line;
  }
  if (d.sticky) root.addComponent<game::StickyObject>();
  return &root;
}

engine::GameObject* buildDirt(engine::World& w, engine::GameObject* parent, int n) {
  engine::GameObject& o = w.createObject("CollisionParticles_0" + std::to_string(n), parent);
  engine::ParticleSystemDef def = particles::dirtPuff();
  def.sprite = "art/overlays/dirt_" + std::to_string(n);
  def.destroyOnFinish = true;  // a puff clears itself away
  // A looping system would not finish, and destroyOnFinish would then never clear the puff away.
  def.loop = false;
  def.playOnAwake = true;
  o.addComponent<engine::ParticleSystem>(def);
  return &o;
}

}  // namespace

namespace {

// `fileId`: the name of the template's file, which the brick's id follows; none: the id the text
// names.
std::optional<BrickTemplateDef> readBrickTemplate(const std::string& source, const std::string& where,
                                                  const std::string* fileId, std::vector<game::DataProblem>* problems) {
  DataReport report(where, problems);
  // With exceptions switched off, malformed text gives a discarded value, which is no object
  // either. Broken JSON and valid JSON of another type therefore take the same way out.
  const json j = json::parse(source, nullptr, false);
  if (!j.is_object()) {
    report.add("", "not a brick template (a JSON object)");
    return std::nullopt;
  }
  BrickTemplateDef d;
  // A member of the wrong type or out of range keeps its default; null means "none".
  auto bad = [&](const char* key, const std::string& wanted, const json& value) {
    report.add(key, "must be " + wanted + ", not " + value.dump() + "; the default is kept");
  };
  auto string = [&](const char* key, std::string& field) {
    const auto it = j.find(key);
    // A missing or null member leaves the field as it is, while an empty string overwrites it. An
    // "intro" of "" thus clears the card that the id's words chose.
    if (it == j.end() || it->is_null()) return;
    if (it->is_string()) field = it->get<std::string>();
    else
      bad(key, "a string", *it);
  };
  // Sizes and material values: a brick needs a real shape, weight and grip for the physics.
  auto number = [&](const char* key, float& field, float low, float high) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    float value = 0;
    // Both bounds are allowed values. A bounciness of 1 is taken; 1.5 is reported and the field
    // stays as it was. Unlike the string members, null is reported here too.
    if (readNumber(*it, value) && value >= low && value <= high) field = value;
    else
      bad(key, "a number from " + shown(low) + " to " + shown(high), *it);
  };
  auto size = [&](const char* key, engine::Vec2& field) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    // Both numbers are read into a temporary first, so a pair with one bad half changes nothing.
    engine::Vec2 v;
    if (it->is_array() && it->size() == 2 && readNumber((*it)[0], v.x, kMaxBrickSide) &&
        readNumber((*it)[1], v.y, kMaxBrickSide) && v.x > 0 && v.y > 0)
      field = v;
    else
      bad(key, "two positive numbers (world units)", *it);
  };
  auto flag = [&](const char* key, bool& field) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    // Only real JSON booleans are accepted; 1 or "true" is reported and the value already in the
    // field stays.
    if (it->is_boolean()) field = it->get<bool>();
    else
      bad(key, "true or false", *it);
  };
  string("id", d.id);
  string("sprite", d.sprite);
  if (d.sprite.empty()) d.sprite = "art/bricks/" + d.id;
  if (fileId && d.id != *fileId) {
    engine::log::warning(where + " names the id '" + d.id + "'; the file name is used");
    // Registration uses the file's stem as the template name, while the manifest is searched by
    // this id. Taking the stem for both keeps a brick and its faces together.
    d.id = *fileId;
  }
  size("size", d.size);
  // Must follow the size, from which it is derived: 2 by 1 gives a collider of 1.96 by 0.96, 0.02
  // short of the picture on each side. A "collider" member then replaces it.
  d.collider = d.size - engine::Vec2{0.04f, 0.04f};
  size("collider", d.collider);
  number("density", d.density, kMinDensity, 1000);
  number("friction", d.friction, 0, 10);
  number("bounciness", d.bounciness, 0, 1);
  number("gravityScale", d.gravityScale, -100, 100);
  // Needs the final id and must come before the flags below, which override what the words imply:
  // a file can set "special" to false although its id contains "heavy".
  d.kind = kindOfIdWords(d.id);
  flag("special", d.kind.special);
  string("intro", d.kind.intro);
  flag("treasure", d.kind.treasure);
  flag("tutorial", d.kind.tutorial);
  flag("isStinky", d.kind.isStinky);
  // A stinky prize or the special-looking brick shows no warning marker in the lottery.
  d.kind.prizeAlert = !d.kind.isStinky && d.id.find("Bricks_Special") == std::string::npos;
  // The default above depends on isStinky, so that flag is read first; the file's own value still
  // has the last word.
  flag("prizeAlert", d.kind.prizeAlert);
  flag("isFrozen", d.isFrozen);
  flag("sticky", d.sticky);
  flag("characters", d.characters);
  flag("alert", d.alert);
  flag("mask", d.mask);
  if (auto it = j.find("particles"); it != j.end() && !it->is_null()) {
    if (!it->is_object()) {
      bad("particles", "an object", *it);
    } else {
      // Kept as text in the definition; buildBrick turns it into a particle system when a brick is
      // made.
      d.particlesJson = it->dump();
      if (problems) {  // the checker: what the particle reader would say becomes this file's problems
        engine::LogCapture capture;
        // A trial read whose result is dropped: only the lines it logs while the capture is alive
        // matter.
        engine::ParticleSystemDef::fromJson(*it, "particles", particlePreset);
        for (const engine::LogLine& line : capture.lines()) problems->push_back({where, "particles", line.text});
      }
    }
  }
  string("landingFx", d.landingFx);
  string("landSound", d.landSound);
  string("specialSound", d.specialSound);
  string("specialDESound", d.specialDESound);
  return d;
}

}  // namespace

std::optional<BrickTemplateDef> parseBrickTemplate(const std::string& source, const std::string& where,
                                                   std::vector<game::DataProblem>* problems) {
  return readBrickTemplate(source, where, nullptr, problems);
}

std::optional<BrickTemplateDef> parseBrickTemplateFile(const std::string& source, const std::string& fileId,
                                                       std::vector<game::DataProblem>* problems) {
  return readBrickTemplate(source, "Bricks/" + fileId + ".json", &fileId, problems);
}

namespace {

// The files an entry names, found as the game finds them: a picture missing shows a placeholder,
// a sound missing plays nothing.
bool hasPicture(const engine::Resources& resources, const std::string& path) {
  // The ending is added only when the path lacks it, so names with and without ".svg" both work.
  return resources.resolveFile(path.ends_with(".svg") ? path : path + ".svg").has_value();
}
bool hasSound(const engine::Resources& resources, const std::string& path) {
  // The empty ending comes last and covers paths that already carry their extension.
  for (const char* ext : {".ogg", ".wav", ""})
    if (resources.resolveFile(path + ext)) return true;
  return false;
}

void checkNamedFiles(const engine::Resources& resources, const BrickTemplateDef& d, const std::string& file,
                     std::vector<game::DataProblem>& problems) {
  // The sprite needs no test for emptiness, because the reader fills in a path when the file gives
  // none. An empty sound means that none is wanted.
  if (!hasPicture(resources, d.sprite))
    problems.push_back(
        {file, "sprite", "names the picture " + d.sprite + ".svg, which is not there; the brick shows a placeholder"});
  for (const auto& [key, clip] : {std::pair<const char*, const std::string&>{"landSound", d.landSound},
                                  {"specialSound", d.specialSound},
                                  {"specialDESound", d.specialDESound}})
    if (!clip.empty() && !hasSound(resources, clip))
      problems.push_back({file, key, "names the sound " + clip + ", which is not there; it plays nothing"});
}

void checkManifestFiles(const engine::Resources& resources, const BricksManifest& manifest,
                        std::vector<game::DataProblem>& problems) {
  const std::string file = std::string(kBricksManifest) + ".json";
  std::vector<std::string> ids;
  for (const auto& [id, art] : manifest) ids.push_back(id);
  // Sorted so that the order of the report doesn't depend on how the manifest stores its entries.
  std::sort(ids.begin(), ids.end());
  for (const std::string& id : ids) {
    const BrickArt& art = manifest.at(id);
    auto check = [&](const std::string& where, const std::string& path) {
      // Empty paths are passed over, since a face may leave out its alternate mouth.
      if (!path.empty() && !hasPicture(resources, path))
        problems.push_back({file, where, "names the picture " + path + ".svg, which is not there"});
    };
    for (const BrickFaceArt& face : art.faces)
      for (const std::string* path : {&face.eyesOpen, &face.eyesClosed, &face.mouth, &face.mouthAlt}) check(id, *path);
    for (const BrickExtraArt& extra : art.extras) check(id, extra.file);
  }
}

// The text ids of the translations, as the language table takes them: rows with a string id.
std::set<std::string> translatedTextIds(const engine::Resources& resources) {
  std::set<std::string> ids;
  const auto text = resources.loadText(game::Language::TRANSLATIONS_PATH);
  const json rows = text ? json::parse(*text, nullptr, false) : json();
  // A missing or malformed table gives an empty set, so checkIntroTexts then reports both texts of
  // each card.
  if (!rows.is_array()) return ids;
  for (const json& row : rows)
    if (const auto id = row.is_object() ? row.find("id") : row.end(); id != row.end() && id->is_string())
      ids.insert(id->get<std::string>());
  return ids;
}

// A kind's intro card shows its title and text from the translations; without them it is blank.
void checkIntroTexts(const engine::Resources& resources, const game::BrickKinds& kinds,
                     std::vector<game::DataProblem>& problems) {
  const std::vector<game::BrickIntroCard> cards = kinds.IntroCards();
  // Without cards there is nothing to look up, and the translations need not be loaded.
  if (cards.empty()) return;
  const std::set<std::string> texts = translatedTextIds(resources);
  for (const game::BrickIntroCard& card : cards)
    for (const std::string* id : {&card.titleId, &card.textId})
      if (!texts.count(*id))
        problems.push_back({"Bricks/" + card.brickId + ".json", "intro",
                            "the card " + card.id + " has no text " + *id + " in " + game::Language::TRANSLATIONS_PATH +
                                ".json; it shows none"});
}

}  // namespace

// Follows the route of registerBrickTemplates without needing a world, and keeps going after a bad
// file so that one run reports them all. Problems come in a fixed order: manifest, templates by
// name, then card texts.
std::vector<game::DataProblem> checkBrickData(const engine::Resources& resources) {
  std::vector<game::DataProblem> problems;
  checkManifestFiles(resources, readManifest(resources, &problems), problems);
  const std::vector<std::string> stems = brickTemplateFiles(resources);
  if (stems.empty()) problems.push_back({"Bricks", "", "no brick templates"});
  // A local registry, so a check leaves the kinds of a running world alone. It has to be filled
  // from all the files before the intro texts are checked.
  game::BrickKinds kinds;
  for (const std::string& stem : stems) {
    const std::string file = "Bricks/" + stem + ".json";
    if (auto source = resources.loadText("Bricks/" + stem)) {
      if (auto def = parseBrickTemplateFile(*source, stem, &problems)) {
        checkNamedFiles(resources, *def, file, problems);
        kinds.Add(stem, def->kind, def->sprite);
      }
    } else {
      problems.push_back({file, "", "the file cannot be read"});
    }
  }
  checkIntroTexts(resources, kinds, problems);
  return problems;
}

// Built on the first call and then shared by all faces; it is handed out as const because a change
// would show on each of them. Times are in seconds from the start of a clip.
std::shared_ptr<const engine::SkeletonData> brickFaceSkeleton() {
  static const std::shared_ptr<const engine::SkeletonData> data = [] {
    using engine::Curve;
    using engine::Vec3;
    auto d = std::make_shared<engine::SkeletonData>();
    const int eyes = d->addPart("eyes");
    const int closed = d->addPart("eyes_closed");
    const int mouth = d->addPart("mouth");
    const int alt = d->addPart("mouth_alt");
    // Swaps the two mouths for a span: at `from` the plain one hides and the alternate shows, at
    // `to` they change back. The keys are exact opposites, so one mouth is visible at a time. In
    // "special" the span is 0.1 to 1.1, one second of the clip's 1.2.
    auto wide = [&](engine::SkeletonAnimationClip& a, float from, float to) {  // the excited face
      a.channel(mouth).visible.add(0, true).add(from, false).add(to, true);
      a.channel(alt).visible.add(0, false).add(from, true).add(to, false);
    };
    {  // hanging from the rope: wide-eyed, mouth open
      auto& a = d->addAnimation("start", 0.8f);
      a.channel(eyes)
          .pose.scale.add(0, Vec3{1, 1, 1})
          .add(0.3f, Vec3{1.15f, 1.15f, 1}, Curve::EaseOut)
          .add(0.8f, Vec3{1.1f, 1.1f, 1});
      wide(a, 0.0f, 0.8f);
    }
    {  // landing: squash and a happy mouth
      auto& a = d->addAnimation("appear", 0.5f);
      // Both mouths move with the eyes, because the swap happens in the middle of this motion. The
      // closed eyes are left out, as this clip doesn't blink.
      for (int p : {eyes, mouth, alt})
        a.channel(p)
            .pose.position.add(0, Vec3{0, 0, 0})
            .add(0.12f, Vec3{0, -0.06f, 0}, Curve::EaseOut)
            .add(0.3f, Vec3{0, 0.04f, 0})
            .add(0.5f, Vec3{0, 0, 0});
      wide(a, 0.0f, 0.4f);
    }
    {  // resting, with a blink at the end of each cycle
      auto& a = d->addAnimation("default", 3.0f);
      // The eyes are shut for 0.15 seconds and open again at 2.95, just before the clip ends at
      // 3.0, so a repeat starts with open eyes. The closed pair has the opposite keys.
      a.channel(eyes).visible.add(0, true).add(2.8f, false).add(2.95f, true);
      a.channel(closed).visible.add(0, false).add(2.8f, true).add(2.95f, false);
      a.channel(mouth).visible.add(0, true);
      a.channel(alt).visible.add(0, false);
    }
    {  // a grin
      auto& a = d->addAnimation("special", 1.2f);
      a.channel(eyes)
          .pose.scale.add(0, Vec3{1, 1, 1})
          .add(0.2f, Vec3{1.1f, 0.8f, 1})
          .add(1.0f, Vec3{1.1f, 0.8f, 1})
          .add(1.2f, Vec3{1, 1, 1});
      // The alternate mouth is the one stretched, since it is the one on show for nearly the whole
      // clip.
      a.channel(alt).pose.scale.add(0, Vec3{1, 1, 1}).add(0.2f, Vec3{1.2f, 1.1f, 1}).add(1.2f, Vec3{1, 1, 1});
      wide(a, 0.1f, 1.1f);
    }
    {  // a little bounce with a double blink
      auto& a = d->addAnimation("idle", 1.0f);
      // The closed eyes bounce along because the blinks fall within the motion, at 0.3 to 0.4 and
      // 0.55 to 0.65; kept still, they would jump against the mouth. The alternate mouth isn't
      // shown by this clip and needs no keys.
      for (int p : {eyes, closed, mouth})
        a.channel(p)
            .pose.position.add(0, Vec3{0, 0, 0})
            .add(0.25f, Vec3{0, 0.05f, 0}, Curve::EaseInOut)
            .add(0.5f, Vec3{0, 0, 0})
            .add(0.75f, Vec3{0, 0.03f, 0})
            .add(1.0f, Vec3{0, 0, 0});
      a.channel(eyes).visible.add(0, true).add(0.3f, false).add(0.4f, true).add(0.55f, false).add(0.65f, true);
      a.channel(closed).visible.add(0, false).add(0.3f, true).add(0.4f, false).add(0.55f, true).add(0.65f, false);
    }
    d->finish();
    return std::shared_ptr<const engine::SkeletonData>(d);
  }();
  return data;
}

namespace {
// The one list behind brickTemplateIds and registerBrickTemplates, created on first use so that it
// doesn't depend on the order in which globals are set up.
std::vector<std::string>& registeredIds() {
  static std::vector<std::string> ids;
  return ids;
}
}  // namespace

// Returns a reference to the shared list, whose contents the next registration replaces; copy it
// to keep the ids of this one.
const std::vector<std::string>& brickTemplateIds() { return registeredIds(); }

std::vector<std::string> registerBrickTemplates(engine::World& world) {
  std::vector<std::string> ids;
  game::BrickKinds& kinds = game::BrickKinds::Of(world);
  // Cleared first, so that registering again doesn't keep kinds whose files are gone.
  kinds.Clear();
  // Shared, because the factories below outlive this function and all look up their faces in the
  // same manifest.
  auto manifest = std::make_shared<BricksManifest>(readManifest(world.resources(), nullptr));
  for (const std::string& stem : brickTemplateFiles(world.resources())) {
    auto source = world.resources().loadText("Bricks/" + stem);
    // A file that can't be read or parsed is skipped altogether: it gets no kind, no template and
    // no id, and the other bricks still register.
    if (!source) continue;
    auto def = parseBrickTemplateFile(*source, stem);
    if (!def) continue;
    kinds.Add(stem, def->kind, def->sprite);
    // The factory owns a copy of the definition, so making a brick doesn't read its file again,
    // and an edited file takes effect only at the next registration.
    world.templates().add("Bricks/" + stem, [d = *def, manifest](engine::World& w, engine::GameObject* parent) {
      auto it = manifest->find(d.id);
      // The pointer leads into the manifest, which the factory's own shared pointer keeps alive
      // during the build.
      return buildBrick(w, parent, d, it != manifest->end() ? &it->second : nullptr);
    });
    ids.push_back(stem);
  }
  registeredIds() = ids;
  // The number is part of both the template's name and the picture's, so another puff needs its
  // own "dirt_" picture as well as a higher limit here.
  for (int n = 1; n <= 3; ++n)
    world.templates().add("CollisionParticles_0" + std::to_string(n),
                          [n](engine::World& w, engine::GameObject* parent) { return buildDirt(w, parent, n); });
  world.templates().add("Effects/GlowParticle", [](engine::World& w, engine::GameObject* parent) {
    engine::GameObject& o = w.createObject("GlowParticle", parent);
    o.addComponent<engine::ParticleSystem>(particles::glow());
    return &o;
  });
  return ids;
}

}  // namespace scenes
