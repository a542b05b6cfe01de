-- The upgrade sheet of a sport. It covers the lower half of the screen, where the venue is not drawn
-- meanwhile.

local tasks = require "Kit.tasks"
local ui = require "Kit.ui"

local MOST_PLACES = 12
local BUTTON_WIDTH = 228
-- The "+1.5k/min" of a purchase starts this far above its parent.
local POP_UP_HEIGHT = 350

local card = ui.styled(ui.card_row, { grow = 1, gap = 14, padding = { 14, 8, 14, 12 } })
local details = ui.styled(ui.column, { width = 0, grow = 1, gap = 4 })
local heading = ui.styled(ui.heading, { size = 28, align = "start" })
local note = ui.styled(ui.small, { align = "start" })

local function with(class) return { { class } } end

local function burst(name, effect)
  effect.playOnEnable, effect.spin, effect.drag = false, { -300, 300 }, 3
  return ui.particles { name = name, effect = effect }
end

-- The first tab ---------------------------------------------------------------------------------------------

local sparks = burst("m_LvPs", { shape = "star", burst = 6, area = { 300, 10, 0 }, speed = { 120, 260 },
  lifetime = { 0.3, 0.5 }, size = { 16, 30 }, colors = { "#ffe04a", "#ffffff", "#8fe443" } })

local confetti = burst("stageConfetti", { shape = "confetti", burst = 70, area = { 600, 20, 0 }, spread = 35,
  speed = { 900, 2000 }, gravity = 500, lifetime = { 1, 1.7 }, size = { 24, 46 },
  colors = { "#ffe04a", "#ff7fb4", "#5cc8ff", "#8fe443", "#ff9526" } })

local stage_prize = ui.stack { size = 76, look = ui.sprites.star_shape(
    { color = "#ffe45c", bottom = "#ff9d1c", outline = 4, outlineColor = "#8a450b" }, 12, 38),
  ui.light { bind = "m_NextStageEffectText", size = 28, outline = "orange", max_width = 60 },
}

local level = card { name = "levelPanel", components = with "SportLevelPanel",
  look = ui.looks.marked "orange",
  padding = { 22, 12, 14, 12 }, grow = 1.5,
  details { gap = 0,
    ui.row { gap = 14,
      ui.number { bind = "m_LvText", size = 42, pivot = { 0, 0.5 } },
      note { bind = "m_DescriptionText", width = 0, grow = 1, align = "end" },
    },
    ui.row { gap = 4, ui.bar { bind = "m_LvSlider", grow = 1, height = 40, sparks }, stage_prize },
    ui.row { gap = 8, justify = "end",
      note { key = "NextStageAt" },
      ui.small { bind = "m_NextLvStageText", color = "gold", weight = "heavy" },
    },
  },
  ui.stack { width = BUTTON_WIDTH,
    ui.stack { bind = "m_NormalLv",
      ui.hold_button { bind = "m_UpgradeBtn", on = "OnClickUpgradeButton", key = "Upgrade",
        width = BUTTON_WIDTH,
        height = 124, label = { size = 28 }, price = { size = 34 } },
    },
    ui.column { bind = "m_TipLv", active = false, gap = 4, width = BUTTON_WIDTH,
      ui.small { key = "LevelLimitReached", color = "ink" },
      ui.button { bind = "m_RebornBtn", on = "OnClickRebornTipBtn", key = "RebornForwardButton3", icon = "🏟",
        tone = "pink", label = { size = 28 }, gap = 4, padding = { 12, 6, 12, 14 } },
    },
  },
  confetti,
}

local place = ui.sprites.round { color = "#8fe443", bottom = "#45bd2c", outline = 2, outlineColor = "#1d6420",
  shine = 0.3 }
local no_place = ui.sprites.round { color = "#e6ddc8", outline = 2, outlineColor = "#c9b892" }

