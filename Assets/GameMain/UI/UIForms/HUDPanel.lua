-- The main screen: rewards down the left edge, offers down the right, and the dock with the main task at the
-- foot. The middle belongs to the venue.

local ads = require "Kit.ads"
local hud = require "Kit.hud"
local node = require "Kit.ui.node"
local ui = require "Kit.ui"

local theme, looks, sprites = ui.theme, ui.looks, ui.sprites
local edge = hud.edge_button

local MARGIN = 16

local function dot(name) return ui.badge { bind = name, active = false, offset = { 8, -10 } } end

local function edge_column(side, children)
  local inward = side == "left" and MARGIN or -MARGIN
  return ui.column(node.with({ anchor = "top-" .. side, offset = { inward, -theme.top_bar - 4 }, gap = 20,
    align = "center", name = "edgeColumns", alpha = 1 }, children))
end

local rewards = edge_column("left", {
  edge { bind = "m_SignBtnObj", on = "OnClickSign", icon = "🗓", key = "HudSignIn", dot "m_SignNotification" },
  edge { bind = "m_btnTurntable", on = "OpenTurntable", icon = "🎡", key = "HudWheel",
    ui.badge { label = { bind = "m_spinCount" }, offset = { 18, -14 }, motion = false },
  },
  edge { bind = "m_SubsObj", on = "BtnDingyue", icon = "👑", key = "HudMember", dot "m_SubsEffect" },
  hud.timed_button { bind = "m_SevenActivityBtn", on = "OnClickSevenActivityBtn", icon = "🎯", active = false,
    time = "m_SevenActicityText", dot "m_SevenActivityNotice",
  },

  hud.tip_button { bind = "m_MarketingTipBtn", on = "OnClickMarketingTipBtn", icon = "📢", key = "HudMarketing" },
  hud.tip_button { bind = "m_GateTipBtn", on = "OnClickGateTipBtn", icon = "🎫", key = "HudGates" },
  hud.tip_button { bind = "m_LockerTipBtn", on = "OnClickLockerTipBtn", icon = "locker", key = "HudLockers" },
  hud.tip_button { bind = "m_SpectatorBtnObj", on = "OnClickSpectatorBtn", icon = "🙌", key = "HudFans", tone = "teal",
    components = { { "HUDSpectatorButton" } },
    image = {
      ui.image { bind = "m_SpectatorProcess", anchor = "center", size = 80, fill = "radial",
        sprite = sprites.round { color = "#ffffff00", outline = 7, outlineColor = theme.tones.orange.top } },
    },
  },
})

local offers = edge_column("right", {
  hud.timed_button { bind = "m_btnOnePlus", on = "BtnOnePlus", icon = "🎁", tone = "pink", active = false,
    time = "m_btnOnePlusText", image = { motion = "wiggle" } },
  hud.timed_button { bind = "m_ChuangYeObj", on = "BtnChuangYe", icon = "🚀", tone = "pink", active = false,
    time = "m_ChuangYeTime", image = { motion = "wiggle" } },
  edge { bind = "m_SpecialDiscountBtn", on = "OnClickSpecialDiscount", icon = hud.statue, key = "HudStatue" },
  edge { bind = "m_SantaClausBtnObj", on = "OnClickSantaClausBtn", icon = "🎅", key = "HudSanta" },
  edge { bind = "m_GrowGiftBtn", on = "OnClickGrowGiftBtn", icon = "🌱", key = "HudGrowth",
    dot "m_GrowGiftNotice",
  },
  edge { on = "OnClickManagerBtn", icon = "🤵", key = "HudManager" },
  edge { on = "OnClickRemoveADBtn", icon = ads.no_ads, key = "HudNoAds" },
  edge { bind = "m_honorBtn", on = "OnClickHonorBtn", icon = "🏆", key = "HudTrophies", active = false },
  edge { bind = "m_Marrowfield", on = "OnClickMarrowfield", icon = "🎮", key = "HudMoreGames", active = false },
})

local EVENT_SIZE, EVENT_CAPTION = 96, { size = 20, max_width = hud.EVENT_CAPTION_WIDTH }

