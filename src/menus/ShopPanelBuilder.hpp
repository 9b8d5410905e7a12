#pragma once

namespace gv {

class MainMenuManagerScript;
class ObjectIndex;
class ShopManager;

// Makes the menu's shop: its manager on the authored `ShopPanel` (of the layout in `ui`), with the
// offers and ladders of content/menus/shop.json. The offers' buttons and the ladders' steps are
// built from the panel's templates, one per catalogue entry: an offer's button is
// `ShowRewardedAdButton_<offer name>`, a ladder's step `cashRewardStep_<i>` with its highlighter
// `cashRewardHighlighter_<i>` (gold likewise). The menu gets the shop for its notices.
class ShopPanelBuilder {
 public:
  static ShopManager* Build(const ObjectIndex& ui, MainMenuManagerScript* menu);
};

}  // namespace gv