local places = card { name = "placesPanel",
  components = {
    { "SportPlacesPanel", m_GuestsLimitNote = "m_GuestsLimitNote", m_GuestsLimitText = "m_GuestsLimitText" },
  },
  ui.tile { icon = "🙋", tone = "teal", size = 88 },
  details { gap = 8,
    ui.row { justify = "between", gap = 8, height = 38,
      heading { key = "SportPlaces" },
      ui.tag { bind = "m_NumConditionObj", label = { bind = "m_NumConditionText", size = 20 } },
    },
    ui.marks { bind = "m_ListShow", count = MOST_PLACES, size = 24, gap = 3, lit = place, unlit = no_place,
      unlit_color = "#ffffff" },
  },
  ui.purchase_button { bind = "m_UpgradeNumBtn", on = "OnClickUpgardeNumButton", key = "AddPlace",
    width = BUTTON_WIDTH },
}

local function time(has_pause)
  return card { name = "timePanel", components = with "SportTimePanel",
    ui.ring { bind = "m_SportTimeCircle", size = 88, tone = "orange" },
    -- With two rings, each line takes the colour of its own: the game's, then the break's.
    details { gap = 0,
      heading { key = "SportTime", color = has_pause and "gold" or nil },
      note { key = has_pause and "SportTimeGroupInfo" or "SportTimeInfo", wrap = true, lines = 2, size = 21,
        color = has_pause and "diamond" or nil },
    },
    has_pause and ui.ring { bind = "m_WaitCircle", size = 88, tone = "blue" },
    ui.hold_button { bind = "m_UpgradeTimeBtn", on = "OnClickUpgradeTimeButton", key = "SpeedUpGames",
      width = BUTTON_WIDTH },
  }
end

-- The other tabs --------------------------------------------------------------------------------------------

local function coach(portrait, name, description, bonus, button)
  return card { portrait,
    details { gap = 6, align = "start",
      heading { bind = name },
      note(description),
      ui.tag { tone = "orange", label = bonus },
    },
    ui.purchase_button { bind = button.bind, on = button.on, key = button.key, sold_out = button.sold_out,
      currency = "diamond", width = 196, min_width = 196, height = 108 },
  }
end

local coaches = ui.column { bind = "m_Coach", components = with "SportCoachPanel", active = false, gap = 10,
  anchor = "fill",
  coach(
    ui.tile { icon = "📋", tone = "purple", size = 124,
      ui.icon { bind = "m_SportImgs", size = 52, anchor = "bottom-right", offset = { -4, 4 } } },
    "m_Profit1", { bind = "m_Profit2", wrap = true }, { bind = "m_ProfitProcess" },
    { bind = "m_ProfitBtn", on = "OnClickCoachProfitBtn", key = "Upgrade" }),
  coach(
    ui.tile { tone = "blue", size = 124, image = { bind = "m_CocahImge" } },
    "m_Coach1", { name = "m_Coach2", key = "CoachDescription", wrap = true },
    { name = "m_TimeProcess", text = "x2" },
    { bind = "m_TimeBtn", on = "OnClickCoachTimeBtn", key = "HireCoach", sold_out = "CoachHired" }),
}

local famous = ui.card_row { bind = "m_famous", components = with "SportFamousPanel", active = false,
  anchor = "fill", gap = 20,
  ui.stack { width = 250, self = "stretch", look = ui.looks.tile "purple", clip = true,
    ui.rays { size = 420 },
    ui.icon { sprite = tasks.archer, size = 350, motion = "bob" },
  },
  details { gap = 14,
    ui.heading { key = "FamousArcherName", size = 36, align = "start" },
    ui.paragraph { name = "m_FamousBgDesc", key = "CentaurBackgroundInfo", size = 26, align = "start" },
    ui.button { bind = "m_FamousGetBtn", class = "UButtonText", on = "OnClickFamousGetBtn", tone = "free",
      label = { bind = "m_Text", size = 30 } },
  },
}

-- What all tabs share ---------------------------------------------------------------------------------------

