#!/usr/bin/env python3
"""Writes the authored UI layouts of content/ui/ (run from the repository root).

The layouts are data: this script only keeps their many named objects consistent (unique names,
buttons that do not overlap). Coordinates are reference units of the 1920 x 1080 canvas, the
lower-left corner of each object from the lower-left corner of its parent.
"""
import json
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import ui_icons

def node(name, kind="panel", x=0, y=0, w=100, h=100, children=(), **extra):
    n = {"name": name, "kind": kind, "x": x, "y": y, "w": w, "h": h}
    n.update(extra)
    if children:
        n["children"] = list(children)
    return n

def full(name, children=(), **extra):
    n = {"name": name, "kind": extra.pop("kind", "panel"), "stretch": True}
    n.update(extra)
    if children:
        n["children"] = list(children)
    return n

def centred(nodes):
    """A full-screen panel's contents placed from the screen's centre, so that the panel keeps its
    look on a screen that is not 16:9 (a 4:3 window makes the canvas taller: contents placed from
    the lower-left corner would crowd its bottom). Stretched nodes keep filling the panel."""
    for n in nodes:
        if not n.get("stretch"):
            n["centred"] = True
    return list(nodes)

def text(name, x, y, w=300, h=60, value="", **extra):
    return node(name, "text", x, y, w, h, text=value, raycastTarget=False, **extra)

def button(name, x, y, w=160, h=160, children=(), **extra):
    return node(name, "button", x, y, w, h, children, **extra)

def image(name, x, y, w=100, h=100, **extra):
    return node(name, "image", x, y, w, h, **extra)

def notice(name, value):
    return node(name, "panel", 660, 700, 600, 90, [text(name + "Text", 0, 0, 600, 90, value)], active=False)

def counted(prefix_obj, count_text, ad_icon, x, y):
    return [node(prefix_obj, "image", x + 110, y + 110, 60, 60, [text(count_text, 0, 0, 60, 60, "0")]),
            image(ad_icon, x + 110, y + 110, 60, 60, active=False)]

