-- The top bar: gold, and diamonds with the way to the shop.

local ui = require "Kit.ui"

local HEIGHT, ICON = 64, 78
local PILL = ui.looks.box { color = "#1b2b5ae6", bottom = "#2c4179e6", outline = 3, outlineColor = "#ffffff",
  radius = HEIGHT, shadow = 10 }

-- What rewards end in: the icon jumps, and sparks fly off it.
local function burst(name, icon, color)
  local sparks, tracks = 8, { { path = "Icon", scale = { { 0, 1.5 }, { 0.4, 1, "outBack" } } } }
  local group = { bind = name, anchor = "left", pivot = { 0.5, 0.5 }, offset = { 24, 0 }, size = ICON, active = false }
  for i = 1, sparks do
    local angle, spark = 2 * math.pi * i / sparks, "Spark" .. i
    local reach = i % 2 == 0 and 84 or 62
    table.insert(group, ui.icon { "sparkle", name = spark, color = color, size = 44, anchor = "center" })
    table.insert(tracks, { path = spark,
      anchoredPosition = { { 0, { 0, 0 } }, { 0.45, { reach * math.cos(angle), reach * math.sin(angle) }, "outCubic" } },
      scale = { { 0, 1.2 }, { 0.45, 0, "inQuad" } },
    })
  end
  table.insert(group, ui.icon { icon, name = "Icon", size = ICON, anchor = "center" })
  group.motion = { states = { burst = tracks } }
  return ui.node(group)
end

local function counter(spec)
  return ui.row { width = spec.width, height = HEIGHT, look = PILL, padding = { 68, 0, spec.extra and 58 or 22, 3 },
    ui.light { bind = spec.text, size = 36, width = 0, grow = 1 },
    ui.icon { spec.icon, size = ICON, anchor = "left", pivot = { 0.5, 0.5 }, offset = { 24, 0 } },
    spec.burst,
    spec.extra,
  }
end

local function flight(name, icon, count, seconds, target)
  local icons = { ui.each(count, function(i) return ui.icon { icon, size = 72 - 3 * i, anchor = "center" } end) }
  return ui.node { bind = name, anchor = "fill", active = false,
    components = { { "FlyingReward", icons = icons, burst = target, seconds = seconds } },
    table.unpack(icons),
  }
end

local shop_button = ui.stack(ui.pressable { on = "OnClickShopBtn", size = ui.theme.touch, anchor = "right",
  offset = { 12, 0 },
  ui.stack { size = 62, look = ui.looks.disc "buy", padding = { 0, 0, 0, 5 }, ui.icon { "plus", size = 34 } },
})

local function test_button(handler, text)
  return ui.button { on = handler, text = text, tone = "grey", min_width = 120, min_height = ui.theme.touch }
end

return ui.form { logic = "AlwaysForm",
  -- The main screen's settings button stands in the room that is left on the right.
  ui.row { anchor = "top", width = ui.theme.width, offset = { 0, -26 }, padding = { 34, 0, 0, 0 }, gap = 36,
    counter { icon = "gold", text = "m_GoldText", width = 290, burst = burst("m_CashBaoJiEffect", "gold", "#ffe45c") },
    counter { icon = "diamond", text = "m_DiamondText", width = 250, extra = shop_button,
      burst = burst("m_BaoJiEffect", "diamond", "#b6f2ff") },
  },
  ui.row { bind = "testButtons", anchor = "top", offset = { 0, -ui.theme.top_bar }, active = false,
    test_button("OnClickTestBtn", "+10k"),
    test_button("OnClickTest2Btn", "+1e85"),
  },
  flight("m_FlyCashEffect", "gold", 9, 1, "m_CashBaoJiEffect"),
  flight("m_FlyEffect", "diamond", 6, 0.7, "m_BaoJiEffect"),
}
