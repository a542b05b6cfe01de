-- Whole forms: a template returns one of these. Each takes:
--
--   logic        the form's class, or { "Class", field = ... }; `components` adds more beside it
--   title        a key, or the options of a label, such as { bind = "m_Title" }; `icon` stands before it
--   beside_title two widgets that stand left and right of it
--   close        the name of the close button, for a form that binds it to a field
--   on_close     its handler, for a form that does not; with neither there is no close button
--   on_outside   the handler of a tap beside the frame
--   tone         the frame's colour
--   over         a list of widgets that lie over the whole form, each with an anchor
--   enter        how it comes and goes (see motions.lua), or false
--
-- The children go into a column, and any other option goes to that column.

local buttons = require "Kit.ui.buttons"
local labels = require "Kit.ui.labels"
local layout = require "Kit.ui.layout"
local looks = require "Kit.ui.looks"
local motions = require "Kit.ui.motions"
local node = require "Kit.ui.node"
local pictures = require "Kit.ui.pictures"
local theme = require "Kit.ui.theme"

local frames = {}

-- The form's top object: the backdrop, then "Frame", which covers the screen and is what moves.
local function root(options)
  local logic, components, enter, over = node.take(options, "logic", "components", "enter", "over")
  local backdrop, on_outside = node.take(options, "backdrop", "on_outside")
  local form = { anchor = "fill", alpha = 1, components = components }
  form.motion = enter and (motions.entrances[enter] or error("there is no entrance '" .. enter .. "'")) or nil
  if backdrop or on_outside then
    local behind = { anchor = "fill", blocks = true, look = backdrop ~= "clear" and backdrop or nil }
    if on_outside then behind = buttons.pressable(node.options(behind, { on = on_outside, plain = true })) end
    form[1] = node.build(node.options({ name = "Backdrop" }, behind))
  end
  return function(frame)
    node.with(form, { frame })
    return node.build(node.add(node.with(form, over), logic or "UGuiForm"))
  end
end

local function header(options, tone)
  local title, icon, close, on_close = node.take(options, "title", "icon", "close", "on_close")
  local beside = node.take(options, "beside_title") or {}
  local has_close = close or on_close
  if not (title or has_close) then return nil end
  return layout.row { name = "Header", min_height = theme.touch + 4, padding = { 8, 0 }, gap = 4,
    has_close and layout.spacer(theme.touch),
    layout.row { grow = 1, justify = "center", gap = 12,
      beside[1],
      icon and pictures.icon { sprite = icon, size = 60 },
      title and labels.title(node.options(title, { outline = tone }, "key")),
      beside[2],
    },
    has_close and buttons.close_button { name = close, on = on_close },
  }
end

-- The header over a page of paper that holds the children.
local function window(options, outer)
  local tone = node.take(options, "tone")
  local top = header(options, tone)
  local body = layout.column(node.options(options,
    { name = "Body", look = looks.paper, padding = 22, grow = 1 }))
  return layout.column(node.options({ top, body },
    node.options(outer, { name = "Window", gap = 8, blocks = true })))
end

local DIMMER = looks.box { color = theme.dimmer }

-- In the middle of a dimmed screen, as high as its content. `width` is the frame's.
function frames.dialog(spec)
  local options = node.options(spec, { tone = "blue", enter = "pop", backdrop = DIMMER, width = 660,
    gap = 20 })
  local finish = root(options)
  local outer = { width = node.take(options, "width"), look = looks.frame(options.tone),
    padding = { 16, 16, 16, 24 } }
  return finish(layout.stack { name = "Frame", anchor = "fill", padding = { 0, theme.top_bar + 8, 0, 48 },
    window(options, outer) })
end

-- Rises from the bottom, as high as its content or as `height`, and leaves the venue in view. Presses beside
-- it reach nothing unless `backdrop = false`; `dim = true` darkens the rest.
-- With `over_half` it covers the lower half of any screen, and that much more.
function frames.sheet(spec)
  local options = node.options(spec, { tone = "blue", enter = "rise", backdrop = "clear" })
  if node.take(options, "dim") then options.backdrop = DIMMER end
  local finish = root(options)
  -- Its lower edge lies off the screen.
  local hidden = 16
  local height, over_half = node.take(options, "height", "over_half")
  local outer = { width = theme.width, height = height and height + hidden, offset = { 0, -hidden },
    look = looks.frame(options.tone, { 44, 0 }), padding = { 14, 14, 14, 14 + hidden } }
  -- Beside a sheet in a wide window lies a plain tray of the navy of the main screen's panels, out of which
  -- the sheet stands in its own colour and at the width of its content.
  local tray
  if over_half then
    outer.anchor, outer.height, outer.pivot = "lower-center", over_half + hidden, { 0.5, 0 }
    local navy = theme.tone "navy"
    tray = node.build { anchor = "lower-fill", height = outer.height, pivot = outer.pivot, offset = outer.offset,
      look = looks.box { color = navy.bottom, bottom = navy.edge } }
  end
  return finish(layout.stack { name = "Frame", anchor = "fill", justify = "end",
    padding = { 0, theme.top_bar, 0, 0 },
    tray, window(options, outer) })
end

-- Covers the whole screen; the content keeps the theme's width. `look = false` leaves out the paper.
function frames.page(spec)
  local options = node.options(spec, { tone = "blue", enter = "lift" })
  local tone = theme.tone(options.tone)
  options.backdrop = options.backdrop or looks.box { color = tone.lip, bottom = tone.top }
  local finish = root(options)
  return finish(layout.stack { name = "Frame", anchor = "fill", justify = "stretch",
    padding = { 0, theme.top_bar, 0, 0 },
    window(options, { width = theme.width, padding = { 14, 0, 14, 14 } }) })
end

-- No frame at all: the children lie on the bare screen, centred unless they have an anchor, and presses
-- beside them go through. For the main screen, banners and celebrations. `dim = true` puts a dimmer behind
-- them.
function frames.form(spec)
  local options = node.options(spec, { enter = "fade", name = "Frame", anchor = "fill" })
  if node.take(options, "dim") then options.backdrop = DIMMER end
  local finish = root(options)
  return finish(layout.stack(options))
end

return frames
