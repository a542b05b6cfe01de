local c = require "Kit.palette"
local visitors = require "Kit.visitors"

return visitors.entity(require "Kit.visitors.santa", {
  visitors.tap_target "SantaClausClickEventer",
  visitors.gift_effect { c.red, c.green, c.white },
})
