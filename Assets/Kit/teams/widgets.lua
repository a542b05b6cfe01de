-- What the forms of teams and cups share.

local node = require "Kit.ui.node"
local ui = require "Kit.ui"

local teams = {}

-- In the order of the training codes, which is also that of the chart's corners. `field` names its widgets.
teams.abilities = {
  { icon = "🛡", field = "fangyu" },
  { icon = "🤝", field = "peihe" },
  { icon = "❤", field = "naili" },
  { icon = "⚡", field = "sudu" },
  { icon = "🔥", field = "jingong" },
}

teams.night = ui.looks.box { color = "#182a66", bottom = "#3f7fe0" }
teams.question_mark = { { { text = "?", ink = { color = "#8fa6d4" } }, size = 56 } }

local function pentagon(spec)
  local options = node.options(spec, { anchor = "center" })
  local color, fill, outline = node.take(options, "color", "fill", "outline")
  return ui.node(node.add(options,
    { "SportAbilityComponent", color = color, fillAlpha = fill, outline = outline }))
end

-- Where the corner of an ability lies in a chart of this height.
function teams.corner(index, height)
  local angle, radius = 2 * math.pi * (index - 1) / #teams.abilities, height / 1.809
  return { radius * math.sin(angle), radius * (math.cos(angle) - 0.0955) }
end

-- The ability chart on its web, `size` high, with an icon at each corner. `bind` names the chart itself, and
-- `mark()` may give a widget to put under each icon.
function teams.chart(spec)
  local options = node.options(spec, { color = "#ff8a1c", icon_size = 30 })
  local bind, size, color, icon_size, mark = node.take(options, "bind", "size", "color", "icon_size", "mark")
  node.with(options, {
    pentagon { size = size, color = "#9db4dc", fill = 0.22, outline = 2.5 },
    pentagon { size = size * 2 / 3, color = "#b9cae6", fill = 0, outline = 1.5 },
    pentagon { size = size / 3, color = "#b9cae6", fill = 0, outline = 1.5 },
    pentagon { bind = bind, size = size, color = color, fill = 0.55, outline = 4 },
  })
  for index, ability in ipairs(teams.abilities) do
    table.insert(options, ui.column { anchor = "center", gap = 0, align = "center",
      offset = teams.corner(index, size + icon_size * (mark and 1.7 or 0.7)),
      ui.icon { ability.icon, size = icon_size },
      mark and mark(),
    })
  end
  return ui.node(node.options(options, { width = size + 2 * icon_size, height = size + 1.7 * icon_size }))
end

function teams.silver_cup(size) return ui.icon { "🏆", size = size, grey = true } end

function teams.confetti()
  return ui.particles { effect = { shape = "confetti", loop = true, burst = 40, rate = 16,
    area = { 200, 60, 0 }, speed = { 400, 900 }, spread = 70, drag = 2, gravity = 330,
    lifetime = { 1.8, 2.6 },
    size = { 18, 30 }, spin = { -360, 360 }, colors = require("Kit.palette").festive } }
end

-- Confetti that drifts down from the top of its place, so that none flies over a dialog's title.
function teams.shower()
  return ui.particles { anchor = "top", effect = { shape = "confetti", loop = true, burst = 14, rate = 14,
    area = { 440, 0, 0 }, direction = { 0, -1, 0 }, spread = 30, speed = { 60, 180 }, gravity = 120,
    lifetime = { 1.6, 2.2 }, size = { 16, 28 }, spin = { -360, 360 },
    colors = require("Kit.palette").festive } }
end

local POP_IN = { states = { show = { { path = ".", scale = { { 0, 0.5 }, { 0.35, 1, "outBack" } } } } } }

-- A column that pops up over a darkened form, and keeps presses from it. `bind` names the whole.
function teams.ceremony(spec)
  local options = node.options(spec, { width = 660, align = "center", gap = 28, motion = POP_IN })
  return ui.stack { bind = node.take(options, "bind"), anchor = "fill", active = false, blocks = true,
    look = ui.looks.box { color = "#0d1838", bottom = "#22397c" },
    ui.column(options),
  }
end

function teams.continue_button(handler)
  return ui.free_button { on = handler, key = "Continue", min_width = 320, self = "center" }
end

-- A cup's name on a ribbon between two balancing ends, of which the right one may hold a close button.
function teams.title_row(close)
  return ui.row { gap = 4,
    ui.spacer(ui.theme.touch),
    ui.stack { width = 0, grow = 1,
      ui.ribbon { tone = "orange", min_width = 0, label = { bind = "titleText", size = 38 } } },
    ui.stack { size = ui.theme.touch, ui.close_button { name = close, on = "OnClickCloseBtn" } },
  }
end

return teams