-- What the timed match's button shows in one of its states.
local function match_part(name, icon, caption)
  caption = node.options(caption, node.options({ anchor = "bottom", offset = { 0, -14 } }, EVENT_CAPTION))
  return ui.stack { bind = name, anchor = "fill", padding = { 0, 0, 0, 6 },
    ui.icon { icon, motion = "wiggle" },
    ui.caption(caption),
  }
end

local timed_match = ui.stack(ui.pressable { bind = "m_MatchBtn", on = "OnClick", size = EVENT_SIZE,
  look = looks.disc "pink", active = false, components = { { "HUDMatchButton" } },
  match_part("entryPart", "🏁", { bind = "entryTime" }),
  match_part("runningPart", "⏱", { bind = "runningTime" }),
  match_part("rewardPart", "gold_pile", { key = "Claim" }),
})

local events = ui.row { name = "Events", justify = "center", gap = 26, padding = { 0, 0, 0, 14 },
  hud.event_button { bind = "m_SportMatchBtn", on = "OnClickSportMatchBtn", icon = "🏆", tone = "blue",
    label = node.options({ bind = "matchTime" }, EVENT_CAPTION), components = { { "SportMatchHUDButton" } },
    dot "noticeImage",
  },
  timed_match,
  hud.event_button { bind = "m_InvestorBtn", on = "OnClickInvestorButton", icon = "💰", key = "HudInvestor" },
  hud.event_button { bind = "m_BusBtn", on = "OnClickBusButton", icon = "🚌", key = "HudBus", tone = "teal" },
  hud.event_button { bind = "m_FastExerciseBtn", on = "OnClickFastExerciseBtn", icon = "⚡", key = "HudSpeedUp",
    tone = "purple" },
}

local main_task = ui.row(ui.pressable { bind = "m_MainTaskNode", on = "BtnTaskPanel", width = 0, grow = 1,
  height = 112, gap = 14, padding = { 22, 8, 18, 14 }, look = looks.button("white", 30),
  ui.node { bind = "reachedLook", anchor = "fill", look = looks.marked "green", active = false },
  ui.column { width = 0, grow = 1, gap = 6,
    ui.heading { bind = "description", size = 27, align = "start" },
    ui.bar { bind = "progressBar", height = 32, label = { bind = "progressText" },
      ui.caption { bind = "claimCall", key = "HudTaskClaim", size = 22, outline = "green", anchor = "center",
        motion = "pulse" },
    },
  },
  ui.column { gap = 0, min_width = 84, align = "center",
    ui.stack { ui.icon { "gold", bind = "goldIcon", size = 50 }, ui.icon { "diamond", bind = "diamondIcon", size = 50 } },
    ui.number { bind = "rewardText", size = 24 },
  },
  hud.finger { bind = "finger", anchor = "top-left", offset = { 64, -18 } },
})

local double_income = ui.column(ui.pressable { bind = "m_ADBtn", on = "OnClickADDouble", width = 156, height = 112,
  gap = 0, align = "center", justify = "center", padding = { 8, 4, 8, 12 }, look = looks.button("video", 30),
  components = { { "DoubleAdButton", runningColor = "#b9ff7d", endingColor = "#ff7d72" } },
  ui.row { gap = 4,
    ui.icon { "gold", bind = "m_doubleCoinAnim", size = 54, components = { { "AdCanWatchButtonAnimation" } } },
    ui.hero { text = "×2", size = 44 },
  },
  ui.caption { bind = "caption", key = "HudDouble", size = 22, outline = "video", max_width = 140 },
  ui.caption { bind = "timeText", size = 22, outline = "video", max_width = 140, active = false },
  hud.finger { bind = "m_DoubelAdNotification", offset = { 0, -14 } },
})

-- A golden frame with an arrow, round a dock button behind which something can be bought.
local function highlight(name)
  local frame = ui.image { anchor = "fill", inset = -3, sprite = looks.box { color = "#ffe14a00", outline = 6,
    outlineColor = "#ffe14a", radius = 28 } }
  return ui.node { bind = name, anchor = "fill", active = false,
    components = { { "ButtonShinning", _image = frame, _deepColor = "#ffffff60" } },
    frame,
    ui.node { anchor = "top-left", pivot = { 0.5, 0.5 }, offset = { 14, -6 }, size = 44,
      ui.icon { "up", size = 44, anchor = "center", motion = "bob" },
    },
  }
