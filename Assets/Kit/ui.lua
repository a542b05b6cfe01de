-- The vocabulary of the forms. Every widget takes one table, with its options by name and its children in
-- order, and returns the description of an object. docs/content.md lists them; each part says more.

local ui = {
  theme = require "Kit.ui.theme",
  looks = require "Kit.ui.looks",
  sprites = require "Kit.ui.sprites",
  motions = require "Kit.ui.motions",
  node = require("Kit.ui.node").build,
}

for _, part in ipairs { "layout", "labels", "pictures", "buttons", "controls", "frames", "widgets" } do
  for name, widget in pairs(require("Kit.ui." .. part)) do ui[name] = widget end
end

return ui
