-- The move to a new venue: out of a flash it rises before its sky, is named, and gets its factor.

local rebirth = require "Kit.rebirth"
local ui = require "Kit.ui"

-- Seconds into the show. The form takes input again at 7.
local RISE, NAME, FACTOR, FINALE, CONTINUE = 0.3, 1.8, 3.2, 4.6, 6.8

local COLORS = { "#ffe04a", "#ff6fa5", "#5cc8ff", "#8fe443", "#ffffff", "#ff9d1c" }

local function pops_in(path, time, seconds)
  return { path = path, scale = { { 0, 0 }, { time, 0 }, { time + (seconds or 0.5), 1, "outBack" } } }
end

local function fades(path, time, seconds, from, to)
  return { path = path, alpha = { { 0, from }, { time, from }, { time + seconds, to } } }
end

local show = { default = "formShow", states = {
  formShow = {
    fades(".", 0, 0.1, 1, 1),
    fades("Flash", 0.1, 0.8, 1, 0),
    pops_in("Frame/Stage/Venue", RISE, 1.2),
    pops_in("Frame/Stage/Welcome", NAME),
    pops_in("Frame/Stage/Factor", FACTOR),
    pops_in("Frame/Stage/Continue", CONTINUE),
    events = { { NAME, "OnFireworks" }, { FINALE, "OnFireworks" } },
  },
  formHide = { fades(".", 0, 0.18, 1, 0) },
} }

local function firework(time, x, y)
  return ui.particles { offset = { x, y }, effect = { shape = "star", delay = time, burst = 36,
    speed = { 380, 620 }, drag = 2.6, gravity = 160, lifetime = { 0.9, 1.4 }, size = { 20, 42 },
    spin = { -200, 200 }, sizeOverLife = { 0.6, 1, 0.2 }, colors = COLORS } }
end

local confetti = ui.particles { anchor = "top", effect = { shape = "confetti", delay = NAME, duration = 7,
  rate = 34, area = { 1100, 0, 0 }, direction = { 0, -1, 0 }, spread = 25, speed = { 240, 420 }, gravity = 40,
  lifetime = { 3, 4 }, size = { 18, 30 }, spin = { -300, 300 }, colors = COLORS } }

local coins = ui.particles { effect = { shape = "coin", delay = FACTOR, burst = 26, area = { 200, 20, 0 },
  spread = 55, speed = { 600, 1100 }, gravity = 1500, lifetime = { 1.2, 1.6 }, size = { 40, 60 },
  spin = { 300, 700 }, colors = { "#ffd02e" } } }

return ui.form { logic = { "RebornShowForm", picture = "." }, enter = false, backdrop = "clear",
  components = { rebirth.picture(0), { "Animator", controller = show } },
  over = { ui.image { name = "Flash", anchor = "fill", alpha = 0 } },
  rebirth.sky(),
  firework(NAME, -230, 330), firework(NAME + 0.4, 240, 400), firework(FINALE, 220, -60),
  firework(FINALE + 0.5, -240, 40), firework(FINALE + 1, 200, 300), firework(FINALE + 1.5, -120, 460),
  ui.column { name = "Stage", align = "center", gap = 10, padding = { 0, ui.theme.top_bar, 0, 0 },
    ui.column { name = "Welcome", align = "center", gap = 8,
      ui.light { key = "RebornWelcome", size = 40 },
      ui.ribbon { label = { bind = "terrainNameText", size = 60 }, tone = "orange", min_width = 600 },
    },
    rebirth.venue(620, "Venue"),
    ui.stack { name = "Factor",
      coins,
      ui.column { look = ui.looks.glass, padding = { 48, 12, 48, 14 }, gap = 0,
        ui.light "RebornProfitForever",
        ui.amount { bind = "multiText", style = "hero", size = 84 },
      },
    },
    ui.stack { name = "Continue", padding = { 0, 18, 0, 0 },
      ui.buy_button { bind = "closeBtn", on = "OnClickCloseBtn", key = "Continue", min_width = 340 },
    },
  },
  confetti,
}
