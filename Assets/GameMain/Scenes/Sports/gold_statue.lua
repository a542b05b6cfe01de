-- The statue of the special discount, on the lawn inside the gates. It faces the camera.
local c = require "Kit.palette"
local plan = require "Kit.plan"
local s = require "Kit.shapes"
local statue = require "Kit.offers.statue"

local glitter = { name = "Glitter", pos = { 0, statue.height * 0.65, 0 }, components = {
  { "ParticleSystem", shape = "spark", loop = true, rate = 4, area = { 2.6, 3, 2.6 }, speed = { 0.1, 0.3 },
    lifetime = { 0.7, 1.2 }, size = { 0.5, 0.9 }, sizeOverLife = { 0, 1, 0 },
    colors = { c.white, c.lamplight } },
} }

local RISE = { states = { rise = { { path = "Statue", scale = { { 0, 0.05 }, { 0.5, 1, "outBack" } } } } } }

return { name = "GoldStatue", pos = plan.goldStatue, rot = { 0, 60, 0 }, components = { "GoldStatue" },
  { name = "showObj",
    components = { "GoldStatueClickEventer", { "Animator", controller = RISE },
      { "BoxCollider", center = { 0, statue.height / 2, 0 },
        size = { statue.width, statue.height, statue.width } } },
    s.model { name = "Statue", statue.shapes },
    glitter,
  },
}
