-- People, ready to stand in a template: a look, a mesh (figure.lua), an outfit and an animator (clips.lua).
--
-- An outfit is only colours, so that one mesh can change its clothes by changing its material:
--   { top =, bottom =, shoes =, trim =, hat =, gear =, gloves =, socks =, hair =, skin =,
--     sleeves = "none" | "short" | "long" | a colour,  legs = "none" | "short" | "long" }
-- `shoes` may be "bare". Without a `top` men are bare-chested, and women wear the colour of the `bottom`.
local clips = require "Kit.clips"
local figure = require "Kit.figure"
local palette = require "Kit.palette"
local skeleton = require "Kit.skeleton"

local people = { slot = figure.slot, hats = figure.hats, gear = figure.gear }

local FAIR, DARK = "#ffd0a8", "#b37246"
local BROWN, BLOND, GINGER, BLACK, COCOA = "#7a4526", "#f5c451", "#d9622b", "#3d3146", "#573527"
local RED, ORANGE, YELLOW = palette.red, palette.orange, palette.yellow
local GREEN, TEAL = palette.green, palette.teal
local BLUE, PURPLE, PINK, WHITE = palette.blue, palette.purple, palette.pink, palette.white
local NAVY, DENIM, SAND, SLATE = palette.navy, palette.mix(BLUE, palette.slate), palette.sand, palette.slate

-- In the order of HumanEnum.
people.looks = { "WhiteMan", "WhiteWoman", "BlackMan", "BlackWoman" }

local LOOKS = {
  WhiteMan = { number = 0, build = "man", skin = FAIR, hair = BROWN, style = "quiff" },
  WhiteWoman = { number = 1, build = "woman", skin = FAIR, hair = BLOND, style = "ponytail" },
  BlackMan = { number = 2, build = "man", skin = DARK, hair = BLACK, style = "short" },
  BlackWoman = { number = 3, build = "woman", skin = DARK, hair = BLACK, style = "puffs" },
}

local function look_of(name) return LOOKS[name] or error("there is no look '" .. tostring(name) .. "'") end

-- The look's HumanEnum.
function people.number(look) return look_of(look).number end

-- make(look, key), made once for each pair, so that all who ask share the mesh or the material.
local function remembered(make)
  local made = setmetatable({}, { __mode = "k" })
  return function(look, key)
    made[key] = made[key] or {}
    made[key][look] = made[key][look] or make(look_of(look), key)
    return made[key][look]
  end
end

-- people.material(look, outfit)
people.material = remembered(function(look, outfit)
  local skin, bottom = outfit.skin or look.skin, outfit.bottom or NAVY
  local top = outfit.top or (look.build == "woman" and bottom or skin)
  local sleeves, legs = outfit.sleeves or (outfit.top and "short" or "none"), outfit.legs or "short"
  local colors = {
    skin = skin, hair = outfit.hair or look.hair, top = top, bottom = bottom,
    sleeve = ({ none = skin, short = top, long = top })[sleeves] or sleeves,
    forearm = sleeves == "long" and top or skin,
    hand = outfit.gloves or skin,
    thigh = legs == "none" and skin or bottom,
    shin = outfit.socks or legs == "long" and bottom or skin,
    shoes = outfit.shoes == "bare" and skin or outfit.shoes or WHITE,
    trim = outfit.trim or top, hat = outfit.hat or top, gear = outfit.gear or bottom,
  }
  local material = { palette = {} }
  for number, name in ipairs(figure.slots) do material.palette[number] = colors[name] end
  return material
end)

-- The materials of a list of outfits.
function people.materials(look, outfits)
  local materials = {}
  for i, outfit in ipairs(outfits) do materials[i] = people.material(look, outfit) end
  return materials
end

-- people.mesh(look, kit). A kit is what changes a person's shape, and may be empty:
--   { hair =, hat =, build =, skirt = true (women only), gear = { head = shapes, heldR = shapes, ... } }
-- What is held has its grip at the origin and points along +Z.
people.mesh = remembered(function(look, kit)
  return figure.mesh { build = kit.build or look.build, hair = kit.hair or look.style, hat = kit.hat,
    skirt = kit.skirt and look.build == "woman", gear = kit.gear }
end)

local PLAIN = {}