def crosshair():
    """The crosshair: a root without a graphic of its own at the screen's centre, four legs the game
    spreads from its centre (30 units out of aim, 15 in aim) and the hit marker, shown after hits."""
    def leg(name, cx, cy, w, h):
        return image(name, cx - w // 2, cy - h // 2, w, h, raycastTarget=False)
    return node("Crosshair", "panel", 910, 490, 100, 100, [
        leg("LegUp", 50, 80, 6, 24),
        leg("LegDown", 50, 20, 6, 24),
        leg("LegLeft", 20, 50, 24, 6),
        leg("LegRight", 80, 50, 24, 6),
        image("HitEffect", 30, 30, 40, 40, raycastTarget=False, active=False, color=[1, 0.2, 0.2, 1]),
    ])

def levels_bar():
    """The won level's mission under the result texts: a bar whose fill runs to the won level, and
    the game's row of level icons (the last one larger, with the mission's name) over it with an
    arrow under each, built from the templates below on the icon parent (the bar's length). The
    arrows take the grey or the green look; a ring marks the won level's arrow."""
    quiet = dict(raycastTarget=False)
    return node("LevelsBar", "panel", 40, 14, 720, 244, [
        image("LevelsBarBack", 0, 80, 720, 16, color=[0.22, 0.24, 0.27, 1], **quiet),
        image("LevelsBarFill", 0, 80, 720, 16, filled=True, fillAmount=0, fillMethod="horizontal", color=[0.3, 0.85, 0.35, 1], **quiet),
        node("LevelIconParent", "panel", 0, 80, 720, 16),
        node("LevelsBarTemplates", "panel", 0, 0, 10, 10, [
            image("LevelIconTemplate", 0, 0, 50, 50, color=[0.25, 0.3, 0.38, 1], children=[
                image("LevelIconPicture", 5, 5, 40, 40, color=[0.85, 0.8, 0.6, 1], **quiet)], **quiet),
            image("LastLevelIconTemplate", 0, 0, 80, 80, color=[0.45, 0.36, 0.12, 1], children=[
                image("LastLevelIconPicture", 8, 8, 64, 64, color=[1, 0.85, 0.4, 1], **quiet),
                text("LastLevelIconName", -120, 82, 200, 30, "", fontSize=24)], **quiet),
            image("LevelArrowTemplate", 0, 0, 24, 24, children=[
                image("Marker", -6, -6, 36, 36, sprite="LevelMarkerRing", active=False, **quiet)], **quiet),
            image("ArrowGreyLook", 0, 0, 24, 24, sprite="LevelArrowGrey", color=[0.5, 0.5, 0.52, 1], **quiet),
            image("ArrowGreenLook", 0, 0, 24, 24, sprite="LevelArrowGreen", color=[0.3, 0.85, 0.35, 1], **quiet),
        ], active=False),
    ])

MULTIPLIERS = (2, 3, 5, 3, 2)

def multiplier_bar():
    """Five fields x2 x3 x5 x3 x2 with the arrow under them, the reward button to their right inside
    the bar's row (clear of the continue button under it and of the HUD's aim button, which stays on
    screen after a victory) with its flare behind it, and the celebration panel over the row.
    content/rewards/reward_bars.json names the fields and picks the bar that drives them."""
    quiet = dict(raycastTarget=False)
    colours = {2: [0.2, 0.45, 0.8, 1], 3: [0.55, 0.3, 0.75, 1], 5: [0.9, 0.62, 0.12, 1]}
    fields = [image("MultiplierField%d" % i, 5 + 110 * i, 25, 100, 60, color=colours[m], children=[
        text("MultiplierLabel%d" % i, 0, 0, 100, 60, "x%d" % m, fontSize=32)], **quiet)
        for i, m in enumerate(MULTIPLIERS)]
    return node("MultiplierBarObj", "panel", 560, 200, 800, 90, fields + [
        image("MultiplierArrow", 43, 0, 24, 22, color=[1, 0.92, 0.3, 1], **quiet),
        image("Flare", 560, -8, 250, 106, color=[1, 0.85, 0.3, 0.35], **quiet),
        button("RewardMultiplyButton", 570, 0, 230, 90, [text("RewardMultiplyText", 0, 0, 230, 90, "Multiply")]),
        image("ParticlePanel", 0, 0, 800, 90, color=[0.95, 0.75, 0.2, 0.95], active=False, children=[
            text("ParticlePanelAmountText", 0, 0, 800, 90, "", fontSize=40, color=[0.15, 0.1, 0.02, 1])], **quiet),
    ], active=False)

POINTER_COLOUR = [1, 0.85, 0.2, 1]

def pointer(name, x, y, **extra):
    """A pointer over a HUD button: a bright tab with its tip (a square turned 45 degrees) under it,
    pointing down at the button."""
    quiet = dict(raycastTarget=False, color=POINTER_COLOUR)
    return node(name, "panel", x, y, 80, 80, [
        image(name + "Tip", 22, 12, 36, 36, rotation=45, **quiet),
        image(name + "Tab", 0, 36, 80, 44, **quiet),
    ], **extra)

def button_pointers():
    """The pointers over the grenade and airstrike buttons (ButtonIndicatorManager)."""
    return [pointer("GrenadeButtonIndicator", 1670, 750, active=False),
            pointer("AirstrikeButtonIndicator", 1490, 570, active=False)]

def grenade_lesson():
    """What the tutorial's grenade stop shows over the HUD: a line and a pointer at the grenade button."""
    return [text("GrenadeTutorialText", 460, 760, 1000, 80, "Tap the grenade button to throw a grenade"),
            pointer("GrenadeTutorialPointer", 1670, 750)]

def gameplay_hud():
    hud = full("HUDCanvas", kind="canvas", children=[
        text("CashCurrencyText", 40, 990, 240, 60, "0"),
        text("GoldCurrencyText", 300, 990, 240, 60, "0"),
        node("LevelNoFrame", "image", 860, 990, 200, 70, [text("LevelNoText", 0, 0, 200, 70, "1")]),
        button("PauseButton", 1800, 960, 100, 100),
        node("HealthBarObject", "panel", 660, 930, 600, 50, [
            image("HealthBar", 0, 0, 600, 50, filled=True, fillAmount=1, fillMethod="horizontal"),
            text("HealthPercentageText", 0, 0, 600, 50, "100"),
        ]),
        full("HitEffectImage", kind="image", active=False, raycastTarget=False, color=[1, 0, 0, 0.4]),
        full("HealEffect", kind="image", active=False, raycastTarget=False, color=[0, 1, 0, 0.3]),
        notice("HealthAlreadyFull", "Health is already full"),
        notice("HealthLessThan20", "Health is low"),
        full("AllOtherControls", [
            node("SlotsObject", "panel", 40, 40, 520, 200, [
                node("UIWeapon1Frame", "image", 0, 0, 240, 160, [button("UIWeapon1", 0, 0, 240, 160)]),
                node("UIWeapon2Frame", "image", 260, 0, 240, 160, [button("UIWeapon2", 0, 0, 240, 160)]),
                image("UIWeaponHighlighter1", 0, 165, 240, 20, raycastTarget=False),
                image("UIWeaponHighlighter2", 260, 165, 240, 20, raycastTarget=False, active=False),
                button("RewardedAdButton", 300, 40, 160, 80),
                image("SecondSlotFlare", 250, -10, 260, 180, raycastTarget=False, active=False),
            ]),
            text("RifleAmmoText", 40, 250, 240, 50, "0"),
            text("ShotgunAmmoText", 300, 250, 240, 50, "0"),
            text("RPGAmmoText", 560, 250, 240, 50, "0"),
            button("ReloadBtn", 1480, 60, 140, 140),
            node("ReloadImageObject", "panel", 1480, 60, 140, 140, [
                image("ReloadImageFiller", 0, 0, 140, 140, filled=True, fillAmount=0, raycastTarget=False),
            ], active=False),
            text("ReloadingText", 1400, 210, 300, 50, "Reloading", active=False),
            # The ring over the medkit button that the heal empties (it needs an image to fill).
            button("HealthKitButton", 1640, 420, 140, 140, counted("MedkitCountObject", "MedkitCountText",
                                                                    "adIconOnMedkitBtn", -110, -110) + [
                image("MedkitReloading", 0, 0, 140, 140, active=False, raycastTarget=False, filled=True, fillAmount=1),
            ]),
            button("AirstrikeBtn", 1460, 420, 140, 140, [
                node("AirStrikeCountObject", "image", 110, 110, 60, 60, [text("AirstrikeCountText", 0, 0, 60, 60, "0")]),
                # Below the show level the game writes "Lvl " and that level here; on the show level
                # itself, until its lesson at the second stop, the label keeps this text.
                text("AirStrikeUnlockAtLevelTxt", 0, -50, 140, 40, "Next stop"),
                image("AirStrikeADIcon", 110, 110, 60, 60, active=False),
                # The lock and the cool-down ring cover the button and take its touches while shown
                # (buttons that do nothing), so a locked or cooling airstrike cannot be called.
                button("AirStrikeLockIcon", 0, 0, 140, 140, active=False, interactable=False,
                       color=[0.1, 0.1, 0.1, 0.6]),
                button("AirstrikeReloading", 0, 0, 140, 140, active=False, interactable=False, filled=True,
                       fillAmount=1, color=[0.1, 0.1, 0.1, 0.6]),
            ]),
        ]),
        node("GrenadeOverall", "panel", 1640, 600, 140, 140, [
            button("GrenadeButton", 0, 0, 140, 140, counted("GrenadeCountObject", "GrenadeCountText",
                                                            "adIconOnGrenadeBtn", -110, -110)),
        ]),
        image("AimAndFireBtn", 1640, 60, 240, 240),
        node("AimToFireObj", "image", 1560, 310, 360, 80, [text("AimToFireText", 0, 0, 360, 80, "Hold to aim and fire")],
             active=False, raycastTarget=False),
        # The markers over active enemies go here, under the crosshair; the game adds one per enemy.
        full("EnemyIndicators", raycastTarget=False),
        crosshair(),
    ] + button_pointers() + [
        # The kill badge pops over the crosshair's rest position with its message under it.
        node("KillBadgeImage", "image", 885, 640, 150, 150, [
            text("KillMessageText", -75, -60, 300, 50, ""),
        ], active=False, raycastTarget=False),
    ])
    panels = [
        node("AirstrikeComingPanel", "image", 560, 800, 800, 100, [text("AirstrikeComingText", 0, 0, 800, 100, "Airstrike incoming")],
             active=False, raycastTarget=False),
        # The airstrike lesson dims the screen but lets touches through to the airstrike button,
        # which a ring marks.
        full("AirstrikeTutorialPanel", [
            text("AirstrikeTutorialText", 560, 640, 800, 100, "Call in an airstrike!"),
            image("AirstrikeTutorialRing", 1440, 400, 180, 180, raycastTarget=False, color=[1, 0.85, 0.2, 0.6]),
        ], kind="image", active=False, color=[0, 0, 0, 0.5], raycastTarget=False),
        full("GrenadeTutorialPanel", grenade_lesson(), active=False, color=[0, 0, 0, 0.5]),
    ]
    main = full("MainUICanvas", [hud] + panels, canvasGroup=True)
    pause = full("PausePanel", centred([
        text("PauseTitle", 660, 820, 600, 100, "Paused"),
        button("ResumeButton", 760, 640, 400, 120, [text("ResumeText", 0, 0, 400, 120, "Resume")]),
        button("RestartButton", 760, 500, 400, 120, [text("RestartText", 0, 0, 400, 120, "Restart")]),
        button("HomeButton", 760, 360, 400, 120, [text("HomeText", 0, 0, 400, 120, "Home")]),
        button("SkipLevelButton", 760, 220, 400, 120, [text("SkipLevelText", 0, 0, 400, 120, "Skip level")]),
        track_slider("SensitivitySlider", 660, 100, 600, 60, (56, 84), 1, 10, 3),
        text("SensitivityText", 660, 160, 600, 50, "Sensitivity: 3"),
        button("OpenSettingsButton", 1700, 900, 160, 120, [text("OpenSettingsText", 0, 0, 160, 120, "Settings", fontSize=32)]),
    ]), active=False, color=[0, 0, 0, 0.7], kind="image")
    result = full("LevelCompletePanel", centred([
        node("WinP", "panel", 560, 760, 800, 200, [text("WinText", 0, 0, 800, 200, "Victory")], active=False),
        node("FailP", "panel", 560, 760, 800, 200, [text("FailText", 0, 0, 800, 200, "Defeat")], active=False),
        # The rows of what the level paid, over the mission's progress bar.
        node("ResultsP", "image", 560, 300, 800, 440, [
            text("KillsLabel", 40, 395, 400, 45, "Kill reward"),
            text("KillsCountText", 440, 395, 320, 45, "0"),
            text("HeadshotLabel", 40, 350, 400, 45, "Head shots"),
            text("HeadshotRewardText", 440, 350, 320, 45, "0"),
            text("LevelRewardLabel", 40, 305, 400, 45, "Level reward"),
            text("LevelRewardText", 440, 305, 320, 45, "0"),
            text("TotalLabel", 40, 260, 400, 45, "Total"),
            text("TotalRewardText", 440, 260, 320, 45, "0"),
            levels_bar(),
        ], active=False, color=[0.1, 0.11, 0.13, 0.85], raycastTarget=False),
        node("ExtraVictoryAnimation", "panel", 0, 0, 10, 10, active=False),
        multiplier_bar(),
        button("ContinueButton", 760, 60, 400, 120, [text("ContinueText", 0, 0, 400, 120, "Continue")], active=False),
        button("ReviveButton", 760, 400, 400, 120, [text("ReviveCounterText", 0, 0, 400, 120, "5")], active=False),
        node("Set2Buttons", "panel", 560, 60, 800, 140, [
            button("FailRestartButton", 0, 0, 380, 140, [text("FailRestartText", 0, 0, 380, 140, "Restart")]),
            button("FailHomeButton", 420, 0, 380, 140, [text("FailHomeText", 0, 0, 380, 140, "Home")]),
        ], active=False),
        full("Fader", kind="image", active=False, raycastTarget=False, color=[0, 0, 0, 1]),
        node("DeadInObject", "panel", 560, 520, 800, 80, [text("DeadInText", 0, 0, 800, 80, "Revive in")], active=False),
        node("YouDiedObject", "panel", 560, 600, 800, 100, [text("YouDiedText", 0, 0, 800, 100, "You died")], active=False),
    ]), active=False, kind="image", color=[0, 0, 0, 0.55])
    # The final cut scenes of kinds 2 to 7 show the ending panel in the cut-scene layout (main HUD
    # off, this canvas on, the reward canvas off), so it lives on this canvas.
    starting = full("StartingCutsceneCanvas", [
        full("StartingCutScenePanel", [text("StartingCutSceneText", 760, 60, 400, 100, "Skip"),
                                       dialogue_box("Opening")], active=False),
    ] + final_cutscene_buttons() + [dialogue_looks()], canvasGroup=True, alpha=0)
    ending = full("LastCutsceneRewardPanelCutsceneCanvas", [briefcase_rewards_panel()], canvasGroup=True, alpha=0)
    loading = loading_panel("LoadingScreen")
    return {"version": 1, "root": {"name": "GameplayCanvas", "kind": "canvas", "children": [
        main, pause, settings_panel(with_terms=False), result, starting, ending, open_last_cutscene_panel(), weapon_reward_pop_up(), loading]}}

# [SECTION] Final cut scene and briefcase reward screen

REWARD_SLOTS = 6

def final_cutscene_buttons():
    """The ending panel (the ending line's dialogue box goes in it) and, beside it, the action
    button with its ad look and the refusal, shown when the line has been typed."""
    return [
        full("EndingCutScenePanel", [dialogue_box("Ending")], active=False),
        button("LastCutsceneButton", 760, 80, 400, 120, [
            image("OpenLastCutsceneBtnImage", 0, 0, 400, 120, sprite="LastCutsceneButtonPlain", raycastTarget=False,
                  color=[0.85, 0.3, 0.15, 1]),
            text("EndingCutSceneButtonText", 0, 0, 400, 120, ""),
        ], active=False),
        button("LastCutsceneButtonMissOut", 1240, 100, 260, 80, [
            text("LastCutsceneButtonMissOutText", 0, 0, 260, 80, "No thanks")], active=False),
    ]

def open_last_cutscene_panel():
    """The action panel of the chest and of the papers and building endings; the chest's own
    button opens it."""
    return node("OpenLastCutscenePanel", "panel", 560, 60, 800, 300, [
        text("OpenLastCutsceneText", 50, 180, 700, 100, "Mission target reached"),
        button("OpenChestBoxButton", 200, 20, 400, 120, [text("CutSceneButtonText", 0, 0, 400, 120, "Open")],
               active=False),
    ], active=False)

def reward_item(name, colour, amount=True):
    """A reward slot's view: its icon and, under it, the amount (a weapon's slot shows none)."""
    return image(name, 0, 0, 180, 180, color=colour, raycastTarget=False, children=[
        image("RewardIcon", 30, 50, 120, 120, raycastTarget=False, color=[1, 0.82, 0.35, 1]),
        text("RewardAmount", 0, 0, 180, 50, "0", fontSize=32, active=amount),
    ])

def briefcase_rewards_panel():
    """The briefcase reward screen: the won level and the next, the loot box, the row of slots the
    items fly to from the box, the claim button with the tutorial's pointer, and the slot views
    the game copies (hidden)."""
    gap = 200
    left = (1920 - (REWARD_SLOTS * 180 + (REWARD_SLOTS - 1) * (gap - 180))) // 2
    slots = [node("RewardSlot%d" % (i + 1), "panel", i * gap, 0, 180, 180) for i in range(REWARD_SLOTS)]
    return full("BriefcaseRewardsPanel", centred([
        text("PreviousLvlLastCutSceneText", 160, 960, 600, 80, ""),
        text("LevelArrowText", 760, 960, 400, 80, "completed, next:"),
        text("CurrentLvlLastCutSceneText", 1160, 960, 600, 80, ""),
        image("LootBox", 810, 620, 300, 220, color=[0.55, 0.38, 0.18, 1], raycastTarget=False, active=False,
              children=[image("LootBoxLid", 0, 170, 300, 50, color=[0.7, 0.5, 0.25, 1], raycastTarget=False)]),
        node("LootBoxPosition", "panel", 910, 680, 100, 100),
        node("RewardSlots", "panel", left, 360, REWARD_SLOTS * gap, 180, slots),
        button("claimButton", 760, 120, 400, 120, [text("claimButtonText", 0, 0, 400, 120, "Claim")], active=False),
        image("ClaimBtnPointer", 1180, 130, 100, 100, color=[1, 1, 1, 0.9], raycastTarget=False, active=False),
        node("RewardSlotTemplates", "panel", 0, 0, 10, 10, [
            reward_item("RewardItemTemplate", [0.18, 0.2, 0.25, 0.95]),
            reward_item("WeaponRewardItemTemplate", [0.35, 0.28, 0.1, 0.95], amount=False),
        ], active=False),
    ]), active=False)

def weapon_reward_pop_up():
    """The weapon won from the box; it claims itself, except at global level 6, where its claim and
    equip button leads to the menu's arsenal."""
    return node("WeaponRewardPopUpFromCrate", "image", 560, 200, 800, 600, [
        text("WeaponRewardTitle", 0, 500, 800, 80, "New weapon!"),
        node("WeaponRewardItem", "panel", 310, 260, 180, 180, [
            image("WeaponRewardIcon", 30, 50, 120, 120, raycastTarget=False),
            text("WeaponRewardName", -110, -60, 400, 50, "", fontSize=32),
        ]),
        button("ClaimAndEquipBtnOnWeaponReward", 200, 20, 400, 100, [
            text("ClaimAndEquipText", 0, 0, 400, 100, "Claim and equip")], active=False),
    ], active=False, centred=True, color=[0.08, 0.09, 0.11, 0.95])

def portrait(prefix, who, parts):
    """A speaker's bust in the dialogue box's frame: a backdrop, the shoulders, the head and what
    marks the speaker out, each part an image named after the box and the speaker."""
    quiet = dict(raycastTarget=False)
    name = prefix + "Portrait" + who
    return node(name, "panel", 20, 20, 240, 260, [
        image(name + "Part%d" % i, x, y, w, h, sprite=sprite, color=color, **quiet)
        for i, (sprite, x, y, w, h, color) in enumerate(parts)], active=False)

SKIN = [0.86, 0.68, 0.55, 1]
PORTRAITS = {
    # The soldier: olive fatigues, a helmet and the headset's microphone.
    "Player": [("PortraitBackdrop", 0, 0, 240, 260, [0.2, 0.26, 0.22, 1]),
               ("PortraitShouldersPanel", 30, 0, 180, 90, [0.33, 0.38, 0.22, 1]),
               ("PortraitHeadDisc", 70, 80, 100, 110, SKIN),
               ("PortraitHelmetDisc", 62, 150, 116, 70, [0.27, 0.32, 0.2, 1]),
               ("PortraitMicBar", 150, 110, 50, 10, [0.1, 0.1, 0.1, 1])],
    # The general: a dark uniform with gold stars and a peaked cap.
    "General": [("PortraitBackdrop", 0, 0, 240, 260, [0.18, 0.2, 0.28, 1]),
                ("PortraitShouldersPanel", 30, 0, 180, 90, [0.16, 0.24, 0.17, 1]),
                ("PortraitStarDot", 50, 55, 18, 18, [0.95, 0.8, 0.3, 1]),
                ("PortraitStarDot", 172, 55, 18, 18, [0.95, 0.8, 0.3, 1]),
                ("PortraitHeadDisc", 70, 80, 100, 110, SKIN),
                ("PortraitCapPanel", 60, 170, 120, 45, [0.16, 0.24, 0.17, 1]),
                ("PortraitVisorBar", 56, 165, 128, 12, [0.08, 0.08, 0.08, 1]),
                ("PortraitBadgeDot", 110, 188, 20, 20, [0.95, 0.8, 0.3, 1])],
    # The enemy leader: black, a red beret and a mask over the lower face.
    "Enemy": [("PortraitBackdrop", 0, 0, 240, 260, [0.3, 0.1, 0.1, 1]),
              ("PortraitShouldersPanel", 30, 0, 180, 90, [0.1, 0.1, 0.11, 1]),
              ("PortraitHeadDisc", 70, 80, 100, 110, SKIN),
              ("PortraitMaskPanel", 70, 80, 100, 55, [0.12, 0.12, 0.12, 1]),
              ("PortraitBeretPanel", 62, 165, 120, 40, [0.7, 0.1, 0.1, 1]),
              ("PortraitScarBar", 130, 140, 8, 30, [0.6, 0.3, 0.3, 1])],
}

def dialogue_box(prefix):
    """The story dialogue box along the bottom of a cut-scene panel: the speaker's portrait on the
    left, the name bar above the text, the typed text beside the portrait."""
    quiet = dict(raycastTarget=False)
    return image(prefix + "DialogueBox", 160, 170, 1600, 300, color=[0.05, 0.06, 0.08, 0.85], children=[
        portrait(prefix, "Player", PORTRAITS["Player"]),
        portrait(prefix, "General", PORTRAITS["General"]),
        portrait(prefix, "Enemy", PORTRAITS["Enemy"]),
        image(prefix + "NameBar", 290, 250, 440, 70, sprite="NameBarAlly", color=[0.2, 0.36, 0.55, 1], children=[
            text(prefix + "SpeakerName", 20, 8, 400, 54, "", fontSize=36)], **quiet),
        text(prefix + "DialogueText", 300, 20, 1260, 215, "", fontSize=38),
    ], **quiet)

def dialogue_looks():
    """The two looks of the name bar (allies, the enemy) and the two name colours, which the game
    copies onto the boxes by speaker."""
    quiet = dict(raycastTarget=False)
    return node("DialogueLooks", "panel", 0, 0, 10, 10, [
        image("NameBarLookAlly", 0, 0, 10, 10, sprite="NameBarAlly", color=[0.2, 0.36, 0.55, 1], **quiet),
        image("NameBarLookEnemy", 0, 0, 10, 10, sprite="NameBarEnemy", color=[0.62, 0.12, 0.1, 1], **quiet),
        text("NameColorAlly", 0, 0, 10, 10, "", color=[1, 0.92, 0.7, 1]),
        text("NameColorEnemy", 0, 0, 10, 10, "", color=[1, 0.85, 0.85, 1]),
    ], active=False)

def loading_panel(name):
    return full(name, [
        full("loadingUI", [
            image("LoadingBarBack", 360, 120, 1200, 40, raycastTarget=False, color=[0.2, 0.2, 0.2, 1]),
            image("LoadingBarFiller", 360, 120, 1200, 40, filled=True, fillAmount=0, fillMethod="horizontal", raycastTarget=False),
            text("LoadingTextPercentage", 860, 170, 200, 60, "0%"),
            text("tipText", 360, 240, 1200, 60, ""),
        ], active=False, kind="image", color=[0, 0, 0, 1]),
    ], active=False)

def splash():
    return {"version": 1, "root": {"name": "SplashCanvas", "kind": "canvas", "children": [
        # The title stands over the privacy notice's text, which the notice's veil would otherwise
        # lay over it.
        full("SplashBackground", centred([text("Title", 460, 800, 1000, 200, "GUNVALE", fontSize=120)]),
             kind="image", color=[0.1, 0.1, 0.12, 1]),
        full("PPScreen", centred([
            text("PPText", 360, 560, 1200, 200, "Please read and accept our privacy policy to play."),
            button("AcceptButton", 760, 360, 400, 120, [text("AcceptText", 0, 0, 400, 120, "Accept")]),
            button("PrivacyPolicyButton", 760, 220, 400, 100, [text("PrivacyPolicyText", 0, 0, 400, 100, "Privacy policy")]),
        ]), active=False, kind="image", color=[0, 0, 0, 0.8]),
        loading_panel("LoadingScreen"),
    ]}}

# [SECTION] Settings overlay

def track_slider(name, x, y, w, h, handle, minValue, maxValue, value, handle_color=(1, 1, 1, 1)):
    """A slider drawn as a track, the filled part the value covers and the handle the finger drags
    (`handle`: its width and height; the game places the fill and the handle from the value)."""
    return node(name, "slider", x, y, w, h, [
        image(name + "Fill", 0, 0, w, h, filled=True, fillMethod="horizontal", raycastTarget=False, color=[0.95, 0.7, 0.2, 1]),
        image(name + "Handle", 0, 0, handle[0], handle[1], raycastTarget=False, color=list(handle_color)),
    ], minValue=minValue, maxValue=maxValue, value=value, color=[0.25, 0.25, 0.28, 1])

def volume_slider(name, x, y):
    """A volume slider 0..1."""
    return track_slider(name, x, y, 440, 24, (44, 44), 0, 1, 1)

def on_off_pair(prefix, x, y):
    """An option's two buttons in one place: the "on" button shows while the option is on (pressing
    it turns the option off), the "off" button while it is off; the game shows one of them."""
    return [
        button(prefix + "OnButton", x, y, 200, 80, [text(prefix + "OnText", 0, 0, 200, 80, "ON")],
               color=[0.2, 0.6, 0.3, 1]),
        button(prefix + "OffButton", x, y, 200, 80, [text(prefix + "OffText", 0, 0, 200, 80, "OFF")],
               color=[0.45, 0.2, 0.2, 1], active=False),
    ]

def settings_panel(with_terms=True):
    """The settings overlay: it dims what lies under it and takes its touches. Music and sound
    volume, haptics and aim assist on/off, the privacy-policy link (the menu's only: a level has no
    browser to leave for) and the way back."""
    rows = [
        text("SettingsTitle", 0, 700, 800, 100, "Settings", fontSize=64),
        text("MusicLabel", 40, 590, 260, 60, "Music"),
        volume_slider("musicSlider", 320, 608),
        text("SoundLabel", 40, 490, 260, 60, "Sound"),
        volume_slider("volumeSlider", 320, 508),
        text("HapticLabel", 40, 380, 260, 80, "Vibration"),
    ] + on_off_pair("haptic", 440, 380) + [
        text("AimAssistLabel", 40, 270, 260, 80, "Aim assist"),
    ] + on_off_pair("AimAssist", 440, 270)
    if with_terms:
        rows.append(button("termsPolicyButton", 20, 150, 370, 80,
                           [text("termsPolicyText", 0, 0, 370, 80, "Privacy policy & terms", fontSize=32)],
                           color=[0.2, 0.3, 0.5, 1]))
        rows.append(privacy_settings_button(410, 150))
    rows.append(button("GoBackButton", 300, 30, 200, 90, [text("GoBackText", 0, 0, 200, 90, "Back")],
                       color=[0.3, 0.3, 0.32, 1]))
    if with_terms:
        rows.append(open_controls_button(540, 30))
    rows += comfort_rows(800)
    # The controls are children of the panel itself (a script names them "settingsPanel/GoBackButton"),
    # drawn over the box, so they are authored in the box's frame and moved onto it here. The box
    # holds two columns: the sound and general settings, then the comfort and accessibility ones.
    box_x, box_y = 60, 100
    for row in rows:
        row["x"] += box_x
        row["y"] += box_y
    return full("settingsPanel", [
        image("SettingsBox", box_x, box_y, 1380, 820, raycastTarget=False, color=[0.1, 0.11, 0.13, 1]),
    ] + rows + [vibration_test_panel()], kind="image", active=False, color=[0, 0, 0, 0.6])

def open_controls_button(x, y):
    """The way from the menu's settings to the controls panel (the bindings of pad and keys)."""
    return button("OpenControlsButton", x, y, 240, 90, [text("OpenControlsText", 0, 0, 240, 90, "Controls")],
                  color=[0.2, 0.3, 0.5, 1])

# The play actions a pad button and a key are bound to, in the controls panel's order (the game's
# ControlBindings has the same names).
CONTROL_ACTIONS = (("AimAndFire", "Aim and fire"), ("Weapon1", "Weapon 1"), ("Weapon2", "Weapon 2"),
                   ("Grenade", "Grenade"), ("Medkit", "Medkit"), ("Airstrike", "Airstrike"),
                   ("Reload", "Reload"), ("Pause", "Pause"))

def controls_panel():
    """The controls overlay: one row an action with its pad button and its key, each a button that
    waits for the new one when pressed (the game writes the bindings into their texts), the line
    that says what happened (a button already taken is refused there), the defaults and the way
    back to the settings."""
    rows = [
        text("ControlsTitle", 0, 870, 1000, 80, "Controls", fontSize=56),
        text("ControlsActionHeader", 40, 800, 360, 60, "Action", fontSize=30),
        text("ControlsPadHeader", 420, 800, 240, 60, "Pad", fontSize=30),
        text("ControlsKeyHeader", 690, 800, 240, 60, "Key", fontSize=30),
    ]
    for i, (name, label) in enumerate(CONTROL_ACTIONS):
        y = 720 - i * 78
        rows += [
            text("ControlsLabel_" + name, 40, y, 360, 68, label, fontSize=32),
            button("PadBindingButton_" + name, 420, y, 240, 68,
                   [text("PadBindingText_" + name, 0, 0, 240, 68, "", fontSize=32)], color=[0.22, 0.24, 0.3, 1]),
            button("KeyBindingButton_" + name, 690, y, 240, 68,
                   [text("KeyBindingText_" + name, 0, 0, 240, 68, "", fontSize=32)], color=[0.22, 0.24, 0.3, 1]),
        ]
    rows += [
        text("ControlsMessageText", 40, 100, 920, 60, "", fontSize=30, color=[0.95, 0.8, 0.4, 1]),
        button("ResetControlsButton", 200, 15, 260, 75, [text("ResetControlsText", 0, 0, 260, 75, "Defaults")],
               color=[0.45, 0.2, 0.2, 1]),
        back_button(540, 15),
    ]
    box_x, box_y = 460, 50
    for row in rows:
        row["x"] += box_x
        row["y"] += box_y
    return full("ControlsPanel", [image("ControlsBox", box_x, box_y, 1000, 970, raycastTarget=False, color=BOX_COLOUR)]
                + rows, kind="image", active=False, color=DIM)
def cycle_button(name, x, y, value):
    """A setting of a few values in turn: each press moves to the next, its text names the one in use."""
    return button(name, x, y, 260, 70, [text(name.replace("Button", "Text"), 0, 0, 260, 70, value, fontSize=30)],
                  color=[0.25, 0.32, 0.45, 1])

HANDLE_GREY = (0.9, 0.9, 0.93, 1)  # tinted, so the handle is drawn in it rather than as a panel

def comfort_rows(x):
    """The comfort and accessibility column, at `x` in the box's frame: the mouse's and pad's aim
    (its own sensitivity and a vertical invert), the widened view, camera shake and the slow-motion
    cameras, the aim assist's strength, subtitles and the HUD's colour-blind palette. The game
    writes the values into the texts."""
    label = lambda name, y, value: text(name, x, y, 300, 60, value, fontSize=30)
    right = x + 300
    rows = [text("ComfortTitle", x, 730, 560, 70, "Comfort", fontSize=44)]
    rows += [label("AimSensitivityLabel", 650, "Mouse & pad aim"),
             track_slider("AimSensitivitySlider", right + 10, 668, 200, 24, (40, 40), 0.5, 10, 3, HANDLE_GREY),
             text("AimSensitivityText", right + 220, 650, 60, 60, "3.0", fontSize=28)]
    rows += [label("InvertAimLabel", 570, "Invert vertical aim")] + on_off_pair("InvertAim", right, 560)
    rows += [label("FieldOfViewLabel", 490, "Field of view"),
             track_slider("FieldOfViewSlider", right + 10, 508, 200, 24, (40, 40), 0, 15, 0, HANDLE_GREY),
             text("FieldOfViewText", right + 220, 490, 60, 60, "+0", fontSize=28)]
    rows += [label("CameraShakeLabel", 410, "Camera shake"), cycle_button("CameraShakeButton", right, 405, "Full")]
    rows += [label("SlowMotionCamerasLabel", 330, "Slow-motion cameras"),
             cycle_button("SlowMotionCamerasButton", right, 325, "Full")]
    rows += [label("AimAssistStrengthLabel", 250, "Aim assist strength"),
             cycle_button("AimAssistStrengthButton", right, 245, "Normal")]
    rows += [label("SubtitlesLabel", 170, "Subtitles")] + on_off_pair("Subtitles", right, 160)
    rows += [label("ColourPaletteLabel", 90, "Colours"), cycle_button("ColourPaletteButton", right, 85, "Standard")]
    return rows

def privacy_settings_button(x, y):
    """The consent state, and one tap to withdraw it: the game writes the state into its text."""
    return button("PrivacySettingsButton", x, y, 370, 80,
                  [text("PrivacySettingsText", 0, 0, 370, 80, "Privacy: not answered yet", fontSize=26)],
                  color=[0.25, 0.25, 0.4, 1])

def vibration_test_panel():
    """Beside the settings box, for trying vibration patterns on a phone: the pattern it plays
    (milliseconds, off and on in turn) and the button that plays it. The game shows it with
    --test-aids only and removes it otherwise."""
    return node("VibrationTestPanel", "image", 1440, 420, 470, 240, [
        text("VibrationTestTitle", 0, 170, 480, 60, "Vibration test", fontSize=32),
        text("inputValue", 0, 110, 480, 60, "0, 100, 50, 200", fontSize=32),
        button("TapVibratePatternButton", 90, 20, 300, 80, [text("TapVibratePatternText", 0, 0, 300, 80, "Vibrate")],
               color=[0.3, 0.3, 0.32, 1]),
    ], active=False, color=[0.1, 0.11, 0.13, 0.95])

# [SECTION] Main menu

PAGE_COLOUR = [0.11, 0.12, 0.15, 1]
BOX_COLOUR = [0.1, 0.11, 0.13, 1]
DIM = [0, 0, 0, 0.6]

def back_button(x, y, label="Back"):
    return button("GoBackButton", x, y, 220, 90, [text("GoBackText", 0, 0, 220, 90, label)], color=[0.3, 0.3, 0.32, 1])

def inert_page(name, title):
    """A full page of the menu between the header and the bottom bar: its title and its way back.
    The page's own content comes with the part of the game it belongs to."""
    return full(name, [
        text(name + "Title", 460, 850, 1000, 100, title, fontSize=64),
        back_button(40, 860),
    ], kind="image", active=False, color=PAGE_COLOUR)

def overlay(name, title, body=(), close=None, message=None):
    """An overlay: it dims what lies under it and takes its touches; a box in the middle with the
    title, an optional message and the button that closes it (the stack's back by default)."""
    rows = [text(name + "Title", 0, 480, 800, 100, title, fontSize=56)]
    if message is not None:
        rows.append(text(message[0], 40, 300, 720, 140, message[1]))
    rows += list(body)
    rows.append(close if close is not None else back_button(290, 40))
    box_x, box_y = 560, 240
    for row in rows:
        row["x"] += box_x
        row["y"] += box_y
    return full(name, [image(name + "Box", box_x, box_y, 800, 600, raycastTarget=False, color=BOX_COLOUR)] + rows,
                kind="image", active=False, color=DIM)

def close_button(name, label):
    return button(name, 290, 40, 220, 90, [text(name + "Text", 0, 0, 220, 90, label)], color=[0.3, 0.3, 0.32, 1])

BAR_ENTRIES = (("OpenMainMenuButton", "PLAY", "HOME"), ("OpenArsenalButton", "ARSENAL", "ARSENAL"),
               ("OpenShopButton", "SHOP", "SHOP"), ("OpenProfileButton", "PROFILE", "PROFILE"),
               ("OpenAchievementsButton", "AWARDS", "AWARDS"))

def bottom_bar():
    """The bar along the bottom, outside every panel: five entries, each with its highlighted look
    (shown for the page the player is on) and its plain look. Entry 0 reads PLAY while the main
    page shows (pressing it starts the next level) and HOME elsewhere (it leads back)."""
    quiet = dict(raycastTarget=False)
    width = 1920 // len(BAR_ENTRIES)
    entries = []
    for i, (name, lit, plain) in enumerate(BAR_ENTRIES):
        entries.append(button(name, i * width + 12, 10, width - 24, 110, [
            image("LBBSimpleIcon_%d" % i, 0, 0, width - 24, 110, color=[0.2, 0.22, 0.26, 1], children=[
                text("LBBSimpleText_%d" % i, 0, 0, width - 24, 110, plain, fontSize=34, color=[0.8, 0.82, 0.85, 1])],
                  **quiet),
            image("LBBHighlighter_%d" % i, 0, 0, width - 24, 110, color=[0.95, 0.66, 0.15, 1], active=False, children=[
                text("LBBHighlightText_%d" % i, 0, 0, width - 24, 110, lit, fontSize=40, color=[0.12, 0.08, 0.02, 1])],
                  **quiet),
        ], color=[0, 0, 0, 0]))
    entries[4]["children"].append(first_time_lock("achievements", width - 24, 110, "AWARDS", (-20, 130),
                                                  "Achievements open 12 hours after your first visit."))
    return node("BottomBar", "image", 0, 0, 1920, 130, entries, color=[0.06, 0.07, 0.08, 0.92])

def menu_header():
    """The currencies at the top right, the settings button at the top left."""
    quiet = dict(raycastTarget=False)
    return node("Header", "panel", 0, 980, 1920, 100, [
        button("OpenSettingsButton", 30, 10, 200, 80, [text("OpenSettingsText", 0, 0, 200, 80, "Settings")],
               color=[0.25, 0.27, 0.3, 0.95]),
        image("CashIcon", 1320, 25, 50, 50, color=[0.35, 0.8, 0.35, 1], **quiet),
        text("cashDisplaytxt", 1350, 0, 200, 100, "0"),
        image("GoldIcon", 1640, 25, 50, 50, color=[1, 0.8, 0.2, 1], **quiet),
        text("goldDisplaytxt", 1670, 0, 200, 100, "0"),
    ])

MISSION_CARD_W, MISSION_CARD_H = 380, 560
MISSION_ENTRIES = 7
ENTRY_PITCH = 62

def level_entry(i):
    """One level entry of a mission card: its background is the button; the highlight (behind the
    rest) marks the level to play next and its first child beats; a check marks a done level and a
    lock one not reached yet."""
    quiet = dict(raycastTarget=False)
    return button("LevelEntry_%d" % i, 60, 420 - i * ENTRY_PITCH, 300, 56, [
        image("Highlighter", 0, 0, 300, 56, color=[0.95, 0.66, 0.15, 0.45], active=False, children=[
            image("HighlighterPulse", 262, 16, 24, 24, sprite="dot", color=[1, 0.85, 0.4, 1], **quiet)], **quiet),
        image("LevelIcon", 6, 4, 48, 48, color=[0.55, 0.62, 0.72, 1], **quiet),
        text("LevelName", 60, 0, 170, 56, "Level", fontSize=30),
        image("Checkmark", 244, 10, 36, 36, sprite="dot", color=[0.35, 0.8, 0.35, 1], active=False, **quiet),
        image("LockIcon", 244, 10, 36, 36, color=[0.45, 0.45, 0.5, 1], active=False, **quiet),
    ], color=[0.2, 0.22, 0.26, 1])

def mission_card_template():
    """A card of the mission strip (the game makes one per mission, MissionCard_<index>): the
    mission's name, a bar over the card while it is the one shown, and its panel of level entries
    with the slider that runs down them and the arrows it lights between them."""
    quiet = dict(raycastTarget=False)
    arrows = [image("LevelArrow_%d" % i, 22, 420 - i * ENTRY_PITCH - 14, 20, 20, sprite="dot",
                    color=[0.95, 0.66, 0.15, 1], active=False, **quiet) for i in range(MISSION_ENTRIES - 1)]
    # The slider's length is set by the game: from the first level entry's middle to the last one's.
    panel = node("missionPanel", "panel", 0, 0, MISSION_CARD_W, 480, [
        node("progressSlider", "slider", 26, 40, 12, 436, [
            image("progressSliderFill", 0, 0, 12, 436, color=[0.95, 0.66, 0.15, 1], **quiet)],
             color=[0.3, 0.31, 0.35, 1], interactable=False, raycastTarget=False),
    ] + [level_entry(i) for i in range(MISSION_ENTRIES)] + arrows, active=False)
    return button("MissionCardTemplate", 0, 20, MISSION_CARD_W, MISSION_CARD_H, [
        image("missionHighlighter", 0, MISSION_CARD_H - 12, MISSION_CARD_W, 12, color=[0.95, 0.66, 0.15, 1],
              active=False, **quiet),
        text("missionName", 10, 490, MISSION_CARD_W - 20, 60, "Mission", fontSize=40),
        text("missionLevels", 10, 440, MISSION_CARD_W - 20, 44, "Levels", fontSize=28, color=[0.7, 0.72, 0.76, 1]),
        panel,
    ], active=False, color=[0.12, 0.13, 0.16, 0.94])

def mission_strip():
    """The campaign across the main page: a strip that scrolls sideways through the mission cards
    (made from the template), the banner and stamp of a cleared mission over it, and the burst that
    marks the level to play next."""
    quiet = dict(raycastTarget=False)
    return node("MissionStrip", "panel", 0, 0, 1920, 1080, [
        node("MissionStripView", "scroll", 340, 150, 1240, 610, [
            node("MissionStripContent", "panel", 0, 0, 2911, 610),
        ], color=[0, 0, 0, 0.25]),
        mission_card_template(),
        node("MissionClearedScreen", "image", 540, 650, 840, 100, [
            text("MissionClearedText", 0, 0, 840, 100, "Mission cleared!", fontSize=52),
        ], active=False, color=[0.1, 0.35, 0.15, 0.92], **quiet),
        node("Stamp", "image", 1300, 560, 240, 100, [
            text("StampText", 0, 0, 240, 100, "CLEARED", fontSize=44, color=[1, 0.9, 0.85, 1]),
        ], active=False, rotation=-12, color=[0.75, 0.12, 0.1, 0.95], **quiet),
        image("LevelSparkleTemplate", 250, 8, 40, 40, sprite="ring", color=[1, 0.85, 0.4, 1], active=False, **quiet),
    ])

def new_mission_unlocked_screen():
    """Shown for two seconds between a cleared mission and the next; it takes no touches."""
    quiet = dict(raycastTarget=False)
    return node("newMissionUnlockedScreen", "image", 460, 420, 1000, 240, [
        text("newMissionUnlockedTitle", 0, 120, 1000, 100, "New mission unlocked!", fontSize=60),
        text("newMissionUnlockedText", 0, 30, 1000, 80, "Your next mission is ready.", fontSize=36),
    ], active=False, color=[0.1, 0.11, 0.13, 0.96], **quiet)

def main_menu_panel():
    """The main page over the menu's 3D view: the title, the daily reward and the spin wheel, and
    the test aids (removed by the game unless it runs with --test-aids)."""
    side = dict(color=[0.2, 0.32, 0.5, 0.95])
    panel = full("mainMenuPanel", [
        text("MenuTitle", 460, 800, 1000, 140, "GUNVALE", fontSize=100),
        mission_strip(),
        button("OpenDailyRewardsButton", 40, 640, 280, 110,
               [text("OpenDailyRewardsText", 0, 0, 280, 110, "Daily reward")], **side),
        button("OpenSpinWheelButton", 40, 500, 280, 110, [text("OpenSpinWheelText", 0, 0, 280, 110, "Spin wheel"),
               text("timerTextONMM", 0, -46, 280, 40, "Spin Available!", fontSize=26)], **side),
        node("TestAids", "panel", 1560, 480, 340, 250, [
            button("AddCashButton", 0, 130, 340, 100, [text("AddCashText", 0, 0, 340, 100, "+100000 cash", fontSize=30)],
                   color=[0.45, 0.2, 0.45, 0.9]),
            button("AddUnlimitedCurrencyButton", 0, 0, 340, 100,
                   [text("AddUnlimitedCurrencyText", 0, 0, 340, 100, "+100000 cash & gold", fontSize=30)],
                   color=[0.45, 0.2, 0.45, 0.9]),
            button("StartNewMissionButton", 0, -130, 340, 100,
                   [text("StartNewMissionText", 0, 0, 340, 100, "Play mission end", fontSize=30)],
                   color=[0.45, 0.2, 0.45, 0.9]),
        ]),
    ], active=False)
    add_first_time_locks(panel)
    return panel

# [SECTION] First-time unlocks and the daily reward

LOCK_COLOUR = [0.07, 0.08, 0.09, 1]
INFO_COLOUR = [0.12, 0.13, 0.16, 0.97]

def first_time_lock(prefix, w, h, label, info_at, info):
    """The lock over a feature's button until the feature opens: it covers the button and takes
    its touches (a tap shows the explanation for 2 seconds), names the feature and counts down.
    The explanation sits at `info_at` from the lock, clear of the buttons around it."""
    return button(prefix + "Lock", 0, 0, w, h, [
        text(prefix + "LockLabel", 0, h // 2, w, h // 2, label + " - locked", fontSize=26, color=[0.85, 0.85, 0.88, 1]),
        text(prefix + "TimerText", 0, 4, w, h // 2 - 4, "00:00:00", fontSize=34, color=[1, 0.8, 0.3, 1]),
        image(prefix + "LockedInfo", info_at[0], info_at[1], 400, 110, color=INFO_COLOUR, active=False,
              raycastTarget=False, children=[text(prefix + "LockedInfoText", 10, 0, 380, 110, info, fontSize=26)]),
    ], color=LOCK_COLOUR)

def find_node(n, name):
    if n.get("name") == name:
        return n
    for child in n.get("children", []):
        found = find_node(child, name)
        if found:
            return found
    return None

def add_first_time_locks(panel):
    """The locks of the daily reward and the spin wheel over their buttons on the main page, and
    the test aid that moves the wheel's unlock two hours nearer."""
    find_node(panel, "OpenDailyRewardsButton")["children"].append(first_time_lock(
        "dailyReward", 280, 110, "Daily reward", (300, 0), "The daily reward opens 24 hours after your first visit."))
    find_node(panel, "OpenSpinWheelButton")["children"].append(first_time_lock(
        "luckySpin", 280, 110, "Spin wheel", (300, 0), "The spin wheel opens 8 hours after your first visit."))
    aids = find_node(panel, "TestAids")
    aids["h"] += 130
    aids["children"].append(button("DebugAddTwoHoursToLuckySpinButton", 0, 260, 340, 100, [
        text("DebugAddTwoHoursToLuckySpinText", 0, 0, 340, 100, "Wheel unlock -2 h", fontSize=30)],
        color=[0.45, 0.2, 0.45, 0.9]))

CALENDAR_DAYS = 7

def calendar_day(i, x, y):
    """Day i+1 of the calendar: its name, two lines for its rewards (the game writes them from the
    calendar's content), the highlight of the day that can be claimed today (behind the cell) and
    the tick of a claimed day (over it)."""
    quiet = dict(raycastTarget=False)
    return node("Day_%d" % i, "panel", x, y, 180, 300, [
        image("DaySelected_%d" % i, -8, -8, 196, 316, color=[1, 0.78, 0.2, 1], active=False, **quiet),
        image("DayCell_%d" % i, 0, 0, 180, 300, color=[0.2, 0.23, 0.29, 1], **quiet),
        text("DayTitle_%d" % i, 0, 230, 180, 60, "Day %d" % (i + 1), fontSize=36),
        text("DayReward_%d_0" % i, 0, 140, 180, 60, "", fontSize=28, color=[0.95, 0.9, 0.7, 1]),
        text("DayReward_%d_1" % i, 0, 80, 180, 60, "", fontSize=28, color=[0.95, 0.9, 0.7, 1]),
        image("DayClaimed_%d" % i, 0, 0, 180, 300, color=[0.1, 0.45, 0.2, 0.85], active=False, children=[
            text("DayClaimedText_%d" % i, 0, 110, 180, 80, "CLAIMED", fontSize=32)], **quiet),
    ])

def daily_reward_panel():
    """The reward calendar over the main page: a row of days, the claim button (its two looks and
    labels, the game shows one of each), the way back, the pop-up of what a claim paid (its rows
    made from the template, one under another) and the testers' fast-forwards (--test-aids only)."""
    quiet = dict(raycastTarget=False)
    box_x, box_y, box_w, box_h = 210, 160, 1500, 790
    gap = 12
    left = (box_w - CALENDAR_DAYS * 180 - (CALENDAR_DAYS - 1) * gap) // 2
    rows = [text("DailyRewardScreenTitle", 0, 680, box_w, 100, "Daily reward", fontSize=60),
            text("DailyRewardHint", 0, 620, box_w, 60, "Come back every day: miss a day and the calendar starts again.",
                 fontSize=28, color=[0.8, 0.82, 0.85, 1])]
    rows += [calendar_day(i, left + i * (180 + gap), 280) for i in range(CALENDAR_DAYS)]
    rows += [
        button("claimButton", 550, 60, 400, 120, [
            text("claimAvailableText", 0, 0, 400, 120, "Claim", fontSize=48),
            text("claimedText", 0, 0, 400, 120, "Come back tomorrow", fontSize=32, active=False),
        ], color=[0.2, 0.62, 0.3, 1]),
        image("claimAvailableLook", 0, 0, 10, 10, color=[0.2, 0.62, 0.3, 1], active=False, **quiet),
        # How the pop-up draws each icon the calendar's content names: "Look_" and the icon's name.
        node("RewardIconLooks", "panel", 0, 0, 10, 10, [
            image("Look_" + icon, 0, 0, 10, 10, sprite=icon, color=colour, **quiet)
            for icon, colour in (("CashIcon", [0.35, 0.8, 0.35, 1]), ("GoldIcon", [1, 0.8, 0.2, 1]),
                                 ("GrenadeIcon", [0.45, 0.55, 0.3, 1]), ("RifleIcon", [0.75, 0.75, 0.8, 1]))
        ], active=False),
        image("claimedLook", 0, 0, 10, 10, color=[0.32, 0.33, 0.36, 1], active=False, **quiet),
        back_button(40, 75),
        node("DailyRewardTestAids", "panel", box_w - 380, 40, 360, 150, [
            button("FastForwardToNextDayButton", 0, 80, 360, 70,
                   [text("FastForwardToNextDayText", 0, 0, 360, 70, "Next day (skip)", fontSize=28)],
                   color=[0.45, 0.2, 0.45, 0.9]),
            button("FastForwardToMissedDayButton", 0, 0, 360, 70,
                   [text("FastForwardToMissedDayText", 0, 0, 360, 70, "Missed day", fontSize=28)],
                   color=[0.45, 0.2, 0.45, 0.9]),
        ]),
        image("rewardPopup", 400, 150, 700, 520, color=[0.08, 0.09, 0.11, 0.98], active=False, children=[
            text("rewardPopupTitle", 0, 430, 700, 80, "You received", fontSize=48),
            node("rewardPopupListContainer", "panel", 100, 140, 500, 280, [
                node("rewardPopupItemTemplate", "panel", 0, 200, 500, 80, [
                    image("rewardPopupItemIcon", 20, 10, 60, 60, sprite="RewardIcon", color=[1, 0.8, 0.3, 1], **quiet),
                    text("rewardPopupItemText", 100, 0, 400, 80, "", fontSize=40),
                ], active=False),
            ]),
            button("closePopupButton", 240, 30, 220, 90, [text("closePopupText", 0, 0, 220, 90, "OK")],
                   color=[0.3, 0.3, 0.32, 1]),
        ]),
    ]
    for row in rows:
        row["x"] += box_x
        row["y"] += box_y
    return full("DailyRewardScreen", [image("DailyRewardScreenBox", box_x, box_y, box_w, box_h, color=BOX_COLOUR,
                                            **quiet)] + rows, kind="image", active=False, color=DIM)

# [SECTION] Spin wheel

WHEEL_SECTORS = 8
WHEEL_SIZE = 560       # the wheel's diameter
WHEEL_CHIP = 132       # a sector's chip (its reward's name and amount)
WHEEL_CHIP_RADIUS = 196  # from the wheel's centre to a chip's centre

def wheel_sector(i):
    """Sector i's chip on the turning wheel. Sector i rests under the pointer (at the top) when the
    wheel stands at 45 i degrees, so at 0 degrees it sits 45 i degrees clockwise from the top. The
    game colours the chip and writes its name and "x<amount>" from the wheel's content, and keeps
    it upright while the wheel turns."""
    import math
    bearing = math.radians(90 - 45 * i)
    c = WHEEL_SIZE / 2
    x = round(c + WHEEL_CHIP_RADIUS * math.cos(bearing) - WHEEL_CHIP / 2)
    y = round(c + WHEEL_CHIP_RADIUS * math.sin(bearing) - WHEEL_CHIP / 2)
    return image("SpinWheelSector_%d" % i, x, y, WHEEL_CHIP, WHEEL_CHIP, sprite="sector_disc", raycastTarget=False,
                 color=[0.4, 0.4, 0.45, 1], children=[
        text("SpinWheelSectorName_%d" % i, 0, 70, WHEEL_CHIP, 36, "", fontSize=20),
        text("SpinWheelSectorAmount_%d" % i, 0, 22, WHEEL_CHIP, 50, "", fontSize=34),
    ])

def spin_wheel_panel():
    """The spin wheel overlay: the wheel with its eight sectors and the pointer over it at the top;
    beside it the free spins left, the countdown to the next free spin, the spin button (free, or
    an ad) and the way back (hidden while the wheel turns); the reward pop-up over the middle with
    its own close button; the simulated-ad test aid (removed by the game unless --test-aids)."""
    quiet = dict(raycastTarget=False)
    wx, wy = 50, 90  # the wheel's lower-left corner in the box
    rows = [
        text("SpinWheelScreenTitle", 0, 720, 1100, 80, "Spin wheel", fontSize=56),
        image("SpinWheelRim", wx - 14, wy - 14, WHEEL_SIZE + 28, WHEEL_SIZE + 28, sprite="wheel_ring",
              color=[0.95, 0.7, 0.2, 1], **quiet),
        image("SpinWheelFace", wx, wy, WHEEL_SIZE, WHEEL_SIZE, sprite="wheel_disc", color=[0.16, 0.18, 0.22, 1], **quiet),
        node("SpinWheel", "panel", wx, wy, WHEEL_SIZE, WHEEL_SIZE, [wheel_sector(i) for i in range(WHEEL_SECTORS)]),
        image("SpinWheelHub", wx + WHEEL_SIZE // 2 - 40, wy + WHEEL_SIZE // 2 - 40, 80, 80, sprite="hub_disc",
              color=[0.95, 0.7, 0.2, 1], **quiet),
        image("SpinWheelPointer", wx + WHEEL_SIZE // 2 - 18, wy + WHEEL_SIZE - 30, 36, 64, color=[0.9, 0.2, 0.15, 1],
              **quiet),
        text("SpinCounterLabel", 660, 610, 400, 50, "Free spins", fontSize=34),
        text("spinCounterText", 660, 540, 400, 70, "1/1", fontSize=60),
        text("timerTextInPanel", 660, 450, 400, 60, "Free Spin Available!", fontSize=36),
        button("SpinButton", 680, 300, 360, 120, [text("SpinButtonText", 0, 0, 360, 120, "SPIN", fontSize=34)],
               sprite="spin_button", color=[0.2, 0.6, 0.3, 1]),
        node("SpinWheelTestAids", "panel", 680, 180, 360, 90, [
            button("RewardedAdSimulatedButton", 0, 0, 360, 90,
                   [text("RewardedAdSimulatedText", 0, 0, 360, 90, "Simulate ad", fontSize=30)],
                   color=[0.45, 0.2, 0.45, 0.9]),
        ]),
        back_button(750, 40, "Close"),
        # Over the whole box, dimming the wheel under it and taking its touches.
        image("rewardPopup", 0, 0, 1100, 820, color=[0, 0, 0, 0.7], active=False, children=[
            image("RewardPopupBox", 200, 190, 700, 440, color=[0.14, 0.15, 0.18, 1], **quiet),
            text("RewardPopupTitle", 200, 550, 700, 60, "You won", fontSize=40),
            image("popupIcon", 480, 400, 140, 140, sprite="reward_icon", **quiet),
            text("popupText", 200, 320, 700, 70, "", fontSize=48),
            button("popupCloseButton", 440, 220, 220, 90, [text("popupCloseText", 0, 0, 220, 90, "OK")],
                   color=[0.3, 0.3, 0.32, 1]),
        ]),
    ]
    box_x, box_y, box_w, box_h = 410, 140, 1100, 820
    for row in rows:
        row["x"] += box_x
        row["y"] += box_y
    return full("SpinWheelScreen", [
        image("SpinWheelScreenBox", box_x, box_y, box_w, box_h, raycastTarget=False, color=BOX_COLOUR),
    ] + rows, kind="image", active=False, color=DIM)

def profile_panel():
    """The profile page: the character list on the left (one entry per character of
    tools/gen_characters.py: its icon, its name, its highlight while shown), the character's model
    in the middle (3D, drawn by the menu camera behind the page, which is clear there; the area
    over it turns the model when dragged), and on the right the name, the four statistics as
    numbers and bars, and the buttons of the entry shown (the game shows one of them)."""
    sys.dont_write_bytecode = True
    import gen_characters
    quiet = dict(raycastTarget=False)
    entries = []
    for i, row in enumerate(gen_characters.CHARACTERS):
        entries.append(button("CharacterEntry_%d" % i, 20, 500 - i * 150, 340, 140, [
            image("selectedImage_%d" % i, 0, 0, 340, 140, color=[0.95, 0.66, 0.15, 0.55], active=False, **quiet),
            image("CharacterIcon_%d" % i, 16, 20, 100, 100, **quiet),
            text("CharacterEntryName_%d" % i, 130, 40, 200, 60, row[0], fontSize=36),
        ], color=[0.2, 0.22, 0.26, 0.95]))
    rows = [text("CharacterNameText", 20, 560, 460, 90, "", fontSize=56)]
    for k, (label, field) in enumerate((("Health", "health"), ("Stamina", "stamina"), ("Speed", "speed"),
                                        ("Accuracy", "accuracy"))):
        y = 470 - k * 100
        rows += [
            text(field + "Label", 20, y, 220, 50, label, fontSize=32),
            text(field + "Text", 380, y, 100, 50, "0", fontSize=32),
            image(field + "Back", 20, y - 20, 460, 18, color=[0.22, 0.23, 0.26, 1], **quiet),
            image(field + "Fill", 20, y - 20, 460, 18, filled=True, color=[0.95, 0.66, 0.15, 1], **quiet),
        ]
    def action(name, label, colour, kind="button"):
        return node(name, kind, 40, 30, 420, 100, [text(name + "Text", 0, 0, 420, 100, label, fontSize=36)],
                    active=False, color=colour)
    rows += [
        action("selectButton", "SELECT", [0.2, 0.55, 0.3, 1]),
        action("buyButton", "UNLOCK (FREE)", [0.2, 0.4, 0.65, 1]),
        action("upgradeButton", "UPGRADE (AD)", [0.75, 0.45, 0.1, 1]),
        action("MaxUpgradedButton", "MAX LEVEL", [0.35, 0.35, 0.38, 1], kind="image"),
        action("ComingSoonButton", "COMING SOON", [0.35, 0.35, 0.38, 1], kind="image"),
    ]
    box_x, box_y = 1380, 160
    for row in rows:
        row["x"] += box_x
        row["y"] += box_y
    return full("ProfilePanel", [
        text("ProfilePanelTitle", 460, 850, 1000, 100, "Profile", fontSize=64),
        back_button(40, 860),
        node("CharacterList", "image", 40, 160, 380, 660, entries, color=[0.1, 0.11, 0.13, 0.85], **quiet),
        image("CharacterDragArea", 460, 160, 880, 660, color=[1, 1, 1, 0]),
        image("CharacterStatsBox", box_x, box_y, 500, 660, color=[0.1, 0.11, 0.13, 0.85], **quiet),
    ] + rows, kind="image", active=False, color=[0, 0, 0, 0], raycastTarget=False)

# [SECTION] Shop

CASH_COLOUR = [0.3, 0.75, 0.35, 1]
GOLD_COLOUR = [1, 0.78, 0.2, 1]

def shop_ladder(kind, title, x, colour):
    """A free ladder's box: its title, the row the game fills with one step a reward (the step to
    claim next lit), the claim button that plays an ad, and the countdown of its rest."""
    return image(kind + "LadderBox", x, 520, 880, 310, color=BOX_COLOUR, raycastTarget=False, children=[
        text(kind + "LadderTitle", 0, 245, 880, 60, title, fontSize=44, color=colour),
        text(kind + "LadderHint", 0, 205, 880, 40, "One ad a claim; rests 12 hours after the last step", fontSize=26,
             color=[0.75, 0.77, 0.8, 1]),
        node(kind + "LadderSteps", "panel", 40, 95, 800, 110),
        button("Claim" + kind + "Button", 40, 12, 360, 76, [
            text("Claim" + kind + "Text", 0, 0, 360, 76, "Watch ad & claim", fontSize=32)], color=[0.2, 0.45, 0.75, 1]),
        text(kind.lower() + "CooldownText", 420, 12, 440, 76, "", fontSize=34, color=[1, 0.85, 0.5, 1]),
    ])

def shop_notice(name, title, message_name, ok_name, effects=()):
    """A notice over the shop page: the page dimmed, a box with its title, its message, the coin
    effects of a reward and the button that closes it."""
    return full(name, [
        image(name + "Box", 560, 330, 800, 420, raycastTarget=False, color=BOX_COLOUR, children=[
            text(name + "Title", 0, 320, 800, 80, title, fontSize=52),
            text(message_name, 40, 170, 720, 120, "", fontSize=48),
        ] + list(effects) + [
            button(ok_name, 290, 30, 220, 90, [text(ok_name + "Text", 0, 0, 220, 90, "OK")], color=[0.3, 0.3, 0.32, 1]),
        ]),
    ], kind="image", active=False, color=DIM)

def coin_effect(name, colour):
    """A reward's coins: a few discs either side of the message."""
    quiet = dict(raycastTarget=False, sprite="Disc", color=colour)
    spots = ((40, 150, 50), (100, 210, 36), (30, 250, 28), (710, 150, 50), (660, 220, 36), (740, 260, 28))
    return node(name, "panel", 0, 0, 800, 420, [image(name + "Coin%d" % i, x, y, d, d, **quiet)
                                               for i, (x, y, d) in enumerate(spots)], active=False)

def shop_panel():
    """The shop page: the free cash and gold ladders side by side, the ad offers under them (the
    game builds one button an offer from the template: its amount, its ads and the ads watched),
    and the reward-got and remaining-ads notices over the page."""
    quiet = dict(raycastTarget=False)
    return full("ShopPanel", [
        text("ShopPanelTitle", 460, 850, 1000, 100, "Shop", fontSize=64),
        back_button(40, 860),
        shop_ladder("Cash", "Free Cash", 60, CASH_COLOUR),
        shop_ladder("Gold", "Free Gold", 980, GOLD_COLOUR),
        image("ShopOffersBox", 60, 150, 1800, 350, color=BOX_COLOUR, raycastTarget=False, children=[
            text("ShopOffersTitle", 0, 290, 1800, 55, "Watch ads, earn rewards", fontSize=40),
            node("ShopOffers", "panel", 0, 15, 1800, 270),
        ]),
        node("ShopTemplates", "panel", 0, 0, 10, 10, [
            button("ShopOfferTemplate", 0, 0, 400, 260, [
                text("OfferTitleText", 0, 170, 400, 80, "", fontSize=48),
                text("OfferAdsText", 0, 115, 400, 50, "", fontSize=30, color=[0.8, 0.82, 0.85, 1]),
                text("OfferProgressText", 0, 20, 400, 80, "0/1", fontSize=52, color=[1, 0.85, 0.5, 1]),
            ], color=[0.18, 0.3, 0.48, 1]),
            image("LadderStepTemplate", 0, 0, 180, 110, color=[0.2, 0.22, 0.26, 1], children=[
                image("LadderStepHighlighter", 0, 0, 180, 110, color=[0.95, 0.66, 0.15, 1], active=False, **quiet),
                text("LadderStepAmount", 0, 0, 180, 110, "0", fontSize=40),
            ], **quiet),
        ], active=False),
        shop_notice("RewardGotPanel", "Congratulations!", "RewardGotText", "ActivateRewardGotPanelButton",
                    [coin_effect("CashParticle", CASH_COLOUR), coin_effect("GoldParticle", GOLD_COLOUR)]),
        shop_notice("RemainingAdsPanel", "Keep watching", "RemainingAdsText", "ActivateRemainingAdsPanelButton"),
    ], kind="image", active=False, color=PAGE_COLOUR)

def stat_bar(name, label, y):
    quiet = dict(raycastTarget=False)
    return node(name + "Row", "panel", 30, y, 540, 60, [
        text(name + "Label", 0, 30, 540, 30, label, fontSize=24),
        image(name + "Back", 0, 0, 540, 24, color=[0.22, 0.24, 0.27, 1], **quiet),
        image(name + "Filler", 0, 0, 540, 24, filled=True, fillAmount=0, color=[0.95, 0.66, 0.15, 1], **quiet),
    ])

def arsenal_panel():
    """The arsenal between the header and the bottom bar: the three tabs on top, the list of the tab
    on the left (its weapon entries are made by the game from the catalogues), the weapon's model
    in the middle (the menu's 3D view shows through), and on the right the weapon's name, its three
    bars and the one action button that fits it (buy, equip, equipped, or unlocked by a level)."""
    quiet = dict(raycastTarget=False)
    tab_colour = [0.2, 0.22, 0.26, 1]
    def tab(i, name, label, x):
        return button(name, x, 860, 260, 90, [
            image("CategoryBtnHighlighter_%d" % i, 0, 0, 260, 90, color=[0.95, 0.66, 0.15, 1], active=False, **quiet),
            text(name + "Text", 0, 0, 260, 90, label, fontSize=34)], color=tab_colour)
    def action(name, label, colour, **extra):
        return button(name, 60, 30, 480, 120, [text(name + "Text", 0, 0, 480, 120, label, fontSize=40)],
                      color=colour, **extra)
    buy = button("Buybutton", 60, 30, 480, 120, [
        image("PriceIcon", 110, 30, 60, 60, sprite="CashIcon", color=[0.35, 0.8, 0.35, 1], **quiet),
        text("BuyButtonPriceOutline", 182, 28, 240, 60, "", fontSize=44, color=[1, 1, 1, 1]),
        text("WeaponPrice", 180, 30, 240, 60, "", fontSize=44, color=[0.36, 0.2, 0.08, 1]),
    ], sprite="BuyButtonYellow", color=[0.98, 0.78, 0.2, 1], active=False)
    progression = button("UnlocksOnProgressionButton", 60, 30, 480, 120, [
        text("UnlocksOnProgressionText", 0, 60, 480, 50, "Unlocks at level", fontSize=30),
        text("ProgressionLvlNo", 0, 10, 480, 55, "", fontSize=44),
    ], color=[0.3, 0.3, 0.34, 1], interactable=False, active=False)
    details = image("ArsenalDetailsBox", 1280, 150, 600, 690, color=BOX_COLOUR, children=[
        text("WeaponName", 0, 590, 600, 80, "", fontSize=52),
        node("StatBars", "panel", 0, 200, 600, 320, [
            stat_bar("DamageBar", "Damage", 230),
            stat_bar("FireRateBar", "Fire rate", 130),
            stat_bar("AmmoBar", "Ammo", 30),
        ]),
        node("ActionButtons", "panel", 0, 0, 600, 180, [
            buy,
            action("EquipButton", "EQUIP", [0.22, 0.55, 0.85, 1], active=False),
            action("Equippedbutton", "EQUIPPED", [0.3, 0.62, 0.35, 1], interactable=False, active=False),
            progression,
        ]),
    ], **quiet)
    grenades = button("GrenadeEntry", 13, 535, 574, 130, [
        image("GrenadeEntryHighlighter", -4, -4, 582, 138, color=[0.95, 0.66, 0.15, 1], **quiet),
        image("GrenadeEntryFace", 0, 0, 574, 130, color=[0.17, 0.19, 0.22, 1], **quiet),
        image("GrenadePictureDisc", 30, 25, 80, 80, sprite="GrenadeDisc", color=[0.45, 0.55, 0.28, 1], **quiet),
        text("GrenadeEntryName", 130, 65, 300, 50, "Grenades", fontSize=34),
        text("GrenadeEntryHint", 130, 15, 300, 45, "+3 for each ad", fontSize=24),
        text("GrenadeAmountText", 440, 25, 110, 80, "0", fontSize=48),
    ], color=[0.17, 0.19, 0.22, 1])
    return full("ArsenalPanel", [
        back_button(40, 860),
        tab(0, "OpenRiflesButton", "RIFLES", 560),
        tab(1, "OpenShotgunsButton", "SHOTGUNS", 830),
        tab(2, "OpenAmmoButton", "AMMO", 1100),
        image("ArsenalListBox", 40, 150, 600, 690, color=BOX_COLOUR, children=[
            node("RiflesPanel", "panel", 0, 0, 600, 690),
            node("ShotgunPanel", "panel", 0, 0, 600, 690, active=False),
            node("AmmoPanel", "panel", 0, 0, 600, 690, [grenades], active=False),
        ], **quiet),
        details,
    ], active=False)

def weapon_unlocked_panel():
    """The notice of a weapon just bought or unlocked: its name and its picture (the game draws the
    weapon's picture over the icon's rect, placed by the weapon's icon settings)."""
    quiet = dict(raycastTarget=False)
    return overlay("WeaponUnlockedPanel", "Weapon unlocked!", body=[
        image("WeaponIconOnUnlockPanel", 190, 180, 420, 170, color=[1, 1, 1, 0], **quiet),
        text("WeaponNameOnUnlockPanel", 0, 150, 800, 70, "", fontSize=48),
    ], close=close_button("CloseWeaponUnlockedPanelButton", "OK"))

def arsenal_lesson_hints():
    """The three hints of the arsenal lesson after global level 6, each a line and a pointer at what
    to press: the arsenal button, the new rifle's EQUIP button, then the main button. They let every
    touch through."""
    quiet = dict(raycastTarget=False)
    def hint(name, line, x, y, w, at):
        return full(name, [
            image(name + "Box", x, y, w, 90, color=[0.06, 0.07, 0.08, 0.92], **quiet),
            text(name + "Text", x, y, w, 90, line, fontSize=34, color=POINTER_COLOUR),
            pointer(name + "Pointer", at[0], at[1]),
        ], active=False, **quiet)
    return [hint("TutorialLvl_Panel1", "Your new rifle is here: open the ARSENAL", 236, 240, 680, (536, 130)),
            hint("TutorialLvl_Panel2", "Your new rifle is selected: press EQUIP", 650, 160, 610, (1540, 325)),
            hint("TutorialLvl_Panel3", "Ready! Press HOME to start the next mission", 40, 240, 720, (152, 130))]

def reward_item_template(name):
    """One reward's picture and amount, made by the game as many times as a list needs."""
    quiet = dict(raycastTarget=False)
    return node(name, "panel", 0, 0, 150, 80, [
        image("RewardItemIcon", 0, 15, 50, 50, **quiet),
        text("RewardItemAmount", 55, 0, 95, 80, "0", fontSize=34),
    ], active=False)

def achievement_row_template():
    """A row of the achievements list (the game makes one per goal under AchievementsList, named
    AchievementRow_<id>, placed as this is in the list and each one a row lower): the goal's picture
    and title, its bar and count, its rewards and its claim button."""
    quiet = dict(raycastTarget=False)
    return node("AchievementRowTemplate", "image", 0, 600, 1400, 100, [
        image("iconImage", 10, 10, 80, 80, color=[0.55, 0.62, 0.72, 1], **quiet),
        text("titleText", 100, 50, 560, 45, "", fontSize=36),
        image("progressBack", 110, 14, 540, 26, color=[0.2, 0.21, 0.24, 1], **quiet),
        image("progressFillImage", 110, 14, 540, 26, color=[0.95, 0.66, 0.15, 1], filled=True, **quiet),
        text("progressText", 670, 10, 170, 80, "0/0", fontSize=34),
        node("rewardContainer", "panel", 850, 10, 330, 80),
        button("claimButton", 1200, 15, 180, 70, [text("claimButtonText", 0, 0, 180, 70, "CLAIM", fontSize=32)],
               color=[0.25, 0.6, 0.3, 1]),
    ], active=False, color=[0.16, 0.17, 0.2, 0.95])

def achievements_panel():
    """The achievements page: the list of goals (rows made from the template), and the pop-up of
    what a claim gave, over the list."""
    # It takes no touches: the next claim can be pressed while it shows (and counts its time again).
    popup = node("AchievementsRewardPopup", "image", 560, 380, 800, 300, [
        text("AchievementsRewardPopupTitle", 0, 180, 800, 100, "Rewards received!", fontSize=56),
        node("RewardListParent", "panel", 80, 50, 640, 120),
    ], active=False, raycastTarget=False, color=[0.08, 0.09, 0.11, 0.96])
    return full("AchievementsPanel", [
        text("AchievementsPanelTitle", 460, 850, 1000, 100, "Achievements", fontSize=64),
        back_button(40, 860),
        node("AchievementsList", "panel", 260, 140, 1400, 700),
        achievement_row_template(),
        reward_item_template("RewardItemTemplate"),
        popup,
    ], kind="image", active=False, color=PAGE_COLOUR)

def menu():
    # Drawn in this order: the pages, the header and the bar over them, the overlays over all of
    # that (they take the touches of what lies under them), the loading panel last.
    pages = [
        main_menu_panel(),
        arsenal_panel(),
        shop_panel(),
        profile_panel(),
        achievements_panel(),
    ]
    overlays = [
        settings_panel(),
        controls_panel(),
        daily_reward_panel(),
        spin_wheel_panel(),
        overlay("RewardGotScreen", "Reward"),
        overlay("RemainingAdsScreen", "Watch more ads"),
        overlay("NotEnoughCurrencyPanel", "Not enough cash",
                message=("NotEnoughCurrencyText", "Win missions or visit the shop to earn more.")),
        weapon_unlocked_panel(),
        new_mission_unlocked_screen(),
        overlay("CompleteMissionToUnlockScreen", "Locked",
                message=("completeMissionToUnlockText", "Complete the mission to unlock"),
                close=close_button("ActivateCompleteMissionToUnlockScreenButton", "OK")),
        *arsenal_lesson_hints(),
    ]
    return {"version": 1, "root": {"name": "MenuCanvas", "kind": "canvas", "children":
        pages + [menu_header(), bottom_bar()] + overlays + [loading_panel("LoadingPanel")]}}

# [SECTION] The overlay over every scene: ads, the connectivity panel, toasts

def ad_screen():
    """A full-screen ad as the game would show it: the network and format, its placement, the
    seconds it has left and the button that closes it (before its end a rewarded ad pays nothing)."""
    return full("AdScreen", [
        text("AdTitleText", 360, 640, 1200, 120, "Advertisement", fontSize=72),
        text("AdPlacementText", 360, 540, 1200, 80, ""),
        text("AdSecondsText", 360, 420, 1200, 100, "", fontSize=56),
        button("AdCloseButton", 1700, 940, 160, 100, [text("AdCloseText", 0, 0, 160, 100, "X")], color=[0.3, 0.3, 0.32, 1]),
    ], kind="image", active=False, color=[0.05, 0.05, 0.08, 0.97])

def internet_screen():
    """The connectivity panel: it blocks the game while the device has no connection."""
    return overlay("InternetScreen", "No internet connection",
                   message=("InternetText", "Connect to the internet to keep playing."),
                   close=close_button("InternetOkButton", "OK"))

def toast_panel():
    return node("ToastPanel", "image", 560, 80, 800, 90, [text("ToastText", 0, 0, 800, 90, "")],
                active=False, raycastTarget=False, color=[0.15, 0.15, 0.17, 0.9])

def service_overlay():
    return {"version": 1, "root": {"name": "ServiceOverlayCanvas", "kind": "canvas", "sortingOrder": 100, "children": [
        ad_screen(),
        internet_screen(),
        toast_panel(),
    ]}}

def level_start():
    return {"version": 1, "root": {"name": "LevelStartCanvas", "kind": "canvas", "children": [
        loading_panel("LoadingScreen"),
    ]}}

def enemy_marker():
    """The marker each enemy gets under the HUD's EnemyIndicators: a diamond the game moves over the
    enemy, with its health bar (back and front, the front filled by the health) under it; the bar is
    turned back so it stays level under the diamond. The game shows the parts as it needs them."""
    bar = dict(raycastTarget=False, active=False, filled=True, fillMethod="horizontal", rotation=-45)
    return {"version": 1, "root": image("EnemyIndicator", 0, 0, 36, 36, raycastTarget=False, active=False,
                                        rotation=45, color=[1, 0.3, 0.2, 0.9], children=[
        image("EnemyHealthBack", -22, 44, 80, 10, color=[0.45, 0.08, 0.06, 0.9], **bar),
        image("EnemyHealthFront", -22, 44, 80, 10, color=[0.95, 0.22, 0.16, 1], **bar),
    ])}

def main():
    # --check builds the layouts in memory and names every file that differs from what is on disk.
    check = "--check" in sys.argv[1:]
    out = pathlib.Path("content/ui")
    out.mkdir(parents=True, exist_ok=True)
    stale = []
    icons_used = set()
    for name, layout in (("gunvale_controller.json", gameplay_hud()), ("splash.json", splash()), ("menu.json", menu()),
                         ("level_start.json", level_start()), ("enemy_marker.json", enemy_marker()),
                         ("service_overlay.json", service_overlay()), ("icons.json", ui_icons.icon_set())):
        text = json.dumps(ui_icons.with_icons(layout, icons_used) if "root" in layout else layout, indent=1) + "\n"
        path = out / name
        if check:
            if not path.exists() or path.read_text() != text:
                stale.append(str(path))
        else:
            path.write_text(text)
    for path in stale:
        print(f"{path}: differs from what tools/gen_ui.py generates", file=sys.stderr)
    for name in ui_icons.unused(icons_used):
        print(f"tools/ui_icons.py: NODE_ICONS names {name}, which no layout holds", file=sys.stderr)
    return 1 if stale or ui_icons.unused(icons_used) else 0

if __name__ == "__main__":
    sys.exit(main())
