-- The tutorial's overlay: the dimmer with its hole, the coach with her speech bubble, and the hand.

local c = require "Kit.palette"
local people = require "Kit.people"
local ui = require "Kit.ui"

local theme, looks = ui.theme, ui.looks

local function loop(track)
  track.path = "."
  return { states = { loop = { loop = true, track } } }
end

-- The dimmer ------------------------------------------------------------------------------------------------

-- Lighter than a dialog's, since the venue is what is being explained.
local SHADE = "#0d183880"

local function mask(name)
  return ui.image { bind = name, anchor = "center", size = 0, color = SHADE, blocks = true }
end

local masks = ui.node { bind = "masks", anchor = "fill", active = false,
  mask "upMask", mask "downMask", mask "leftMask", mask "rightMask",
  ui.node { bind = "holeMask", anchor = "center", size = 0,
    look = looks.box { color = SHADE, radius = 28, hollow = true },
    ui.node { anchor = "fill", inset = -6, motion = "pulse",
      look = looks.box { color = "#ffe14a00", outline = 7, outlineColor = "#ffe14a", radius = 34 } },
  },
}

-- The hands -------------------------------------------------------------------------------------------------

-- Its fingertip touches the middle of its parent, from below (-1) or from above (1), the hand turned by `rot`
-- degrees about the fingertip.
local function hand(name, emoji, side, size, rot)
  local poke = loop { anchoredPosition = { { 0, { 0, 0 } }, { 0.4, { 0, side * size / 5 } }, { 0.8, { 0, 0 } },
    ease = "smooth" } }
  return ui.node { bind = name, anchor = "center", size = 0, rot = rot,
    ui.node { anchor = "center", size = 0, offset = { size * 0.12, side * size * 0.58 },
      ui.icon { emoji, size = size, anchor = "center", motion = poke },
    },
  }
end

local hands = ui.node { bind = "mEffect", anchor = "center", size = 0, active = false,
  hand("mEffectHands", "👆", -1, 116),
  hand("mEffectHands", "👇", 1, 116),
}

-- The coach -------------------------------------------------------------------------------------------------

local coach = people.body { look = "WhiteWoman", kit = { hat = "cap" }, state = "wave", offset = 0.4, shadow = false,
  outfit = { hair = "#d9622b", top = c.teal, trim = c.white, hat = c.yellow, bottom = c.white } }

local TALK = { default = "guideTalkShow", states = {
  guideTalkShow = { { path = ".", alpha = { { 0, 0 }, { 0.12, 1 } }, scale = { { 0, 0.85 }, { 0.25, 1, "outBack" } } } },
  guideTalkHide = { { path = ".", alpha = { { 0, 1 }, { 0.15, 0 } }, scale = { { 0, 1 }, { 0.15, 0.9 } } } },
} }

local tip = ui.node { bind = "mTipObj", anchor = "bottom", width = 710, height = 250, active = false,
  ui.node { bind = "animator", anchor = "fill", alpha = 1, motion = TALK,
    ui.stack { anchor = "bottom-fill", height = 196, look = looks.bubble, padding = { 206, 26, 70, 24 },
      align = "stretch", justify = "stretch",
      ui.paragraph { bind = "mTipText", size = 30, align = "start" },
    },
    ui.node { anchor = "bottom-left", offset = { 14, 18 }, width = 176, height = 164, look = looks.tile("orange", 24) },
    ui.node { anchor = "bottom-left", offset = { -6, 18 }, width = 216, height = 250, clip = true,
      ui.icon { sprite = { model = coach, angles = { 8, 165, 0 } }, size = 800, anchor = "top", offset = { -6, 212 } },
    },
    ui.tag { key = "GuideName", tone = "teal", anchor = "bottom-left", offset = { 206, 176 } },
    -- Tapping the bubble itself, in its corner beside the words: a hand over the venue would seem to point
    -- at something there.
    ui.node { bind = "tapHand", anchor = "bottom-right", size = 0, offset = { -36, 22 },
      hand("Hand", "👇", 1, 60, 20) },
  },
}

return ui.form { logic = { "GuideForm", spotlight = ".", tip = "." },
  components = {
    { "GuideSpotlight", mFormRect = "." },
    { "GuideTip", topMargin = theme.top_bar + 8, bottomMargin = 290 },
  },
  ui.node { bind = "mRayCast", anchor = "fill", blocks = true },
  masks,
  ui.node(ui.pressable { bind = "mClickBtn", on = "OnClickAction", anchor = "fill", plain = true }),
  tip,
  hands,
}
