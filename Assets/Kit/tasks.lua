-- What the goals form and the seven-day activity share.

local node = require "Kit.ui.node"
local ui = require "Kit.ui"

local tasks = {}

-- By the kind of task. One that is about a sport shows that sport in its place.
local KIND_ICONS = { "🥤", "up", "plus", "🙌", "🎫", "locker", "🌟", "📢",
  "video", "📺", "💪", "🎽", "🏆", "🗓", "🏟" }
for kind, icon in ipairs(KIND_ICONS) do KIND_ICONS[kind] = ui.sprites.get(icon) end

-- A TaskRow of the class `class`. `reward` shows what it pays, `on_claim` is the handler of its button,
-- `note` may take the place of its bar, and its children lie where its button does.
function tasks.row(spec)
  local options = node.options(spec, { icon = "help", tone = "blue", gap = 14, padding = { 14, 8, 12, 12 } })
  local class, icon, tone = node.take(options, "class", "icon", "tone")
  local reward, on_claim, note = node.take(options, "reward", "on_claim", "note")
  local claim = tasks.button { bind = "claimBtn", on = on_claim, key = "Claim", tone = "free" }
  local actions = ui.stack(node.with({ width = 140, claim }, node.take_children(options)))
  return ui.card_row(node.with(node.add(options, { class, kindIcons = KIND_ICONS }), {
    ui.node { bind = "reachedLook", anchor = "fill", look = ui.looks.marked "orange", active = false },
    ui.tile { icon = icon, tone = tone, size = 80, image = { bind = "icon" } },
    ui.column { width = 0, grow = 1, gap = 6,
      ui.heading { bind = "description", size = 26, align = "start" },
      ui.bar { bind = "progressBar", height = 30, label = { bind = "progressText" } },
      note,
    },
    ui.column { min_width = 68, max_width = 130, gap = 0, align = "center",
      reward,
      ui.number { bind = "rewardText", size = 24, self = "stretch" },
    },
    actions,
  }))
end

function tasks.button(spec)
  return ui.button(node.options(spec, { width = 140, min_width = 140, min_height = 82,
    padding = { 10, 4, 10, 12 }, label = { size = 28 } }))
end

-- The famous archer, from the waist up.
tasks.archer = { model = "Assets/GameMain/Entities/Arrow/ArrowFamous.lua", angles = { 8, 160, 0 },
  zoom = 2.3 }

return tasks
