-- The widgets that are built on the game's own components.

local buttons = require "Kit.ui.buttons"
local labels = require "Kit.ui.labels"
local layout = require "Kit.ui.layout"
local looks = require "Kit.ui.looks"
local node = require "Kit.ui.node"
local pictures = require "Kit.ui.pictures"
local sprites = require "Kit.ui.sprites"
local theme = require "Kit.ui.theme"

local widgets = {}

-- Particles in the form's units, from the middle of their parent. `effect` holds the fields of a ParticleSystem.
function widgets.particles(spec)
  local options = node.options(spec, { anchor = "center" })
  local system = node.component("ParticleSystem", node.take(options, "effect"))
  return node.build(node.add(node.add(options, "UIParticleSystem"), system))
end

local SPARKS = { shape = "star", playOnEnable = false, burst = 10, area = { 160, 50, 0 }, speed = { 260, 480 },
  drag = 4, gravity = 300, lifetime = { 0.35, 0.6 }, size = { 22, 42 }, spin = { -240, 240 },
  sizeOverLife = { 0.6, 1, 0.3 }, colors = { "#ffe04a", "#ffffff", "#ffb514" } }

-- Price buttons that throw sparks, by the name of the field that their class binds those to.
local function sparkling(class, field)
  return function(spec)
    local options = node.options(spec, { class = class })
    return buttons.price_button(node.with(options, { widgets.particles { name = field, effect = SPARKS } }))
  end
end

widgets.purchase_button = sparkling("UButtonText", "m_particleSystem")
widgets.upgrade_button = sparkling("UpgradeButton", "_particleSystem")
-- Repeats while it is held.
widgets.hold_button = sparkling("UConsecutiveButtonText", "_particleSystem")

-- A UListShow of `count` marks, each `size` large, that code switches between the sprites `lit` and `unlit`.
function widgets.marks(spec)
  local options = node.options(spec, { count = 5, size = 36, lit = "star", unlit = "star_off", gap = 4 })
  local count, size, lit, unlit = node.take(options, "count", "size", "lit", "unlit")
  local unlit_color = node.take(options, "unlit_color")
  for _ = 1, count do table.insert(options, pictures.icon { sprite = lit, size = size }) end
  return layout.row(node.add(options,
    { "UListShow", m_EnableElement = sprites.get(lit), m_DisableElement = sprites.get(unlit),
      m_DisableColor = unlit_color }))
end

-- A UCircleText: a ring that fills clockwise round a label.
function widgets.ring(spec)
  local options = node.options(spec, { size = 104, tone = "green", look = looks.track })
  local tone = node.take(options, "tone")
  return node.build(node.add(node.with(options, {
    pictures.image { name = "m_FillImage", sprite = looks.pill(tone), anchor = "fill", inset = 3, fill = "radial" },
    layout.stack { look = sprites.round { color = theme.white }, anchor = "fill", inset = options.size * 0.14,
      padding = 4, labels.number { name = "m_Text", size = options.size * 0.27 } },
  }), "UCircleText"))
end

-- Its children are pages that fill it, one to a swipe. `bind` gives a ScrollView or an EasyAutoGrid.
function widgets.pager(spec)
  local options = node.options(spec)
  options[1] = layout.grid(node.with({ name = "Content", columns = 1, gap = 0 }, node.take_children(options)))
  node.add(options, "EasyAutoGrid")
  return node.build(node.add(options, { "ScrollView", content = options[1], horizontal = true }))
end

-- What PoolMgr copies for the rising "+1.5k/min" of an upgrade.
function widgets.money_pop_up()
  return layout.row { name = "ItemMoneyAdd", active = false, gap = 6,
    components = { { "ItemMoneyAdd", poolNumber = 5 } },
    pictures.icon { "gold", size = 40 },
    labels.light { name = "moneyAdd", size = 30, outline = "green" },
  }
end

return widgets
