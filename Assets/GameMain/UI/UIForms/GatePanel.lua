local ui = require "Kit.ui"

local function figure(key, value)
  return ui.panel { width = 0, grow = 1, gap = 2, padding = { 12, 10 }, ui.small(key), value }
end

local waiting = ui.row { name = "m_WaitBlock", gap = 6,
  ui.icon { "🙂", bind = "m_WaitImg", size = 36 },
  ui.body { bind = "m_WaiteNumText", weight = "heavy" },
}

local row = ui.card_row { name = "GateButtonItem", padding = { 16, 12, 16, 16 },
  components = { { "GateButtonItem", m_BusySprite = "😠", m_RelaxSprite = "🙂" } },
  ui.column { gap = 4, align = "center",
    ui.stack { size = 76, look = ui.looks.tile("orange", 20),
      ui.title { bind = "m_IndexText", outline = "orange" } },
    ui.row { look = ui.looks.pill "blue", padding = { 8, 1, 8, 3 }, gap = 2, width = 104, justify = "center",
      ui.caption { key = "GateLv", outline = "blue" }, ui.caption { bind = "m_LvText", outline = "blue" } },
  },
  ui.column { width = 0, grow = 1, gap = 4,
    ui.row { justify = "between", ui.heading { bind = "m_VolumeText" }, waiting },
    ui.small { bind = "m_Introduce", align = "start", wrap = true },
    ui.small { bind = "m_UnlockInstallText", align = "start", wrap = true, color = "bad", weight = "heavy" },
  },
  ui.hold_button { bind = "m_BtnText", label = { bind = "m_BtnTypeText" }, width = 220 },
}

-- The gates stay in view above it, however many rows there are.
return ui.sheet { logic = "GateForm", title = "GateTitle", icon = "🎫", close = "m_CloseBtn", height = 640,
  gap = 12,
  ui.row { gap = 12, align = "stretch",
    figure("GateTicket", ui.amount { bind = "m_TicketText" }),
    figure("GateCapacity", ui.amount { bind = "m_CustomerText", icon = "🚶" }),
  },
  ui.scroll { bind = "m_Scroll", grow = 1, gap = 10, row },
}
