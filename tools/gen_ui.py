#!/usr/bin/env python3
"""Writes the authored UI layouts of content/ui/ (run from the repository root).

The layouts are data: this script only keeps their many named objects consistent (unique names,
buttons that do not overlap). Coordinates are reference units of the 1920 x 1080 canvas, the
lower-left corner of each object from the lower-left corner of its parent.
"""
import json
import pathlib
import sys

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
    return node("LevelsBar", "panel", 40, 8, 720, 250, [
        image("LevelsBarBack", 0, 80, 720, 16, color=[0.22, 0.24, 0.27, 1], **quiet),
        image("LevelsBarFill", 0, 80, 720, 16, filled=True, fillAmount=0, color=[0.3, 0.85, 0.35, 1], **quiet),
        node("LevelIconParent", "panel", 0, 80, 720, 16),
        node("LevelsBarTemplates", "panel", 0, 0, 10, 10, [
            image("LevelIconTemplate", 0, 0, 50, 50, color=[0.25, 0.3, 0.38, 1], children=[
                image("LevelIconPicture", 5, 5, 40, 40, color=[0.85, 0.8, 0.6, 1], **quiet)], **quiet),
            image("LastLevelIconTemplate", 0, 0, 80, 80, color=[0.45, 0.36, 0.12, 1], children=[
                image("LastLevelIconPicture", 8, 8, 64, 64, color=[1, 0.85, 0.4, 1], **quiet),
                text("LastLevelIconName", -60, 82, 200, 30, "", fontSize=24)], **quiet),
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
            image("HealthBar", 0, 0, 600, 50, filled=True, fillAmount=1),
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
    pause = full("PausePanel", [
        text("PauseTitle", 660, 820, 600, 100, "Paused"),
        button("ResumeButton", 760, 640, 400, 120, [text("ResumeText", 0, 0, 400, 120, "Resume")]),
        button("RestartButton", 760, 500, 400, 120, [text("RestartText", 0, 0, 400, 120, "Restart")]),
        button("HomeButton", 760, 360, 400, 120, [text("HomeText", 0, 0, 400, 120, "Home")]),
        button("SkipLevelButton", 760, 220, 400, 120, [text("SkipLevelText", 0, 0, 400, 120, "Skip level")]),
        track_slider("SensitivitySlider", 660, 100, 600, 60, (56, 84), 1, 10, 3),
        text("SensitivityText", 660, 160, 600, 50, "Sensitivity: 3"),
        button("OpenSettingsButton", 1700, 900, 160, 120, [text("OpenSettingsText", 0, 0, 160, 120, "Settings", fontSize=32)]),
    ], active=False, color=[0, 0, 0, 0.7], kind="image")
    result = full("LevelCompletePanel", [
        node("WinP", "panel", 560, 760, 800, 200, [text("WinText", 0, 0, 800, 200, "Victory")], active=False),
        node("FailP", "panel", 560, 760, 800, 200, [text("FailText", 0, 0, 800, 200, "Defeat")], active=False),
        # The rows of what the level paid, over the mission's progress bar.
        node("ResultsP", "image", 560, 300, 800, 440, [
            text("KillsLabel", 40, 395, 400, 45, "Kills"),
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
    ], active=False, kind="image", color=[0, 0, 0, 0.55])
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
    return full("BriefcaseRewardsPanel", [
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
    ], active=False)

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
    ], active=False, color=[0.08, 0.09, 0.11, 0.95])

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
            image("LoadingBarFiller", 360, 120, 1200, 40, filled=True, fillAmount=0, raycastTarget=False),
            text("LoadingTextPercentage", 860, 170, 200, 60, "0%"),
            text("tipText", 360, 240, 1200, 60, ""),
        ], active=False, kind="image", color=[0, 0, 0, 1]),
    ], active=False)

def splash():
    return {"version": 1, "root": {"name": "SplashCanvas", "kind": "canvas", "children": [
        full("SplashBackground", [text("Title", 460, 600, 1000, 200, "GUNVALE", fontSize=120)],
             kind="image", color=[0.1, 0.1, 0.12, 1]),
        full("PPScreen", [
            text("PPText", 360, 560, 1200, 200, "Please read and accept our privacy policy to play."),
            button("AcceptButton", 760, 360, 400, 120, [text("AcceptText", 0, 0, 400, 120, "Accept")]),
            button("PrivacyPolicyButton", 760, 220, 400, 100, [text("PrivacyPolicyText", 0, 0, 400, 100, "Privacy policy")]),
        ], active=False, kind="image", color=[0, 0, 0, 0.8]),
        loading_panel("LoadingScreen"),
    ]}}

# [SECTION] Settings overlay

