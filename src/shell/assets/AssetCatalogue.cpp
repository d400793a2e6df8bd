/*
 * Builds the tables of atlas files, effect sheets and animations once, then serves lookups and
 * atlas loads from them. A load goes from an atlas id through the table to the running game's
 * image and description, which the texture packer registers under that same id. The single
 * catalogue sits in a lazily filled slot and also carries changing state: held textures, the count
 * of dialog atlas users and the picture being decoded ahead. Replacing or resetting it therefore
 * drops that state as well.
 */
#include "shell/assets/AssetCatalogue.hpp"

#include <memory>

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "shell/atlas/AtlasRegistry.hpp"
#include "shell/atlas/TexturePacker.hpp"

namespace shell {

namespace {

AtlasFiles filesOf(const std::string& base, const std::string& imageExtension) {
  const std::string& suffix = base::ASSET_SUFFIX();
  return {base + suffix + imageExtension, base + suffix + ATLAS_DESCRIPTION_EXTENSION};
}

CatalogueAtlas atlasOf(const std::string& id, const std::string& swapBase,
                       const std::string& sliderBase, const std::string& imageExtension) {
  return {id, filesOf(swapBase, imageExtension), filesOf(sliderBase, imageExtension)};
}

// Frames are square: frame1x serves as width and height, and adjustGfxSize turns it into the size
// for the current asset set.
EffectSheet sheetOf(const std::string& name, double frame1x, const std::string& anim) {
  return {"images/effects/" + name + base::ASSET_SUFFIX() + ".webp",
          base::adjustGfxSize(frame1x, frame1x), anim};
}

std::unique_ptr<AssetCatalogue>& catalogueSlot() {
  static std::unique_ptr<AssetCatalogue> catalogue;
  return catalogue;
}

// The running game's files of a catalogued atlas.
AtlasFiles filesOf(const std::string& id) {
  // The id must be a catalogued one, since the lookup's result is dereferenced without a null
  // check.
  const AssetCatalogue& c = assetCatalogue();
  return c.runningGameFiles(*c.atlas(id));
}

void loadAtlas(const std::string& id) {
  const AtlasFiles files = filesOf(id);
  loadTexturePackerFiles(id, files.image, files.description);
}

}  // namespace

AssetCatalogue::AssetCatalogue() {
  atlases_ = {
      atlasOf("game", "images/play-screen/match-game-asset-kovo",
              "images/play-screen/slider-game-asset-kovo", ".webp"),
      atlasOf("menu", "images/menu/match-menu-asset", "images/menu/slider-menu-asset", ".webp"),
      atlasOf("dialog", "images/dialog/dialog-asset-kovo", "images/dialog/dialog-asset-kovo",
              ".webp"),
      atlasOf("tutorial", "images/play-screen/tutorial/tutorial",
              "images/play-screen/tutorial/tutorial", base::PNG_EXTENSION()),
  };
  // The shine sheet must stay last, because shineSheet() returns the back of this list. It is
  // written out by hand since sheetOf would add the asset suffix and a .webp extension.
  playSheets_ = {
      sheetOf("blowing_effect", 64, "blow"),
      sheetOf("attention-effect", 64, "attention"),
      sheetOf("effect-hv-piece", 64, "hvCenter"),
      sheetOf("effect-line-end", 64, "lineEnd"),
      sheetOf("effect-line-fire", 64, "lineFire"),
      sheetOf("effect-mark-position", 64, "multiDestroyMark"),
      sheetOf("freeze-effect-end", 128, "freezeEnd"),
      sheetOf("freeze-time-effect", 128, "freeze"),
      // One picture for every asset set.
      {"images/effects/shine-effect.png", base::adjustGfxSize(64, 64), ""},
  };
  scorePanicSheet_ = sheetOf("score-panic-animation", 64, "scorepanic");
  // Each row is name, frame count, seconds per frame and loop. For example, blow takes 16 * 0.05 =
  // 0.8 seconds a turn and repeats, while freezeEnd plays once for 13 * 0.05 = 0.65 seconds.
  anims_ = {
      {"blow", 16, 0.05, true},      {"attention", 12, 0.05, false},
      {"hvCenter", 8, 0.07, false},  {"lineEnd", 12, 0.07, false},
      {"lineFire", 12, 0.07, false}, {"multiDestroyMark", 16, 0.05, false},
      {"freeze", 12, 0.05, false},   {"freezeEnd", 13, 0.05, false},
      {"scorepanic", 12, 0.3, true}, {"destroy", 16, 0.05, false},
      {"selected", 16, 0.05, true},
  };
}

const CatalogueAtlas* AssetCatalogue::atlas(const std::string& id) const {
  for (const CatalogueAtlas& a : atlases_)
    if (a.id == id) return &a;
  return nullptr;
}

AtlasFiles AssetCatalogue::runningGameFiles(const CatalogueAtlas& atlas) const {
  // Chosen at each call, not when the tables are built, so the same catalogue can serve either
  // game.
  return base::isSliderEngine() ? atlas.slider : atlas.swap;
}

const EffectSheet* AssetCatalogue::sheetForAnim(const std::string& anim) const {
  if (scorePanicSheet_.anim == anim) return &scorePanicSheet_;
  // An empty name must find nothing; without the check it would match the shine sheet, whose
  // animation name is empty.
  for (const EffectSheet& s : playSheets_)
    if (!anim.empty() && s.anim == anim) return &s;
  return nullptr;
}

const EffectAnim* AssetCatalogue::anim(const std::string& name) const {
  for (const EffectAnim& a : anims_)
    if (a.name == name) return &a;
  return nullptr;
}

// The list may repeat a file: dialog and tutorial use the same files for both games, so the 16
// atlas entries name 12 files. With nine play sheets, the score panic sheet and the font, that
// makes 27 entries.
std::vector<std::string> AssetCatalogue::requestableFiles() const {
  std::vector<std::string> files;
  for (const CatalogueAtlas& a : atlases_)
    for (const AtlasFiles* f : {&a.swap, &a.slider}) {
      files.push_back(f->image);
      files.push_back(f->description);
    }
  for (const EffectSheet& s : playSheets_)
    files.push_back(s.file);
  files.push_back(scorePanicSheet_.file);
  files.push_back(MESSAGE_FONT_FILE);
  return files;
}

void loadAssetCatalogue() {
  // A reload destroys the previous catalogue, so references and pointers taken from it must not be
  // kept across this call.
  catalogueSlot() = std::make_unique<AssetCatalogue>();
}

AssetCatalogue& assetCatalogue() {
  if (!catalogueSlot()) loadAssetCatalogue();
  return *catalogueSlot();
}

void resetAssetCatalogue() {
  catalogueSlot().reset();
}

std::string getGameAssetId() {
  return "game";
}
std::string getMenuAssetId() {
  return "menu";
}
std::string getDialogAssetId() {
  return "dialog";
}
std::string gettutorialAssetId() {
  return "tutorial";
}

void loadGameAssets() {
  loadAtlas(getGameAssetId());
}
void decodeGameAssetsAhead() {
  AssetCatalogue& c = assetCatalogue();
  // Skips the work when a decode is already held or the atlas is loaded, so repeated calls start
  // only one.
  if (c.gameAtlasAhead() || atlasRegistry().isLoaded(getGameAssetId())) return;
  c.gameAtlasAhead() = eng::Texture::decodeAhead(atlasImageFile(filesOf(getGameAssetId()).image));
}
void unloadGameAssets() {
  // Clearing the slot also lets a later decodeGameAssetsAhead start again; a leftover entry would
  // make it return early.
  assetCatalogue().gameAtlasAhead().reset();
  removeTPTexture(getGameAssetId());
}
void loadMenuAssets() {
  loadAtlas(getMenuAssetId());
}
void unloadMenuAssets() {
  removeTPTexture(getMenuAssetId());
}
void loadDialogAssets() {
  // Counted on every call, even if the atlas is already loaded, so each load needs its own unload.
  ++assetCatalogue().dialogAtlasUsers();
  loadAtlas(getDialogAssetId());
}
void unloadDialogAssets() {
  int& users = assetCatalogue().dialogAtlasUsers();
  // With two users the first unload lowers the count to 1 and returns; the second reaches 0 and
  // removes the atlas. At 0 the count is left alone, so a surplus unload cannot make it negative.
  if (users > 0 && --users > 0) return;
  removeTPTexture(getDialogAssetId());
}
void loadtutorialAssets() {
  loadAtlas(gettutorialAssetId());
}
void unloadtutorialAssets() {
  removeTPTexture(gettutorialAssetId());
}

}  // namespace shell
