local c = require "Kit.palette"
local visitors = require "Kit.visitors"

return visitors.entity(require "Kit.visitors.star", {
  visitors.tap_target "TarvoClickEventer",
  visitors.gift_effect { c.pink, c.gold, c.purple },
  visitors.spotlight "PFB_eff_Guide",
})
