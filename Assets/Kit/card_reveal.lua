-- The layer of the shop on which a box opens: the template of a CardReveal.

local cards = require "Kit.cards"
local celebrations = require "Kit.celebrations"
local chests = require "Kit.chests"
local ui = require "Kit.ui"

local KINDS = { "wood", "gold" }
local PLACES = 5
local CARD_Y, BOX_SIZE = 225, 470
-- The lid's angle in each picture of the opening, and the second at which that picture comes up.
local LID = { { 0, 0 }, { 35, 0.02 }, { 75, 0.06 }, { 112, 0.1 } }

local function frame_name(kind, index) return kind .. index end

local function box_look(kind)
  return ui.node { bind = "boxLooks", anchor = "center",
    ui.each(LID, function(frame, i)
      return ui.icon { sprite = chests.opening(kind, frame[1]), name = frame_name(kind, i), size = BOX_SIZE,
        anchor = "center", offset = { 0, 10 }, active = i == 1 }
    end),
  }
end

-- Adds the tracks that show one picture of the box at a time, and its light once it is open.
local function with_lid(clip, opens)
  for _, kind in ipairs(KINDS) do
    for i, frame in ipairs(LID) do
      local keys = { { 0, i == 1 }, ease = "step" }
      if opens and i > 1 then table.insert(keys, { frame[2], true }) end
      if opens and LID[i + 1] then table.insert(keys, { LID[i + 1][2], false }) end
      table.insert(clip, { path = frame_name(kind, i), active = keys })
    end
  end
  for _, path in ipairs { "effectBox", "effectBox2" } do
    table.insert(clip, { path = path, active = { { 0, opens } } })
  end
  return clip
end

local function tilt(degrees) return { 0, 0, degrees } end

local OPENING = { default = "shut", states = {
  shut = with_lid({ { path = "Body", scale = { { 0, { 0.92, 1.1, 1 } } }, rot = { { 0, tilt(0) } } } },
    false),
  land = with_lid({ { path = "Body",
    scale = { { 0, { 1.25, 0.7, 1 } }, { 0.3, 1, "outBack" } },
    rot = { { 0.08, tilt(0) }, { 0.14, tilt(6) }, { 0.2, tilt(-6) }, { 0.26, tilt(4) }, { 0.3, tilt(0) } },
  } }, false),
  open = with_lid({ { path = "Body", scale = { { 0, 1.2 }, { 0.3, 1, "outBack" } },
    rot = { { 0, tilt(0) } } } }, true),
} }

local box = ui.node { bind = "box", anchor = "center",
  ui.node { bind = "xiangzi", anchor = "center", motion = OPENING,
    ui.rays { name = "effectBox", size = 760, offset = { 0, 40 }, active = false },
    ui.node { name = "Body", anchor = "center", ui.each(KINDS, box_look) },
    ui.node { name = "effectBox2", anchor = "center", offset = { 0, 40 }, active = false,
      celebrations.stars { effect = { spread = 70, speed = { 800, 1700 } } },
      celebrations.twinkles { effect = { area = { 260, 40, 0 }, spread = 25, speed = { 120, 260 },
        rate = 14 } },
    },
  },
}

-- The better the card, the more of a show.
local function quality_effect(tone, quality)
  local color = ui.theme.tone(tone).top
  return ui.node { bind = "effectLv", anchor = "center", offset = { 0, CARD_Y }, active = false,
    ui.rays { size = 760 + 120 * quality, color = color },
    celebrations.stars { effect = { burst = 12 * quality, speed = { 1000, 1600 },
      colors = { color, "#ffffff" } } },
    quality == #cards.tones and celebrations.confetti { effect = { speed = { 900, 1600 } } },
  }
end

local large_card = ui.node { bind = "card", anchor = "center", alpha = 1, active = false,
  ui.stack { anchor = "center", scale = 1.25,
    cards.back { bind = "cardBack" },
    ui.stack { bind = "cardFace",
      cards.card { bind = "itemUpgrade" },
      ui.tag { tone = "green", label = { bind = "expText", size = 32 }, padding = { 24, 4, 24, 6 },
        anchor = "bottom", pivot = { 0.5, 1 }, offset = { 0, 6 } },
      celebrations.stars { bind = "effectLevelUp", offset = { -110, -165 },
        effect = { playOnEnable = false, burst = 14, speed = { 300, 600 }, size = { 20, 40 } } },
    },
  },
}

local award_list = ui.column { bind = "awardList", anchor = "center", offset = { 0, 20 }, width = 690,
  gap = 30, active = false,
  ui.rays { size = 1100, color = "#ffd84a70" },
  ui.ribbon { key = "ShopYouGot", tone = "red" },
  ui.grid { columns = 3, cell_width = 212, gap = 16, justify = "center",
    ui.each(PLACES, function()
      return ui.column { bind = "goldBoxTargetList", gap = 6, align = "center",
        cards.card { bind = "preCards", small = true },
        ui.tag { tone = "green", label = { bind = "preExpLabels", size = 26 } },
      }
    end),
  },
  ui.buy_button { bind = "closeBtn", on = "OnCloseAwardPanel", key = "Claim", min_width = 320,
    self = "center" },
  celebrations.confetti { offset = { 0, 200 } },
}

local layer = { bind = "uiBox", anchor = "fill", active = false, components = { { "CardReveal" } },
  ui.node(ui.pressable { on = "BtnUIBoxBg", plain = true, anchor = "fill", look = celebrations.night }),
  celebrations.twinkles { effect = { area = { 750, 1300, 0 }, rate = 14, size = { 12, 30 } } },
  ui.node { anchor = "center", ui.each(cards.tones, quality_effect) },
  box,
  large_card,
  ui.row { bind = "counter", anchor = "center", offset = { 0, -540 }, look = ui.looks.glass,
    padding = { 24, 8 }, gap = 10, ui.icon { "🃏", size = 44 }, ui.light { key = "ShopCardsLeft", size = 28 },
    ui.light { bind = "getNum", size = 36 } },
  ui.caption { bind = "tapHint", key = "TapToContinue", size = 28, anchor = "center", offset = { 0, -610 },
    motion = "pulse" },
  award_list,
}

return ui.node(layer)
