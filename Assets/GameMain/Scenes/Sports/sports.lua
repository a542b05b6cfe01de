-- Every sport's scene object, and the clothes of their figures.

local people = require "Kit.people"

local kits = {}
local group = { name = "AllSports", { name = "Materials", components = { { "Materials", kits = kits } } } }

for _, sport in ipairs(require "GameMain.Sports.all") do
  table.insert(group, sport:scene_object())
  for kind, outfits in pairs(sport.outfits) do
    kits[kind] = {}
    for _, look in ipairs(people.looks) do kits[kind][look] = people.materials(look, outfits) end
  end
end

return group
