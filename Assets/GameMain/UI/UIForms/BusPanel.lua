-- The offer of a busload of customers.

local ads = require "Kit.ads"
local ui = require "Kit.ui"

local bus = { model = require "GameMain.Entities.Vehicle.VillageBus", angles = { 18, 235, 0 } }

return ui.dialog { logic = "BusForm", title = "Bus", tone = "teal", on_close = "OnClickCancel",
  ui.showcase { icon = bus, size = 200, image = { size = 360 } },
  ui.paragraph { bind = "m_Text" },
  ads.offer_buttons { key = "BusInvite" },
  ads.remove_panel { bind = "_adPanel" },
}
