-- How the venue is seen, for the camera itself and for whatever must face it.

local view = {
  rotation = { 45, 228, 0 },
  fieldOfView = 10,
  distance = { least = 90, default = 230, most = 450 },
  -- For models that only a form shows.
  unseenLayer = 1,
}

-- Metres for one unit of a form: a label of size 30 is about a third of a person's height.
local UNIT = 0.02

-- A widget from Kit.ui that floats `height` metres up and faces the camera, as a canvas of its own. Other
-- keys: `name`, `active`, `scale`, `components` for its own object, and `over_scene` for one that must be read
-- whole, such as a bubble: it is drawn after the rest of the venue, the floating amounts of money too.
function view.billboard(keys)
  local components = { { "RectTransform", width = 0, height = 0 },
    { "Canvas", inWorld = true, overScene = keys.over_scene or false, sortingOrder = 1 } }
  for _, component in ipairs(keys.components or {}) do table.insert(components, component) end
  return { name = keys.name, active = keys.active, pos = { 0, keys.height or 0, 0 },
    { rot = view.rotation, scale = UNIT * (keys.scale or 1), components = components, table.unpack(keys) },
  }
end

return view
