-- What all widgets have in common. Beside its own options, every widget takes these:
--
--   bind or name      the object's name; a field of that name is filled with it
--   active, tag, rot (degrees), scale
--   width, height, size (both), min_width, min_height, max_width, max_height
--   grow, self        in a row or column: its share of the spare room, and its own alignment across
--   anchor            takes it out of the layout and pins it: "center", "top", "bottom-left", ..., "fill",
--                     or a whole edge, as "top-fill" and "fill-left"; "lower-..." spans the lower half
--   offset, pivot     from where it would be; `inset` shrinks it on the axes that it fills
--   look              a sprite behind it (see looks.lua); `blocks = true` makes it take presses
--   alpha, clip       fades it with its children; hides what sticks out of it
--   motion            a name from motions.lua, or a controller
--   components        more components, such as the logic of a list's item
--
-- Any other option is an error.

local motions = require "Kit.ui.motions"
local sprites = require "Kit.ui.sprites"

local node = {}

-- A copy of a widget's table to take options out of. `defaults` stand in for those that are left out, and a
-- bare string is the option that `shorthand` names. A nil or false among the children is skipped.
function node.options(spec, defaults, shorthand)
  if type(spec) == "string" and shorthand then spec = { [shorthand] = spec } end
  local options, places = {}, {}
  for key, value in pairs(defaults or {}) do options[key] = value end
  for key, value in pairs(spec or {}) do
    if math.type(key) then table.insert(places, key) else options[key] = value end
  end
  table.sort(places)
  for _, place in ipairs(places) do
    if spec[place] then table.insert(options, spec[place]) end
  end
  return options
end

-- Removes the named options, and returns their values.
function node.take(options, name, ...)
  if not name then return end
  local value = options[name]
  options[name] = nil
  return value, node.take(options, ...)
end

-- Removes the children, and returns them.
function node.take_children(options)
  local children = {}
  for i = 1, #options do children[i], options[i] = options[i], nil end
  return children
end

-- Appends children.
function node.with(options, children)
  for _, child in ipairs(node.options(children)) do table.insert(options, child) end
  return options
end

-- The component `class`, which is a name or a whole { "Class", field = ... }, with these fields besides.
function node.component(class, fields)
  return node.options(type(class) == "string" and { class } or class, fields)
end

-- Puts a widget's own component before those that its user gave.
function node.add(options, component)
  options.components = { component, table.unpack(options.components or {}) }
  return options
end

local ACROSS = { left = { 0, 0 }, right = { 1, 1 }, center = { 0.5, 0.5 }, fill = { 0, 1 } }
local UPRIGHT = { bottom = { 0, 0 }, top = { 1, 1 }, center = { 0.5, 0.5 }, fill = { 0, 1 },
  lower = { 0, 0.5 } }

local function pin(rect, anchor, inset)
  local first, second = anchor:match "^(%a+)-(%a+)$"
  local y = UPRIGHT[first or anchor] or not first and ACROSS[anchor] and UPRIGHT.center
  local x = ACROSS[second or anchor] or not first and UPRIGHT[anchor] and ACROSS.center
  if not (x and y) then error("there is no anchor '" .. anchor .. "'") end
  rect.anchorMin, rect.anchorMax, rect.ignoreLayout = { x[1], y[1] }, { x[2], y[2] }, true
  rect.pivot = rect.pivot or { (x[1] + x[2]) / 2, (y[1] + y[2]) / 2 }
  if inset and x == ACROSS.fill then rect.width = -2 * inset end
  if inset and y == UPRIGHT.fill then rect.height = -2 * inset end
end

local UNLIMITED = 1e6

local function rectangle(options)
  local size, width, height, grow, self = node.take(options, "size", "width", "height", "grow", "self")
  local rect = { "RectTransform", width = width or size, height = height or size, grow = grow,
    alignSelf = self, pivot = node.take(options, "pivot") }
  local min_width, min_height = node.take(options, "min_width", "min_height")
  local max_width, max_height = node.take(options, "max_width", "max_height")
  if min_width or min_height then rect.minSize = { min_width or 0, min_height or 0 } end
  if max_width or max_height then rect.maxSize = { max_width or UNLIMITED, max_height or UNLIMITED } end
  local anchor, inset = node.take(options, "anchor", "inset")
  if anchor then pin(rect, anchor, inset) end
  return rect
end

local function components_of(options)
  local components = { rectangle(options) }
  local function add(component) components[#components + 1] = component or nil end
  local look, blocks, alpha, clip, motion = node.take(options, "look", "blocks", "alpha", "clip", "motion")
  add(look and { "Image", sprite = sprites.get(look), raycastTarget = blocks or false })
  add(not look and blocks and "Graphic")
  add(alpha and { "CanvasGroup", alpha = alpha })
  add(clip and "RectMask")
  if type(motion) == "string" then
    motion = motions[motion] or error("there is no motion '" .. motion .. "'")
  end
  add(motion and { "Animator", controller = motion })
  for _, component in ipairs(node.take(options, "components") or {}) do add(component) end
  return components
end

-- A rectangle that does not lay out its children.
function node.build(spec)
  local options = node.options(spec)
  local object = node.take_children(options)
  local bind, name, offset, rot = node.take(options, "bind", "name", "offset", "rot")
  object.name = bind or name
  object.active, object.tag, object.scale = node.take(options, "active", "tag", "scale")
  object.pos = offset and { offset[1], offset[2], 0 }
  object.rot = rot and { 0, 0, rot }
  object.components = components_of(options)
  local unknown = next(options)
  if unknown then error(("'%s' is no option of %s"):format(unknown, object.name or "this widget")) end
  return object
end

return node
