/*
 * Builds a background skin from the theme, recolours and retextures it on a display update, and
 * stretches it to the panel on a resize.
 */
#include "flx/gui/Panel.hpp"

#include "flx/gui/ThemeStyles.hpp"

namespace fl {

void Panel::initInternal() {
  Component::initInternal();
  themeName_ = "Panel";
}

void Panel::createChildren() {
  // The skin class is read here alone; updateDisplay changes just the image and colour.
  background_ = ThemeStyles::makeSkin(ThemeStyles::string(*this, "backgroundSkinClass"));
  ThemeStyles::setSkinTexture(*background_, ThemeStyles::string(*this, "backgroundSkin"));
  addChild(background_);
}

void Panel::updateDisplay() {
  background_->setColor(ThemeStyles::color(*this, "backgroundColor"));
  ThemeStyles::setSkinTexture(*background_, ThemeStyles::string(*this, "backgroundSkin"));
}

void Panel::resizeHandler(Event&) {
  ThemeStyles::setSkinSize(*background_, getWidth(), getHeight());
}

}  // namespace fl
