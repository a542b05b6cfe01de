-- The engine without the game: a lit park, 200 people who find their way through it, and a form with every
-- widget.   build/release/fieldhouse --scene ../tests/scenes/showcase.lua
local c, s, props = require "Kit.palette", require "Kit.shapes", require "Kit.props"
local clips, people, ui = require "Kit.clips", require "Kit.people", require "Kit.ui"
local vector = require "Kit.vector"

local WALKERS, PARK, RIM = 200, 36, 15
-- Too short to cross the park in, so that everyone is always on the way.
local ERRAND_SECONDS = 5

local park = { name = "Park", components = { { "NavGround", size = PARK, bakesOnStart = true } },
  s.model { shadow = false,
    s.patch { size = { 120, 120 }, color = c.grass, pos = { 0, -0.02, 0 } },
    s.patch { size = { PARK, PARK }, corner = 4, color = c.paving },
  },
  s.model { s.around(22, PARK * 0.72, props.tree()) },
}

local function obstacle(model, pos, footprint)
  table.insert(park, s.model { name = "Obstacle", pos = pos, model,
    components = { { "NavObstacle", size = footprint } } })
end

obstacle(props.fountain(), { 0, 0 }, 4)
obstacle(props.house { size = { 5, 3, 4 } }, { -8, -6 }, { 5, 4 })
obstacle(props.hedge { from = { -4, 0 }, to = { 4, 0 } }, { 6, -7 }, { 8, 1 })
obstacle(props.flower_bed { size = { 3, 6 } }, { 8, 5 }, { 3, 6 })
obstacle(props.fence { from = { -3, 0 }, to = { 3, 0 }, style = "picket" }, { -6, 7 }, { 6, 0.2 })
obstacle(props.bench(), { 0, 8 }, { 2, 0.8 })
obstacle(props.lamp(), { -9, 1 }, 0.4)
obstacle(props.round_tree { color = c.blossom }, { -1, -9 }, 0.8)

local function on_rim(degrees)
  return { RIM * math.sin(math.rad(degrees)), 0, RIM * math.cos(math.rad(degrees)) }
end

local crowd = { name = "Crowd" }
for i = 1, WALKERS do
  local home = math.random(360)
  local errands = { length = 4 * ERRAND_SECONDS, loop = true, events = {} }
  for leg = 1, 4 do
    local goal = on_rim(home + 180 * leg + math.random(-40, 40))
    local time = math.max(0, leg - 1 - math.random() / 3) * ERRAND_SECONDS
    errands.events[leg] = { time, "SetDestination", goal }
  end
  crowd[i] = { name = "Walker", pos = on_rim(home), people.anyone(i, { crowd = true, state = "walk" }),
    components = { { "NavMeshAgent", speed = 2.5 + math.random() },
      { "Animator", controller = clips.only(errands) } } }
end

local GREETINGS = { "Welcome!", "欢迎光临", "歡迎光臨", "ようこそ", "환영합니다" }

local form = ui.sheet { title = { text = "Showcase" }, icon = "🏟", backdrop = false, height = 700,
  close = "Close",
  ui.tabs { ui.tab { icon = "🏀", chosen = true }, ui.tab { icon = "🎾" }, ui.tab { icon = "⚽" } },
  ui.row { ui.input { name = "Input", grow = 1, hint = { text = "Your name" } },
    ui.dropdown { name = "Dropdown", options = GREETINGS, upwards = true } },
  ui.scroll { grow = 1,
    ui.panel_row { name = "Greetings", justify = "center",
      ui.each(GREETINGS, function(text) return ui.body { text = text } end) },
    ui.card_row { ui.tile { icon = "🏹", ui.badge { text = "3" } },
      ui.column { grow = 1, ui.heading { text = "Archery" }, ui.bar { value = 0.6, text = "6/10" } },
      ui.price_button { price = { text = "1.25K" } } },
    ui.row { ui.slider { name = "Slider", value = 0.3, grow = 1 },
      ui.amount { icon = "diamond", text = "40" },
      ui.tag { text = "NEW" }, ui.spinner { size = 64 }, ui.icon_button { icon = "⚙" } },
    ui.row { ui.buy_button { text = "Buy" }, ui.free_button {}, ui.video_button { text = "x2" } },
    ui.divider(),
    ui.paragraph { text = "Texts wrap. 長い文章は文字の間で折り返されます。긴 문장은 줄을 바꿉니다." },
    ui.ribbon { text = "Champion" },
    ui.showcase { icon = "🏆" },
    ui.grid { columns = 3, ui.disabled_button { text = "Max" }, ui.icon "gold",
      ui.sectors { size = 120, count = 6, colors = c.festive } },
  },
}

-- The form covers the lower half of the screen, so the camera looks at a point before the park.
local VIEW, DISTANCE = { 45, 228, 0 }, 300
local eye = vector.add({ 12, 0, 11 }, vector.turn(vector.rotation(VIEW), { 0, 0, -DISTANCE }))

return {
  { name = "Camera", pos = eye, rot = VIEW, components = { "Camera", "Lighting" } },
  park,
  crowd,
  { name = "Screen", components = { "RectTransform", "Canvas", "CanvasScaler", "EventSystem" }, form },
}