end

local function dock_button(spec)
  local options = node.options(spec, { tone = "blue", width = 0, grow = 1, height = 112, gap = 0, align = "center",
    justify = "center", padding = { 3, 4, 3, 12 } })
  local tone, icon, image, key = node.take(options, "tone", "icon", "image", "key")
  table.insert(options, 1, ui.icon(node.options(image, { sprite = icon, size = options.height - 52 })))
  table.insert(options, 2, ui.caption { key = key, size = 22, outline = tone, self = "stretch" })
  options.look = looks.button(tone, 24)
  return ui.column(ui.pressable(options))
end

local dock = ui.row { name = "Dock", gap = 6, align = "end", padding = { 12, 0, 12, 12 },
  ui.node { anchor = "bottom-fill", height = 132, offset = { 0, -32 }, blocks = true,
    look = looks.frame("navy", { 36, 0 }) },
  dock_button { on = "OnClickTask", icon = "🏅", key = "HudTasks", dot "m_TaskNotification" },
  dock_button { on = "OnClickShuju", icon = "📊", key = "HudStatistics" },
  dock_button { on = "OnClickGaizhao", icon = "🌟", key = "HudRebirth", highlight "m_RebornShinning" },
  dock_button { on = "OnClickYingxiao", icon = "🏟", key = "HudOffice", tone = "orange", height = 130, grow = 1.3,
    highlight "m_BuildShinning", dot "m_MarketingNotification",
  },
  dock_button { bind = "m_Yundongyuan", on = "OnClickSportTeamBtn", icon = "🎽", key = "HudTeams",
    image = { bind = "teamIcon" }, dot "m_SportTeamTip",
    ui.icon { "🔒", bind = "teamLock", size = 36, anchor = "top-right", offset = { 2, 6 } },
  },
  dock_button { on = "OnClickCardButton", icon = "🃏", key = "HudCards" },
  dock_button { on = "OnClickShopBtn", icon = "🏪", key = "HudShop", dot "m_BoxRedPoint" },
}

-- Beside the left column, where the button that it explains slides in, and below the middle of the screen:
-- clear of the coach's bubble, which keeps to the top or the foot of the screen, and of the coins that fly
-- up to the top bar.
local tip_banner = ui.row { bind = "m_TipCanvasGroup", anchor = "left", pivot = { 0, 0.5 },
  offset = { MARGIN + 120, -120 },
  width = 490, padding = { 22, 16 }, look = looks.glass, alpha = 1, active = false,
  components = { { "HUDTipBanner" } },
  ui.icon { "💡", size = 48 },
  ui.caption { bind = "m_TipText", size = 26, wrap = true, align = "start", width = 0, grow = 1 },
}

return ui.form {
  logic = { "HUDForm", mainTaskBtn = ".", attention = ".", dailyRewards = ".", offers = ".",
    spectatorBtn = "m_SpectatorBtnObj" },
  components = {
    { "HUDMenu" },
    { "HUDMainTaskBtn" },
    { "HUDTaskTips" },
    { "HUDAttention" },
    { "HUDOffers" },
    { "HUDDailyRewards" },
    { "HUDSevenDays" },
    { "HUDTeamButton" },
    { "CrossPromotionButton" },
  },

  ui.icon_button { on = "OnClickSettingBtn", icon = "⚙", tone = "white", share = 0.66, anchor = "top-right",
    offset = { -MARGIN - 2, -MARGIN } },
  rewards,
  offers,
  ui.column { anchor = "bottom", width = theme.width, gap = 12,
    events,
    ui.row { padding = { MARGIN, 0 }, gap = 12, justify = "end", main_task, double_income },
    dock,
  },
  tip_banner,
  hud.task_done_tip { bind = "m_TaskAchievedTip" },
  ads.waiting { bind = "m_BtnLoading" },
}
