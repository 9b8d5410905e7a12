"""The icon set of the UI layouts and which layout node shows which icon (read by tools/gen_ui.py).

The icons are glyphs of Fork Awesome (Debian package fonts-fork-awesome, SIL Open Font License
1.1), drawn by the game from /usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf. The
names are the font's own; the code points are those of /usr/share/fonts-fork-awesome/icons.yml.
"""

ICON_SET = {
    "arrow-left": 0xf060, "arrow-right": 0xf061, "bolt": 0xf0e7, "bomb": 0xf1e2, "bullseye": 0xf140,
    "calendar": 0xf073, "caret-up": 0xf0d8, "check": 0xf00c, "check-circle": 0xf058, "clock-o": 0xf017,
    "cog": 0xf013, "crosshairs": 0xf05b, "diamond": 0xf219, "external-link": 0xf08e, "fighter-jet": 0xf0fb,
    "flag": 0xf024, "flag-checkered": 0xf11e, "forward": 0xf04e, "gift": 0xf06b, "hand-o-left": 0xf0a5,
    "heart": 0xf004, "heartbeat": 0xf21e, "home": 0xf015, "level-up": 0xf148, "life-ring": 0xf1cd,
    "lock": 0xf023, "medkit": 0xf0fa, "mobile": 0xf10b, "money": 0xf0d6, "music": 0xf001, "pause": 0xf04c,
    "play": 0xf04b, "play-circle": 0xf144, "refresh": 0xf021, "repeat": 0xf01e, "rocket": 0xf135,
    "shield": 0xf132, "shopping-cart": 0xf07a, "star": 0xf005, "step-forward": 0xf051, "th-large": 0xf009,
    "times": 0xf00d, "trophy": 0xf091, "unlock": 0xf09c, "user": 0xf007, "volume-up": 0xf028,
}

# Sprite names the game and the layouts give images that mean a picture: the image shows the icon
# in its own colour instead of a plain disc.
SPRITE_ICONS = {
    "CashIcon": "money", "GoldIcon": "diamond", "GrenadeIcon": "bomb", "RifleIcon": "crosshairs",
    "MedkitIcon": "medkit", "AirstrikeIcon": "fighter-jet", "RewardIcon": "gift", "reward_icon": "gift",
    "LevelArrowGrey": "caret-up", "LevelArrowGreen": "caret-up",
    # The reward screen's, the wheel's and the calendar's items.
    "RewardIconCash": "money", "RewardIconGold": "diamond", "RewardIconGrenade": "bomb",
    "RewardIconMedkit": "medkit", "cash_icon": "money", "gold_icon": "diamond", "grenade_icon": "bomb",
    "airstrike_icon": "fighter-jet",
    # The profile's characters (the renderer's looks give each its colour) and the kill badges.
    "RangerIcon": "user", "GhostIcon": "user", "ViperIcon": "user", "FrostIcon": "user",
    "KillBadgeKill": "crosshairs", "KillBadgeHeadshot": "bullseye",
}

