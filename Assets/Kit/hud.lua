-- The buttons of the main screen. Each takes the options of ui.icon_button.

local node = require "Kit.ui.node"
local ui = require "Kit.ui"

local hud = {}

local function loop(track)
  track.path = "."
  return { states = { loop = { loop = true, track } } }
end

local SLIDE = loop { anchoredPosition = { { 0, { 0, 0 } }, { 0.5, { 20, 0 } }, { 1, { 0, 0 } }, ease = "smooth" } }
local POINT = loop { anchoredPosition = { { 0, { 0, 0 } }, { 0.5, { 0, 30 } }, { 1, { 0, 0 } }, ease = "smooth" } }

local GOLD = { color = "#ffe75e", bottom = "#ffab14", outline = 3, outlineColor = ui.theme.tones.orange.edge }

-- A golden champion on a plinth.
hud.statue = {
  { ui.sprites.polygon({ -9, 22, 9, 22, 24, 44, 33, 38, 13, 6, 11, -6, 18, -30, 5, -30, 0, -14, -5, -30, -18, -30,
    -11, -6, -13, 6, -33, 38, -24, 44 }, GOLD) },
  { ui.sprites.round(node.options(GOLD)), size = 25, at = { 0, 35 } },
  { ui.looks.button("navy", 6), size = { 64, 22 }, at = { 0, -39 } },
}

-- At the left or right edge, for what can be had at any time.
hud.edge_button = ui.styled(ui.icon_button, { size = 88, share = 0.7, radius = 26, tone = "white" })

-- The same with a countdown for a caption; `time` is the name of that label.
function hud.timed_button(spec)
  local options = node.options(spec)
  options.label = { bind = node.take(options, "time"), size = 19 }
  return hud.edge_button(options)
end

-- Slides to and fro at the left edge until the trouble that it stands for is over.
hud.tip_button = ui.styled(ui.icon_button, { size = 88, share = 0.62, tone = "red", motion = SLIDE, active = false })

hud.EVENT_CAPTION_WIDTH = 108

-- Above the main task, for what has just come and will not stay. It is hidden at first.
function hud.event_button(spec)
  local options = node.options(spec, { size = 96, share = 0.68, tone = "orange", active = false })
  options.image = node.options(options.image, { motion = "wiggle" })
  -- Narrower than the button and the gap beside it, so that the captions of a full row never meet.
  options.label = node.options(options.label, { max_width = hud.EVENT_CAPTION_WIDTH })
  return ui.icon_button(options)
end

-- Points down at its parent from above.
function hud.finger(spec)
  return ui.node(node.with(node.options(spec, { anchor = "top", pivot = { 0.5, 0 }, size = 84, active = false }), {
    ui.icon { "👇", size = 84, anchor = "center", motion = POINT },
  }))
end

-- "Goal reached!", for a TaskDoneTip, which gives it its place below the top of the screen.
function hud.task_done_tip(spec)
  return ui.row(node.with(node.options(spec, { anchor = "top", alpha = 1, active = false, gap = 12,
    look = ui.looks.frame("green", 40), padding = { 28, 12, 34, 20 }, components = { { "TaskDoneTip" } } }), {
    ui.icon { "🎉", size = 52 },
    ui.light { key = "HudTaskAchieved", outline = "green" },
  }))
end

return hud
