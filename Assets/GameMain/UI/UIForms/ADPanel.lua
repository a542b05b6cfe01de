-- The double income.

local ads = require "Kit.ads"
local ui = require "Kit.ui"

local GRANTS = 6

local function circle(tone, icon, share)
  return { { ui.looks.disc(tone), size = 100 }, { ui.sprites.get(icon), size = 100 * share, at = { 0, 4 } } }
end

return ui.dialog { title = "DoubleIncomeTitle", tone = "purple", on_close = "OnClickClose",
  backdrop = ui.looks.sky,
  logic = { "ADForm", _watchedSprite = circle("white", "check", 0.56), _toWatchSprite = circle("grey", "video", 0.52) },

  ui.showcase { icon = "gold_pile", ui.hero { text = "×2", size = 84, anchor = "center", offset = { 130, -50 } } },
  ui.paragraph { bind = "_introduceText" },
  ui.row { gap = 10, ui.icon { "⏱", size = 56 },
    ui.bar { bind = "_sliderTime", height = 48, grow = 1, label = { bind = "_timeText" } },
  },
  ui.panel {
    ui.row { justify = "between", gap = 0,
      ui.row { gap = 6, ui.each(GRANTS, function() return ui.icon { bind = "_circles", size = 68 } end) },
      ui.column { gap = 0, align = "center", min_width = 84,
        ui.icon { "diamond", size = 50, motion = "wiggle" },
        ui.number { bind = "bonusText", size = 26, color = "diamond" },
      },
    },
    ui.small { key = "DoubleIncomeBonus", color = "ink" },
  },
  ui.stack { min_height = 100,
    ui.stack { bind = "_normalObj",
      ads.button { bind = "_btn", on = "OnClickGetBtn", key = "DoubleIncomeBoost", min_width = 340 },
      ui.free_button { bind = "_btn2", on = "OnClickGetBtn", min_width = 340, active = false },
    },
    ui.heading { bind = "_nextTimeText", active = false },
  },
}