# Node name -> icon. A name that several layouts or panels share (GoBackText, claimButton) shows
# the same icon everywhere it is used. Buttons without a label of their own carry the icon
# themselves; labelled buttons carry it on their label, in front of the words; counters carry it
# on their text, in front of the number.
NODE_ICONS = {
    # The HUD: controls.
    "AimAndFireBtn": "crosshairs", "GrenadeButton": "bomb", "HealthKitButton": "medkit",
    "AirstrikeBtn": "fighter-jet", "AirStrikeLockIcon": "lock", "PauseButton": "pause", "ReloadBtn": "refresh",
    "RewardedAdButton": "play-circle", "adIconOnMedkitBtn": "play-circle", "adIconOnGrenadeBtn": "play-circle",
    "AirStrikeADIcon": "play-circle",
    # The HUD: counters.
    "CashCurrencyText": "money", "GoldCurrencyText": "diamond", "LevelNoText": "flag",
    "HealthPercentageText": "heart", "RifleAmmoText": "bolt", "ShotgunAmmoText": "th-large",
    "RPGAmmoText": "rocket",
    # Pause, result, revive and the cut scenes.
    "PauseTitle": "pause", "ResumeText": "play", "RestartText": "repeat", "HomeText": "home",
    "SkipLevelText": "step-forward", "OpenSettingsText": "cog", "ContinueText": "arrow-right",
    "FailRestartText": "repeat", "FailHomeText": "home", "ReviveCounterText": "heartbeat",
    "RewardMultiplyText": "play-circle", "KillsLabel": "crosshairs", "HeadshotLabel": "bullseye",
    "LevelRewardLabel": "flag-checkered", "TotalLabel": "money", "StartingCutSceneText": "forward",
    "LastCutsceneButtonMissOutText": "times", "claimButtonText": "gift", "ClaimAndEquipText": "check",
    "ClaimBtnPointer": "hand-o-left", "WeaponRewardTitle": "star",
    # The splash.
    "AcceptText": "check", "PrivacyPolicyText": "external-link",
    # The menu: header, bar and pages.
    "CashIcon": "money", "GoldIcon": "diamond",
    "LBBSimpleText_0": "home", "LBBHighlightText_0": "play",
    "LBBSimpleText_1": "crosshairs", "LBBHighlightText_1": "crosshairs",
    "LBBSimpleText_2": "shopping-cart", "LBBHighlightText_2": "shopping-cart",
    "LBBSimpleText_3": "user", "LBBHighlightText_3": "user",
    "LBBSimpleText_4": "trophy", "LBBHighlightText_4": "trophy",
    "GoBackText": "arrow-left", "OpenDailyRewardsText": "calendar", "OpenSpinWheelText": "life-ring",
    "AchievementsPanelTitle": "trophy", "ShopPanelTitle": "shopping-cart", "ProfilePanelTitle": "user",
    "SettingsTitle": "cog", "MusicLabel": "music", "SoundLabel": "volume-up", "HapticLabel": "mobile",
    "AimAssistLabel": "crosshairs", "termsPolicyText": "external-link",
    "DailyRewardScreenTitle": "calendar", "claimAvailableText": "gift", "closePopupText": "check",
    "SpinWheelScreenTitle": "life-ring", "SpinButtonText": "refresh", "popupCloseText": "check",
    "timerTextInPanel": "clock-o", "SpinCounterLabel": "life-ring",
    "CashLadderTitle": "money", "GoldLadderTitle": "diamond", "ClaimCashText": "play-circle",
    "ClaimGoldText": "play-circle", "cashCooldownText": "clock-o", "goldCooldownText": "clock-o",
    "ShopOffersTitle": "play-circle", "ActivateRewardGotPanelButtonText": "check",
    "ActivateRemainingAdsPanelButtonText": "check",
    "selectButtonText": "check", "buyButtonText": "unlock", "upgradeButtonText": "level-up",
    "MaxUpgradedButtonText": "star", "ComingSoonButtonText": "clock-o",
    "EquipButtonText": "check", "EquippedbuttonText": "check-circle", "UnlocksOnProgressionText": "lock",
    "GrenadeAmountText": "bomb", "CloseWeaponUnlockedPanelButtonText": "check",
    "ActivateCompleteMissionToUnlockScreenButtonText": "check", "completeMissionToUnlockText": "lock",
    "achievementsLockLabel": "lock", "dailyRewardLockLabel": "lock", "luckySpinLockLabel": "lock",
}


def icon_set():
    """content/ui/icons.json."""
    return {"version": 1,
            "icons": [{"name": name, "codepoint": ICON_SET[name]} for name in sorted(ICON_SET)],
            "sprites": [{"sprite": sprite, "icon": SPRITE_ICONS[sprite]} for sprite in sorted(SPRITE_ICONS)]}


def with_icons(layout, used):
    """The layout with each node NODE_ICONS names given its icon; the names found go into `used`."""
    def walk(n):
        icon = NODE_ICONS.get(n.get("name"))
        if icon is not None:
            n["icon"] = icon
            used.add(n["name"])
        for child in n.get("children", []):
            walk(child)
    walk(layout["root"])
    return layout


def unused(used):
    """The node names of NODE_ICONS that no layout holds: a renamed node would lose its icon silently."""
    return sorted(set(NODE_ICONS) - used)
