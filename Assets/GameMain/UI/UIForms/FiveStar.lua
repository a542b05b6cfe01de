local ui = require "Kit.ui"

local function star(place)
  local from_middle = math.abs(place - 3)
  return ui.icon { "star", size = 124 - 16 * from_middle, rot = 10 * (3 - place),
    offset = { 0, -7 * from_middle ^ 2 } }
end

return ui.dialog { logic = "FiveStarsPanel", title = "RateTitle", tone = "pink",
  ui.row { justify = "center", gap = 2, height = 210, ui.rays { size = 320 }, ui.each(5, star) },
  ui.paragraph "RateQuestion",
  ui.row { justify = "center",
    ui.button { on = "OnClickCancel", key = "Continue", width = 270 },
    ui.buy_button { on = "OnClickGood", key = "RateYes", width = 270,
      components = { { "LinkButton", link = "store" } } },
  },
}
