#pragma once
// The one place that names the game's atlases and effect sheets: ids, files per game and asset
// set, the sheets' frame sizes and animations. Names are fixed when the catalogue loads (after the
// device profile); loadAssetCatalogue() does that, and the first use does it otherwise.
#include <memory>
#include <string>
#include <vector>

#include "base/Scalers.hpp"
#include "eng/gfx/Texture.hpp"

namespace shell {

// The atlas descriptions' extension (table text beside the image).
inline constexpr const char* ATLAS_DESCRIPTION_EXTENSION = ".txt";

struct AtlasFiles {
  std::string image;
  std::string description;
};

// One atlas of the catalogue: its id and the files of each game.
struct CatalogueAtlas {
  std::string id;
  AtlasFiles swap;
  AtlasFiles slider;
};

// One frame-animation of an effect sheet: tiles 1..frameCount in order.
struct EffectAnim {
  std::string name;
  int frameCount = 0;
  double secondsPerFrame = 0;
  bool loop = false;
  // A once animation ends after this; a loop takes it per turn.
  double length() const { return frameCount * secondsPerFrame; }
};

// An effect texture: a grid of equal frames cut at the asset set's frame size.
struct EffectSheet {
  std::string file;
  base::Size2 frameSize;
  std::string anim;  // its animation's name; empty when none is defined
};

class AssetCatalogue {
 public:
  // Computes every name and size from the current device profile.
  AssetCatalogue();

  const std::vector<CatalogueAtlas>& atlases() const { return atlases_; }
  // The atlas of that id (null for an unknown id).
  const CatalogueAtlas* atlas(const std::string& id) const;
  // The files of that atlas for the running game.
  AtlasFiles runningGameFiles(const CatalogueAtlas& atlas) const;
  // The nine textures of the play screen, in the order they are requested.
  const std::vector<EffectSheet>& playEffectSheets() const { return playSheets_; }
  const EffectSheet& scorePanicSheet() const { return scorePanicSheet_; }
  const EffectSheet* sheetForAnim(const std::string& anim) const;
  // The one play-screen sheet without an animation.
  const EffectSheet& shineSheet() const { return playSheets_.back(); }
  // Every animation of the effect sheets, the unused destroy and selected ones included.
  const std::vector<EffectAnim>& anims() const { return anims_; }
  const EffectAnim* anim(const std::string& name) const;
  // Every file the catalogue can ask for on this device (both games' atlases, all effect
  // textures, the message font).
  std::vector<std::string> requestableFiles() const;

  // The effect textures held between their loads and unloads.
  std::vector<std::shared_ptr<eng::Texture>>& heldPlayTextures() { return heldPlay_; }
  std::shared_ptr<eng::Texture>& heldScorePanicTexture() { return heldScorePanic_; }
  // The open scenes drawing from the dialog atlas (a dialog over the reward page: two).
  int& dialogAtlasUsers() { return dialogAtlasUsers_; }
  // The game atlas's picture being decoded ahead of the play scene (null when none is).
  std::shared_ptr<void>& gameAtlasAhead() { return gameAtlasAhead_; }

 private:
  std::vector<CatalogueAtlas> atlases_;
  std::vector<EffectSheet> playSheets_;
  EffectSheet scorePanicSheet_;
  std::vector<EffectAnim> anims_;
  std::vector<std::shared_ptr<eng::Texture>> heldPlay_;
  std::shared_ptr<eng::Texture> heldScorePanic_;
  int dialogAtlasUsers_ = 0;
  std::shared_ptr<void> gameAtlasAhead_;
};

// Fixes the names for the current device profile (the module load).
void loadAssetCatalogue();
AssetCatalogue& assetCatalogue();
// Forgets the catalogue and what it holds; the next use loads it again.
void resetAssetCatalogue();

// The message font, preloaded with its fixed character set.
inline constexpr const char* MESSAGE_FONT = "VL-PGothic";
inline constexpr const char* MESSAGE_FONT_FILE = "fonts/VL-PGothic.ttf";
inline constexpr int MESSAGE_FONT_SIZE = 24;
inline constexpr const char* MESSAGE_FONT_CHARCODES =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?()&/-";

// Atlas ids.
std::string getGameAssetId();
std::string getMenuAssetId();
std::string getDialogAssetId();
std::string gettutorialAssetId();

// Atlas loads and unloads for the running game; loading a loaded atlas does nothing. The dialog
// atlas is shared by the dialog, help and reward scenes: each opening loads it, each teardown
// unloads it, and it goes with the last of them, so a scene never loses the art of another.
void loadGameAssets();
// Starts decoding the game atlas's picture on a thread of its own (while the menu is up), so the
// play scene's first frame finds its pixels ready. What no load took goes with the play assets.
void decodeGameAssetsAhead();
void unloadGameAssets();
void loadMenuAssets();
void unloadMenuAssets();
void loadDialogAssets();
void unloadDialogAssets();
void loadtutorialAssets();
void unloadtutorialAssets();

}  // namespace shell
