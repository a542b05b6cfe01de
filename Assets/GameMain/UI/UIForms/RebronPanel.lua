-- The rebirth levels, a page each.

local rebirth = require "Kit.rebirth"
local ui = require "Kit.ui"

local function terms(icon, key)
  return ui.row { gap = 12,
    ui.icon { icon, size = 40 },
    ui.small { key = key, color = "ink", wrap = true, align = "start", width = 0, grow = 1 },
  }
end

local card = ui.column { name = "Card", padding = { 22, 22, 22, 0 }, gap = 14, components = { { "RebronItem" } },
  ui.stack { bind = "m_Icon", grow = 1, min_height = 420, clip = true, components = { rebirth.picture(26) },
    rebirth.sky(),
    rebirth.venue(470),
    ui.ribbon { label = { bind = "m_LvText" }, tone = "orange", anchor = "top", offset = { 0, -18 } },
    ui.row { look = ui.looks.glass, anchor = "bottom", offset = { 0, 14 }, padding = { 26, 2, 30, 6 }, gap = 12,
      ui.icon { "gold", size = 52 },
      ui.light "RebornProfit",
      ui.hero { bind = "m_ProfitText", size = 56 },
    },
  },
  ui.stack { height = 84, ui.paragraph { bind = "m_IntroduceText", lines = 2 } },
  ui.stack { height = 268, align = "stretch",
    ui.column { gap = 14,
      ui.panel { bind = "m_Tip", height = 140, padding = { 18, 6 }, gap = 6, justify = "center",
        terms("🔄", "RebornResets"),
        terms("check", "RebornKeeps"),
      },
      ui.row { justify = "center",
        ui.button { bind = "m_PreviewBtn", on = "OnClickPreviewButton", key = "RebornPreview", icon = "🔭",
          min_height = 112 },
        rebirth.button "m_RebronBtn",
      },
      ui.row { bind = "m_UpgradedImage", justify = "center",
        ui.icon { "check", size = 72 },
        ui.heading { key = "RebornReached", size = 44, color = "good" },
      },
    },
  },
}

local function arrow(bind, on, icon, anchor)
  return ui.icon_button { bind = bind, on = on, icon = icon, size = 96, anchor = anchor, share = 0.5 }
end

return ui.page { logic = "RebronForm", title = "HudRebirth", icon = "🌟", tone = "purple",
  on_close = "OnClickCloseButton", padding = { 0, 0, 0, 16 }, gap = 18,
  ui.pager { bind = "m_Scroll", height = 0, grow = 1, card },
  ui.stack { height = 96, width = 420, self = "center",
    arrow("m_LastBtn", "OnClickLast", "left", "left"),
    ui.number { bind = "m_IndexText", size = 40 },
    arrow("m_NextBtn", "OnClickNext", "right", "right"),
  },
}
