local c = require "Kit.palette"
local poses = require "Kit.poses"
local stills = require "Kit.stills"
local ui = require "Kit.ui"

-- The venue's advisor, one of its own people in a suit, waving the boss over to the news.
local WAVING = poses.with(poses.stand, { chest = { 0, 0, 5 }, head = { 0, 0, 5 }, armR = { 14, 128, 24 } })
local advisor = stills.picture(stills.bust { look = "BlackWoman", kit = { hair = "bun" }, pose = WAVING,
  outfit = { top = c.navy, trim = c.white, sleeves = "long", bottom = c.navy } }, 8)

return ui.form { logic = "TalkForm", enter = "lift", dim = true, justify = "end", padding = { 0, 0, 0, 310 },
  ui.node(ui.pressable { on = "OnClick", anchor = "fill", plain = true }),
  ui.column { width = 680, gap = 0,
    ui.icon { sprite = advisor, size = 210, self = "start", offset = { 30, -10 } },
    ui.column { look = ui.looks.bubble, padding = { 36, 32, 36, 30 },
      ui.paragraph { bind = "text", size = 31, align = "start", min_height = 90 },
      ui.small { key = "TapToContinue", align = "end" },
    },
  },
}
