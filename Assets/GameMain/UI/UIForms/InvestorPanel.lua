-- The investor's offer of gold.

local ads = require "Kit.ads"
local ui = require "Kit.ui"
local visitors = require "Kit.visitors"

return ui.dialog { logic = "InvestorForm", title = "Investor", on_close = "OnClickCancel", gap = 16,
  visitors.portrait(require "Kit.visitors.investor", { size = 340 }),
  ui.paragraph "InvestorPitch",
  ui.panel { ui.amount { bind = "m_ProfitText", style = "hero", size = 60 } },
  ads.offer_buttons { key = "InvestorAccept" },
  ads.remove_panel { bind = "_adPanel" },
}
