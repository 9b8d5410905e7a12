/*
 * Builds the arsenal screen in code: list entries as UI nodes, guns and a grenade as simple shapes
 * under one turntable, and the listeners that pass clicks to ArsenalHandler. Build wires the
 * handler's fields first, because the catalogue step needs the unlock icon found there, then makes
 * the showcase, the two catalogues, the grenade, the sound and the flashes. A weapon's catalogue
 * index ties everything together: it ends the object names, is the position in the handler's lists
 * and is what a click passes on. Listeners hold a Handle to the handler and test it before use.
 */
#include "menus/ArsenalPanelBuilder.hpp"

#include <algorithm>

#include "level/AutoDeactivate.hpp"
#include "level/GameContent.hpp"
#include "menus/ArsenalHandler.hpp"
#include "menus/GunPicture.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/MenuScenes.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/graphics/MeshShape.hpp"
#include "platform/ui/UI.hpp"
#include "player/GunModel.hpp"
#include "sounds/GameClips.hpp"

namespace gv {
namespace {

using Catalogue = std::vector<WeaponCatalogue::Entry>;

// The list: two columns of entries in the list box (reference units).
constexpr float kEntryWidth = 280, kEntryHeight = 120, kEntryGapX = 13, kEntryGapY = 10, kListTop = 665;
// The showcase in front of the menu camera (metres) and how large a model is shown there.
const Vector3 kShowcasePlace{0, 1.95f, -5.4f};
// The largest scale a gun gets. It applies up to a length of about 1.21 m (2.3 / 1.9); beyond that
// the length limit below decides.
constexpr float kModelScale = 1.9f;
constexpr float kModelLength = 2.3f;  // metres: a longer gun is shown smaller, clear of the side panels
constexpr float kEffectSeconds = 0.6f;  // how long the equip and bought flashes stay

// A weapon's list entry, built as the authored layouts are.
UiNode EntryNode(const std::string& family, size_t i, const std::string& name) {
  // Even indices go to the left column and odd ones to the right. Entry 3 is column 1, row 1, so x
  // = 13 + 293 = 306 and y = 665 - 2 * 130 = 405.
  const auto col = static_cast<float>(i % 2), row = static_cast<float>(i / 2);
  auto n = [](const std::string& nm, UiNode::Kind kind, float x, float y, float w, float h) {
    UiNode node;
    node.name = nm;
    node.kind = kind;
    node.x = x, node.y = y, node.width = w, node.height = h;
    return node;
  };
  // This suffix makes names such as "RifleEntry_3". AddCatalogue finds the nodes again by the same
  // pattern, so a change to a name here must be made there too.
  const std::string at = Cat("_", i);
  UiNode entry = n(family + "Entry" + at, UiNode::Kind::Button, kEntryGapX + col * (kEntryWidth + kEntryGapX),
                   kListTop - (row + 1) * (kEntryHeight + kEntryGapY), kEntryWidth, kEntryHeight);
  entry.color = {0.17f, 0.19f, 0.22f, 1};
  // Reaches 4 units past the entry on every side. The face comes after it in the children and has
  // the entry's own colour, so an active highlight shows as a rim.
  UiNode highlight = n(family + "Highlighter" + at, UiNode::Kind::Image, -4, -4, kEntryWidth + 8, kEntryHeight + 8);
  highlight.color = {0.95f, 0.66f, 0.15f, 1};
  // Decoration does not take pointer hits, so a press on it still reaches the entry's button.
  highlight.raycastTarget = false;
  highlight.active = false;
  UiNode face = n(family + "Face" + at, UiNode::Kind::Image, 0, 0, kEntryWidth, kEntryHeight);
  face.color = entry.color;
  face.raycastTarget = false;
  UiNode picture = n(family + "Picture" + at, UiNode::Kind::Panel, 20, 34, kEntryWidth - 40, kEntryHeight - 40);
  UiNode label = n(family + "Name" + at, UiNode::Kind::Text, 0, 2, kEntryWidth, 34);
  label.text = name;
  label.fontSize = 24;
  label.raycastTarget = false;
  // Sits in the corner, 4 units in from the edges: 168 + 108 = 276 of 280 across and 90 + 26 = 116
  // of 120 in height.
  UiNode marker = n(family + "Equipped" + at, UiNode::Kind::Image, kEntryWidth - 112, kEntryHeight - 30, 108, 26);
  marker.color = {0.3f, 0.75f, 0.35f, 1};
  marker.raycastTarget = false;
  marker.active = false;
  UiNode markerText = n(family + "EquippedText" + at, UiNode::Kind::Text, 0, 0, 108, 26);
  markerText.text = "EQUIPPED";
  markerText.fontSize = 16;
  markerText.raycastTarget = false;
  markerText.color = {0.05f, 0.12f, 0.05f, 1};
  marker.children = {markerText};
  entry.children = {highlight, face, picture, label, marker};
  return entry;
}

// A model on the showcase: the gun's parts as shapes on the weapons layer, its middle on the
// turntable's axis.
GameObject* Model(const std::string& name, Transform* turntable, const ModelParts& parts) {
  GameObject* model = GameObject::Create(name, turntable, false);
  model->layer = MenuScenes::kWeaponsLayer;
  // Start values beyond any real part, so the first part replaces them. With no parts the length
  // comes out negative, the 0.1 floor below takes over, and the result is an empty model at
  // kModelScale.
  float minZ = 1e9f, maxZ = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const ModelPart& p : parts) {
    minZ = std::min(minZ, p.center.z - p.size.z * 0.5f);
    maxZ = std::max(maxZ, p.center.z + p.size.z * 0.5f);
    minY = std::min(minY, p.center.y - p.size.y * 0.5f);
    maxY = std::max(maxY, p.center.y + p.size.y * 0.5f);
  }
  // Only height and length are centred. x stays 0, so parts keep their sideways offsets from the
  // gun's own centre line.
  const Vector3 middle{0, (minY + maxY) * 0.5f, (minZ + maxZ) * 0.5f};
  // Scaling the parent scales the parts and the gaps between them alike. A 1 m gun gets min(1.9,
  // 2.3) = 1.9, while a 2 m gun gets 2.3 / 2 = 1.15 and so appears 2.3 m long. The 0.1 floor keeps
  // the division away from zero.
  model->transform()->SetLocalScale(Vector3::one * std::min(kModelScale, kModelLength / std::max(maxZ - minZ, 0.1f)));
  for (const ModelPart& p : parts) {
    GameObject* o = GameObject::Create(Cat(name, "_", p.name), model->transform());
    o->layer = MenuScenes::kWeaponsLayer;
    // Moves the gun's middle onto the model's origin, and so onto the turntable's axis. For parts
    // spanning z from 0 to 2, one centred at 1.5 lands at 0.5.
    o->transform()->SetLocalPosition(p.center - middle);
    o->transform()->SetLocalRotation(p.UnitRotation());
    auto* shape = o->AddComponent<MeshShape>();
    shape->form = p.form == ModelPart::Form::Cylinder ? MeshShape::Form::Cylinder : MeshShape::Form::Cube;
    shape->size = p.UnitScale();
    shape->color = p.color;
  }
  return model;
}

// Unlike the guns, the grenade is neither measured nor scaled: its pieces are given at their final
// showcase size, placed around the body's centre at the origin, so it also turns about its own
// middle.
GameObject* GrenadeModel(Transform* turntable) {
  GameObject* grenade = GameObject::Create("GrenadeModel", turntable, false);
  grenade->layer = MenuScenes::kWeaponsLayer;
  struct Piece {
    const char* name;
    MeshShape::Form form;
    Vector3 at, size;
    Color color;
  };
  const Piece pieces[] = {
      {"GrenadeBody", MeshShape::Form::Sphere, {0, 0, 0}, {0.55f, 0.65f, 0.55f}, {0.3f, 0.36f, 0.18f, 1}},
      {"GrenadeCap", MeshShape::Form::Cylinder, {0, 0.36f, 0}, {0.18f, 0.14f, 0.18f}, {0.45f, 0.45f, 0.47f, 1}},
      {"GrenadeLever", MeshShape::Form::Cube, {0.1f, 0.2f, 0}, {0.06f, 0.4f, 0.1f}, {0.5f, 0.5f, 0.52f, 1}},
      {"GrenadePin", MeshShape::Form::Cylinder, {-0.14f, 0.38f, 0}, {0.12f, 0.03f, 0.12f}, {0.8f, 0.7f, 0.3f, 1}},
  };
  for (const Piece& p : pieces) {
    GameObject* o = GameObject::Create(p.name, grenade->transform());
    o->layer = MenuScenes::kWeaponsLayer;
    o->transform()->SetLocalPosition(p.at);
    auto* shape = o->AddComponent<MeshShape>();
    shape->form = p.form;
    shape->size = p.size;
    shape->color = p.color;
  }
  return grenade;
}

// The plinth and the turntable are siblings under the root, so turning the returned transform
// turns the models hung on it and leaves the plinth still.
Transform* BuildShowcase() {
  GameObject* root = GameObject::Create("ArsenalShowcase");
  root->layer = MenuScenes::kWeaponsLayer;
  root->transform()->SetPosition(kShowcasePlace);
  GameObject* plinth = GameObject::Create("ArsenalPlinth", root->transform());
  plinth->layer = MenuScenes::kWeaponsLayer;
  plinth->transform()->SetLocalPosition({0, -0.75f, 0.4f});
  auto* shape = plinth->AddComponent<MeshShape>();
  shape->form = MeshShape::Form::Cylinder;
  shape->size = {2.6f, 0.12f, 2.6f};
  shape->color = {0.22f, 0.24f, 0.27f, 1};
  GameObject* turntable = GameObject::Create("ArsenalTurntable", root->transform());
  turntable->layer = MenuScenes::kWeaponsLayer;
  return turntable->transform();
}

// Adds one weapon to the handler per catalogue entry, in catalogue order. Both `weapons` and
// `icons` grow by one each time round, so position i means the same weapon in both and in the
// click listener, provided the two lists start empty. A missing list panel or unlock icon skips
// just the objects that would hang on it.
void AddCatalogue(ArsenalHandler* arsenal, const ObjectIndex& ui, const Catalogue& catalogue, bool rifles,
                  Transform* turntable, Image* unlockIcon) {
  const std::string family = rifles ? "Rifle" : "Shotgun";
  GameObject* list = ui.Get(rifles ? "RiflesPanel" : "ShotgunPanel");
  auto& weapons = rifles ? arsenal->AllRifles : arsenal->AllShotguns;
  auto& icons = rifles ? arsenal->rifleIconSettings : arsenal->shotgunIconSettings;
  const Handle<ArsenalHandler> h(arsenal);
  for (size_t i = 0; i < catalogue.size(); ++i) {
    const WeaponClass& data = catalogue[i].arsenal;
    const ModelParts parts = GunModel::Parts(catalogue[i].weapon);
    // Copied field by field, since the handler's nested WeaponClass is a different type from the
    // catalogue's and also holds the scene objects made below.
    ArsenalHandler::WeaponClass w;
    w.Name = data.Name;
    w.Price = data.Price;
    w.unlockedbyAD = data.unlockedbyAD;
    w.unlockedbyCash = data.unlockedbyCash;
    w.unlockedbyGold = data.unlockedbyGold;
    w.UnlockOnProgression = data.UnlockOnProgression;
    w.weaponProperties = data.weaponProperties;
    w.ShootSound = data.ShootSound;
    w.WeaponSprite = data.WeaponSprite;
    w.WeaponObject = Model(Cat(family, "Model_", i), turntable, parts);
    // Without the panel the weapon still gets its data and model, but its Highlighter and
    // SelectedGunIcon stay unset.
    if (list) {
      // The index covers the subtree just built, so the lookups below search this entry alone.
      const ObjectIndex entry(UiLayout::Build(EntryNode(family, i, data.Name), list->transform()));
      w.Highlighter = entry.Get(Cat(family, "Highlighter_", i));
      w.SelectedGunIcon = entry.Get(Cat(family, "Equipped_", i));
      if (GameObject* holder = entry.Get(Cat(family, "Picture_", i)))
        GunPicture::Build(Cat(family, "PictureShape_", i), holder->transform(), data.WeaponSprite);
      // The listener runs long after this loop has ended, so it captures the index, the family
      // flag and the handle by value.
      const int index = static_cast<int>(i);
      if (auto* b = entry.Component<Button>(Cat(family, "Entry_", i)))
        b->onClick.AddListener([h, rifles, index] {
          if (!h) return;
          if (rifles) {
            h->SelectCurrentRifle(index);
          } else {
            h->SelectCurrentShotguns(index);
          }
        });
    }
    const WeaponClass::IconSettings& icon = data.icon;
    // The pictures of both catalogues are stacked under the same icon, so each starts hidden. The
    // family in the name keeps rifle 0 and shotgun 0 apart.
    if (unlockIcon) {
      GameObject* picture =
          GunPicture::Build(Cat("Unlock", family, "Picture_", i), unlockIcon->transform(), data.WeaponSprite);
      picture->SetActive(false);
      w.UnlockPicture = picture;
    }
    icons.push_back({data.Name, data.WeaponSprite, {icon.x, icon.y}, {icon.width, icon.height}, icon.rotation});
    // Moving empties `w`, so this has to remain its last use.
    weapons.push_back(std::move(w));
  }
}

// Makes a translucent overlay stretched over `at`. The anchors span the whole parent and the size
// delta adds 24 units to both width and height, so the overlay follows the parent's size. The
// AutoDeactivate on it has the flash itself as its target.
GameObject* Flash(const char* name, GameObject* at) {
  GameObject* flash = UI::CreateObject(name, at ? at->transform() : nullptr, false);
  auto* image = flash->AddComponent<Image>();
  image->color = {1, 0.85f, 0.3f, 0.45f};
  image->raycastTarget = false;
  RectTransform* rect = RectTransform::Require(flash);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({24, 24});
  rect->SetAnchoredPosition({0, 0});
  auto* hide = flash->AddComponent<AutoDeactivate>();
  hide->deactivateTime = kEffectSeconds;
  hide->targetObject = flash;
  return flash;
}

void WireFields(ArsenalHandler* a, const ObjectIndex& ui) {
  a->WeaponName = ui.Component<Text>("WeaponName");
  a->WeaponPrice = ui.Component<Text>("WeaponPrice");
  a->BuyButtonPriceOutline = ui.Component<Text>("BuyButtonPriceOutline");
  a->ProgressionLvlNo = ui.Component<Text>("ProgressionLvlNo");
  a->GrenadeAmountText = ui.Component<Text>("GrenadeAmountText");
  a->WeaponNameOnUnlockPanel = ui.Component<Text>("WeaponNameOnUnlockPanel");
  a->DamageBarFiller = ui.Component<Image>("DamageBarFiller");
  a->FireRateBarFiller = ui.Component<Image>("FireRateBarFiller");
  a->AmmoBarFiller = ui.Component<Image>("AmmoBarFiller");
  // The fill settings are made here, so the bars need not be authored as filled images; a bar that
  // was not found is skipped.
  for (Image* bar : {a->DamageBarFiller.get(), a->FireRateBarFiller.get(), a->AmmoBarFiller.get()})
    if (bar) {
      bar->fillMethod = Image::FillMethod::Horizontal;
      bar->fillOrigin = 0;
    }
  a->PriceIcon = ui.Component<Image>("PriceIcon");
  a->BuyButtonImage = ui.Component<Image>("Buybutton");
  a->WeaponIconOnUnlockPanel = ui.Component<Image>("WeaponIconOnUnlockPanel");
  a->StatBars = ui.Get("StatBars");
  // A highlighter that is not found still takes its place in the list, so position i keeps
  // matching the number in the name.
  for (int i = 0; i < 3; ++i) a->CategoryBtnHighlighters.push_back(ui.Get(Cat("CategoryBtnHighlighter_", i)));
  a->Buybutton = ui.Get("Buybutton");
  a->Equippedbutton = ui.Get("Equippedbutton");
  a->EquipButton = ui.Get("EquipButton");
  a->UnlocksOnProgressionButton = ui.Get("UnlocksOnProgressionButton");
  a->RiflesPanel = ui.Get("RiflesPanel");
  a->ShotgunPanel = ui.Get("ShotgunPanel");
  a->AmmoPanel = ui.Get("AmmoPanel");
  a->CashSprite = "CashIcon";
  a->GoldSprite = "GoldIcon";
  a->ADSprite = "AdIcon";
  a->BuyButtonYellowSprite = "BuyButtonYellow";
  a->BuyButtonGreenSprite = "BuyButtonGreen";
  // The tints are keyed by the sprite names assigned just above, so those assignments must come
  // first; otherwise the entries would share one unset key.
  a->spriteTints = {{a->CashSprite, {0.35f, 0.8f, 0.35f, 1}},
                    {a->GoldSprite, {1, 0.8f, 0.2f, 1}},
                    {a->ADSprite, {0.55f, 0.3f, 0.85f, 1}},
                    {a->BuyButtonYellowSprite, {0.98f, 0.78f, 0.2f, 1}},
                    {a->BuyButtonGreenSprite, {0.22f, 0.62f, 0.3f, 1}}};
}

// Ties each button name to a handler method through one table, so a further button without
// arguments needs just another row. Buttons missing from the layout are skipped.
void WireButtons(ArsenalHandler* a, const ObjectIndex& ui) {
  const Handle<ArsenalHandler> h(a);
  const std::pair<const char*, void (ArsenalHandler::*)()> operations[] = {
      {"OpenRiflesButton", &ArsenalHandler::OpenRifles},   {"OpenShotgunsButton", &ArsenalHandler::OpenShotguns},
      {"OpenAmmoButton", &ArsenalHandler::OpenAmmo},       {"Buybutton", &ArsenalHandler::Buy},
      {"EquipButton", &ArsenalHandler::Equip},
  };
  for (const auto& [name, operation] : operations)
    if (auto* b = ui.Component<Button>(name)) b->onClick.AddListener([h, operation] { if (h) (h.get()->*operation)(); });
}

}  // namespace