local profit = ui.row { name = "profitCounter", components = with "ProfitCounter", height = 60, gap = 10,
  look = ui.looks.track, padding = { 18, 0, 44, 0 },
  ui.icon { bind = "m_SportImgs", size = 42 },
  ui.caption { key = "SportIncome", size = 26, grow = 1, align = "start" },
  ui.amount { bind = "m_ProfitText", style = "light", size = 32, row = { name = "m_ProfitRect" } },
}

local function tab_set(name, suffix, has_famous)
  return ui.tabs { bind = name, active = has_famous,
    ui.tab { bind = "m_AdmBtn" .. suffix, on = "OnClickAdmBtn", key = "SportTabUpgrade", icon = "up" },
    has_famous and
      ui.tab { bind = "m_FamousBtn" .. suffix, on = "OnClickFamousBtn", key = "SportTabFamous",
        icon = "star" },
    ui.tab { bind = "m_CoachBtn" .. suffix, on = "OnClickCoachBtn", key = "SportTabCoach", icon = "📋" },
  }
end

-- It stands on the sheet's upper edge, above the header, and so does the note that guests are the limit.
local cards = ui.column { name = "cardPanel", components = with "SportCardPanel", gap = 8, align = "start",
  anchor = "top-left", pivot = { 0, 0 }, offset = { 0, 116 }, width = 720,
  ui.row { bind = "cardDesNode", active = false, look = ui.looks.bubble, blocks = true,
    padding = { 24, 14, 16, 20 },
    ui.body { bind = "cardMsg", size = 26, align = "start", wrap = true },
    ui.icon_button { on = "OnClickCardIcon", icon = "right" },
  },
  ui.row { width = 720, gap = 12, align = "end",
    ui.button { bind = "cardNode", on = "BtnCard", icon = "🃏", tone = "purple", min_width = 150,
      min_height = ui.theme.touch, label = { bind = "cardNum", size = 28 } },
    ui.node { width = 0, grow = 1 },
    -- While fewer guests arrive than the places could serve.
    ui.row { name = "m_GuestsLimitNote", active = false, width = 440, look = ui.looks.bubble,
      padding = { 16, 12, 20, 18 }, gap = 12,
      ui.icon { "🚶", size = 56 },
      ui.small { name = "m_GuestsLimitText", size = 21, weight = "heavy", color = "#c8322b", wrap = true,
        align = "start", width = 0, grow = 1 },
    },
  },
}

-- Where there is no sport to page to, the arrow fades into the sheet behind it.
local function pager(bind, on, icon)
  return ui.icon_button { bind = bind, on = on, icon = icon, tone = "orange", share = 0.5,
    class = { "UButton", disabledLook = "Faded" },
    ui.node { name = "Faded", anchor = "fill", inset = -2, active = false,
      look = ui.looks.box { color = "#eef3fbc8", radius = 1000 } },
  }
end
local pagers = {
  pager("m_LeftBtn", "OnClickLeftBtn", "left"),
  pager("m_RightBtn", "OnClickRightBtn", "right"),
}

-- A group sport has a `pause` between its games.
return function(spec)
  return ui.sheet { logic = { spec.logic, camera = "." }, components = with "SportCamera", over_half = 70,
    title = { bind = "m_TitleText", width = 300 }, close = "m_CloseBtn", on_close = "CloseSelf",
    beside_title = pagers, padding = 14, gap = 10,
    ui.column { bind = "m_CommonGroup", alpha = 1, grow = 1, gap = 10,
      profit,
      ui.node { grow = 1,
        ui.column { bind = "m_Adm", anchor = "fill", gap = 10, level, places, time(spec.pause) },
        coaches,
        famous,
      },
    },
    tab_set("OldTabBtns", "", false),
    tab_set("NewTabBtns", "2", true),
    cards,
    ui.node { bind = "moneyAddNode", anchor = "top", size = 0, offset = { 110, 150 - POP_UP_HEIGHT } },
  }
end
