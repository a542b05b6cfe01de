-- What the rebirth list, its preview and its show share.

local ui = require "Kit.ui"

local rebirth = {}

-- The top and the bottom of each level's sky.
local SKIES = {
  { "#4db4ff", "#dcf7c4" }, { "#35aee8", "#c2f5e6" }, { "#1f8ff2", "#aef3ff" }, { "#ff8a4a", "#ffe9a6" },
  { "#4f7fe0", "#e9f4ff" }, { "#241a66", "#e055b8" }, { "#7a5cf0", "#ffd3ec" },
}
local UNKNOWN_SKY = { "#7e8aa6", "#d5dbe8" }

-- The RebornPicture of a stack that holds rebirth.sky() and rebirth.venue().
function rebirth.picture(corner_radius)
  local function sky(colors)
    return ui.looks.box { color = colors[1], bottom = colors[2], radius = corner_radius }
  end
  return { "RebornPicture", rebornPreviewBgs = { ui.each(SKIES, sky) }, unknownBg = sky(UNKNOWN_SKY) }
end

function rebirth.sky() return ui.image { bind = "bg", anchor = "fill" } end

-- It floats before turning rays.
function rebirth.venue(size, name)
  return ui.stack { name = name, size = size,
    ui.rays { size = size * 1.25, color = "#ffffffa0" },
    ui.image { bind = "building", size = size, motion = "bob" },
  }
end

function rebirth.button(bind)
  return ui.price_button { bind = bind, on = "OnClickRebronButton", key = "HudRebirth", min_width = 320,
    min_height = 112, price = { size = 36 } }
end

return rebirth
