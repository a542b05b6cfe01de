-- The terrain of a rebirth level: the street plan of Kit.plan, dressed by one of Kit/terrain/settings/.
-- A setting is a table of:
--
--   level, lighting      its rebirth level, and the fields of its Lighting
--   land                 { color, stripe, outside, patches, shore }: the lawn, its mown stripes, the land
--                        beyond the fence, the colours of blotches and the x at which it ends; or a function
--                        that returns shapes in their place
--   paving               { pattern, color, accents, kerb, mosaic, glow }: see ground.lua
--   street               { road, marking, pavement, shelter, lamp, lanes }: see street.lua
--   fence                options for props.fence, or the shapes of four metres of fence along +x
--   lamp, bench, bed     the furniture of the paths; a bed is 3 m long
--   flags, garland       a list of flags; and garland(from, to), which hangs across the promenade
--   ornaments            a list of small things that tell the place, for the gaps near the gates
--   landmarks(site)      puts what is special to the place, before anything is planted
--   trees, saplings, shrubs, flowers      lists of what fills the gaps, from 5 m tall down to a tuft
--   blocks(side)         a list of squares of scenery for the "east", "north" or "back" of the grounds
--   emblem()             shapes that stand for the place, on a disc of 7 m radius
local furnish = require "Kit.terrain.furniture"
local ground = require "Kit.terrain.ground"
local plant = require "Kit.terrain.planting"
local Site = require "Kit.terrain.site"
local street = require "Kit.terrain.street"
local surround = require "Kit.terrain.surroundings"

return function(setting)
  local site = Site.new(setting.level)
  setting.landmarks(site)
  furnish(site, setting)
  street(site, setting)
  surround(site, setting)
  plant(site, setting)
  -- Last, so that it is not drawn where something stands on it.
  ground(site, setting)

  local lighting = { "Lighting" }
  for field, value in pairs(setting.lighting) do lighting[field] = value end
  return { components = { lighting }, table.unpack(site.objects) }
end