-- An object that shows and animates one person. All may be left out but the look:
--   { look =, kit =, outfit =, name =, pos =, rot =, scale =, active =,
--     controller = (the everyday states), state =, offset =, crowd = true (a CrowdPlayer),
--     shadow = false | the height of the floor under one who leaves it, components = { more }, children... }
function people.body(spec)
  local components = {
    { "SkinnedMeshRenderer", skeleton = skeleton.bones, mesh = people.mesh(spec.look, spec.kit or PLAIN),
      material = people.material(spec.look, spec.outfit or people.sportswear[1]), reach = 1.5 },
    { spec.crowd and "CrowdPlayer" or "Animator", controller = spec.controller or clips.everyday,
      state = spec.state, offset = spec.offset },
    spec.shadow ~= false and { "BlobShadow", size = 1, ground = spec.shadow },
    table.unpack(spec.components or {}),
  }
  return { name = spec.name or "Body", pos = spec.pos, rot = spec.rot, scale = spec.scale,
    active = spec.active,
    components = components, table.unpack(spec) }
end

local backpack, sunglasses = { chest = figure.gear.backpack }, { head = figure.gear.sunglasses }

-- The public: for each look, three people in their street clothes.
people.street = {
  WhiteMan = {
    { kit = PLAIN, outfit = { top = RED, trim = WHITE, bottom = DENIM, legs = "long" } },
    { kit = { hair = "short", gear = backpack },
      outfit = { hair = BLOND, top = BLUE, bottom = SAND, gear = ORANGE, shoes = RED } },
    { kit = { hair = "short", gear = { head = figure.gear.beard } },
      outfit = { hair = GINGER, top = GREEN, sleeves = "long", bottom = SLATE, legs = "long",
        shoes = BROWN } },
  },
  WhiteWoman = {
    { kit = { skirt = true }, outfit = { top = PINK, bottom = WHITE, legs = "none", shoes = PINK } },
    { kit = { hair = "long" },
      outfit = { hair = GINGER, top = TEAL, sleeves = "long", bottom = NAVY, legs = "long" } },
    { kit = { hair = "bob", skirt = true },
      outfit = { hair = BROWN, top = YELLOW, sleeves = "none", bottom = YELLOW, legs = "none",
        shoes = RED } },
  },
  BlackMan = {
    { kit = { hair = "curls" },
      outfit = { top = ORANGE, trim = WHITE, sleeves = "long", bottom = NAVY, legs = "long" } },
    { kit = { hat = "cap" },
      outfit = { top = WHITE, trim = RED, hat = RED, bottom = DENIM, shoes = YELLOW } },
    { kit = { gear = sunglasses }, outfit = { top = PURPLE, bottom = SAND, legs = "long" } },
  },
  BlackWoman = {
    { kit = PLAIN, outfit = { top = YELLOW, trim = PINK, bottom = DENIM, legs = "long" } },
    { kit = { hair = "bun", skirt = true },
      outfit = { top = WHITE, bottom = RED, legs = "none", shoes = RED } },
    { kit = { hair = "long", gear = backpack },
      outfit = { hair = COCOA, top = GREEN, sleeves = "none", bottom = WHITE, gear = PURPLE,
        shoes = PURPLE } },
  },
}

-- What is worn between the locker and a sport.
people.sportswear = {}
for i, color in ipairs { BLUE, RED, TEAL, ORANGE, PURPLE, GREEN } do
  people.sportswear[i] = { top = color, sleeves = "none", trim = WHITE, bottom = WHITE, shoes = color }
end

local function with_spec(spec, look, kit, outfit)
  local merged = { look = look, kit = kit, outfit = outfit }
  for key, value in pairs(spec or {}) do merged[key] = value end
  return people.body(merged)
end

-- One of the public, 1 to 3 of a look, in street clothes. `spec` is the rest of what people.body() takes.
function people.in_street_clothes(look, variant, spec)
  local person = people.street[look][variant]
  return with_spec(spec, look, person.kit, person.outfit)
end

local sporty_kits = {}

-- The same person after changing.
function people.in_sportswear(look, variant, spec)
  local person = people.street[look][variant]
  local outfit = { hair = person.outfit.hair }
  for key, value in pairs(people.sportswear[(people.number(look) + 2 * variant) % #people.sportswear + 1]) do
    outfit[key] = value
  end
  sporty_kits[person] = sporty_kits[person]
    or { hair = person.kit.hair, gear = { head = figure.gear.headband } }
  return with_spec(spec, look, sporty_kits[person], outfit)
end

-- For crowds: any whole number picks one of the public, and neighbouring numbers look unlike.
function people.anyone(number, spec)
  local look = people.looks[number % #people.looks + 1]
  return people.in_street_clothes(look, number % #people.street[look] + 1, spec)
end

return people