// Needs a valid `menu`, which is used at once. The tutorial panels are set before the arsenal
// panel is looked up, so the menu has them even when this returns null.
ArsenalHandler* ArsenalPanelBuilder::Build(const ObjectIndex& ui, MainMenuManagerScript* menu) {
  menu->TutorialLvl_Panel1 = ui.Get("TutorialLvl_Panel1");
  menu->TutorialLvl_Panel2 = ui.Get("TutorialLvl_Panel2");
  menu->TutorialLvl_Panel3 = ui.Get("TutorialLvl_Panel3");
  GameObject* panel = ui.Get("ArsenalPanel");
  if (!panel) return nullptr;
  auto* arsenal = panel->AddComponent<ArsenalHandler>();
  arsenal->mainMenuManagerScript = menu;
  // Must run before the code below, which reads WeaponIconOnUnlockPanel to place the icon and to
  // hang the unlock pictures on it.
  WireFields(arsenal, ui);
  if (Image* icon = arsenal->WeaponIconOnUnlockPanel.get()) {
    // Placed from the middle of the notice, where the weapon's icon settings measure from.
    RectTransform* rect = icon->rectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
  }
  Transform* turntable = BuildShowcase();
  arsenal->showcase = turntable;
  const WeaponCatalogue& weapons = GameContent::player().weapons;
  // Both families share the turntable and the unlock icon but fill separate lists in the handler,
  // so each has its own indices from 0.
  AddCatalogue(arsenal, ui, weapons.rifles, true, turntable, arsenal->WeaponIconOnUnlockPanel.get());
  AddCatalogue(arsenal, ui, weapons.shotguns, false, turntable, arsenal->WeaponIconOnUnlockPanel.get());
  arsenal->Grenade = GrenadeModel(turntable);
  GameObject* sound = GameObject::Create("EquipSoundSource", panel->transform());
  arsenal->EquipSoundSource = sound->AddComponent<AudioSource>();
  // Keeps the source silent when the menu loads; it sounds when it is told to play.
  arsenal->EquipSoundSource->playOnAwake = false;
  arsenal->EquipSoundClip = GameClips::Get(GameClips::kRifleReload);
  arsenal->EquipParticle = Flash("EquipParticle", ui.Get("ActionButtons"));
  arsenal->BoughtParticle = Flash("BoughtParticle", ui.Get("ActionButtons"));
  WireButtons(arsenal, ui);
  return arsenal;
}

}  // namespace gv