def track_slider(name, x, y, w, h, handle, minValue, maxValue, value):
    """A slider drawn as a track, the filled part the value covers and the handle the finger drags
    (`handle`: its width and height; the game places the fill and the handle from the value)."""
    return node(name, "slider", x, y, w, h, [
        image(name + "Fill", 0, 0, w, h, filled=True, raycastTarget=False, color=[0.95, 0.7, 0.2, 1]),
        image(name + "Handle", 0, 0, handle[0], handle[1], raycastTarget=False, color=[1, 1, 1, 1]),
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
    # The controls are children of the panel itself (a script names them "settingsPanel/GoBackButton"),
    # drawn over the box, so they are authored in the box's frame and moved onto it here.
    box_x, box_y = 560, 100
    for row in rows:
        row["x"] += box_x
        row["y"] += box_y
    return full("settingsPanel", [
        image("SettingsBox", box_x, box_y, 800, 820, raycastTarget=False, color=[0.1, 0.11, 0.13, 1]),
    ] + rows + [vibration_test_panel()], kind="image", active=False, color=[0, 0, 0, 0.6])

def privacy_settings_button(x, y):
    """The consent state, and one tap to withdraw it: the game writes the state into its text."""
    return button("PrivacySettingsButton", x, y, 370, 80,
                  [text("PrivacySettingsText", 0, 0, 370, 80, "Privacy: not answered yet", fontSize=26)],
                  color=[0.25, 0.25, 0.4, 1])

def vibration_test_panel():
    """Beside the settings box, for trying vibration patterns on a phone: the pattern it plays
    (milliseconds, off and on in turn) and the button that plays it. The game shows it with
    --test-aids only and removes it otherwise."""
    return node("VibrationTestPanel", "image", 1400, 420, 480, 240, [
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

def main_menu_panel():
    """The main page over the menu's 3D view: the title, the daily reward and the spin wheel, and
    the test aids (removed by the game unless it runs with --test-aids)."""
    side = dict(color=[0.2, 0.32, 0.5, 0.95])
    return full("mainMenuPanel", [
        text("MenuTitle", 460, 780, 1000, 160, "GUNVALE", fontSize=100),
        button("OpenDailyRewardsButton", 40, 640, 280, 110,
               [text("OpenDailyRewardsText", 0, 0, 280, 110, "Daily reward")], **side),
        button("OpenSpinWheelButton", 40, 500, 280, 110, [text("OpenSpinWheelText", 0, 0, 280, 110, "Spin wheel")],
               **side),
        node("TestAids", "panel", 1560, 480, 340, 250, [
            button("AddCashButton", 0, 130, 340, 100, [text("AddCashText", 0, 0, 340, 100, "+100000 cash", fontSize=30)],
                   color=[0.45, 0.2, 0.45, 0.9]),
            button("AddUnlimitedCurrencyButton", 0, 0, 340, 100,
                   [text("AddUnlimitedCurrencyText", 0, 0, 340, 100, "+100000 cash & gold", fontSize=30)],
                   color=[0.45, 0.2, 0.45, 0.9]),
        ]),
    ], active=False)

def menu():
    # Drawn in this order: the pages, the header and the bar over them, the overlays over all of
    # that (they take the touches of what lies under them), the loading panel last.
    pages = [
        main_menu_panel(),
        inert_page("ArsenalPanel", "Arsenal"),
        inert_page("ShopPanel", "Shop"),
        inert_page("ProfilePanel", "Profile"),
        inert_page("AchievementsPanel", "Achievements"),
    ]
    overlays = [
        settings_panel(),
        overlay("DailyRewardScreen", "Daily reward"),
        overlay("SpinWheelScreen", "Spin wheel"),
        overlay("RewardGotScreen", "Reward"),
        overlay("RemainingAdsScreen", "Watch more ads"),
        overlay("NotEnoughCurrencyPanel", "Not enough cash",
                message=("NotEnoughCurrencyText", "Win missions or visit the shop to earn more.")),
        overlay("WeaponUnlockedPanel", "Weapon unlocked!", close=close_button("CloseWeaponUnlockedPanelButton", "OK")),
        overlay("CompleteMissionToUnlockScreen", "Locked",
                message=("completeMissionToUnlockText", "Complete the mission to unlock"),
                close=close_button("ActivateCompleteMissionToUnlockScreenButton", "OK")),
    ]
    return {"version": 1, "root": {"name": "MenuCanvas", "kind": "canvas", "children":
        pages + [menu_header(), bottom_bar()] + overlays + [loading_panel("LoadingPanel")]}}

def level_start():
    return {"version": 1, "root": {"name": "LevelStartCanvas", "kind": "canvas", "children": [
        loading_panel("LoadingScreen"),
    ]}}

def enemy_marker():
    """The marker each enemy gets under the HUD's EnemyIndicators: a diamond the game moves over the
    enemy, with its health bar (back and front, the front filled by the health) under it; the bar is
    turned back so it stays level under the diamond. The game shows the parts as it needs them."""
    bar = dict(raycastTarget=False, active=False, filled=True, rotation=-45)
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
    for name, layout in (("gunvale_controller.json", gameplay_hud()), ("splash.json", splash()), ("menu.json", menu()),
                         ("level_start.json", level_start()), ("enemy_marker.json", enemy_marker())):
        text = json.dumps(layout, indent=1) + "\n"
        path = out / name
        if check:
            if not path.exists() or path.read_text() != text:
                stale.append(str(path))
        else:
            path.write_text(text)
    for path in stale:
        print(f"{path}: differs from what tools/gen_ui.py generates", file=sys.stderr)
    return 1 if stale else 0

if __name__ == "__main__":
    sys.exit(main())
