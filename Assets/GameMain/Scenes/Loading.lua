-- The title screen: a stadium in the morning sun, over the bar that follows start-up. It has no words but the
-- title, since it is shown before the language is known.

local NAVY, WHITE, GOLD, CORAL = "#1d3566", "#ffffff", "#ffd23f", "#ff6b57"
local HORIZON = -30
-- Over every group of forms but System, so that the restart dialog can still be seen.
local SORTING_ORDER = 5500

-- Everything is placed from the middle of the screen.
local function picture(sprite, x, y, width, height, extra)
  local object = extra or {}
  object.pos = { x, y, 0 }
  object.components = {
    { "RectTransform", width = width, height = height or width },
    { "Image", sprite = sprite, raycastTarget = false },
  }
  return object
end

local function pill(color, x, y, width, height, style)
  style = style or {}
  style.color, style.radius = color, style.radius or 1000
  return picture({ box = style }, x, y, width, height)
end

local function polygon(points, color, x, y, size, turn)
  local sprite = { points = points, ink = { color = color } }
  return picture(sprite, x, y, size, size, { rot = { 0, 0, turn or 0 } })
end

local function group(name, x, y, scale)
  return { name = name, pos = { x or 0, y or 0, 0 }, scale = scale,
    components = { { "RectTransform", width = 0, height = 0 } } }
end

local function add(parent, ...)
  for _, child in ipairs { ... } do parent[#parent + 1] = child end
  return parent
end

-- A band over the whole width, between two shares of the height.
local function band(name, low, high, top_color, bottom_color, y)
  return { name = name, pos = { 0, y, 0 },
    components = {
      { "RectTransform", anchorMin = { 0, low }, anchorMax = { 1, high } },
      { "Image", sprite = { box = { color = top_color, bottom = bottom_color } } },
    },
  }
end

local function sun()
  local sun = group("Sun", 0, 60)
  for ray = 0, 13 do
    add(sun, polygon({ { 0, 0 }, { -5, 50 }, { 5, 50 } }, "#ffffff1c", 0, 0, 3200, ray * 360 / 14))
  end
  return add(sun, pill("#fff6c8cc", 0, 0, 760, 760, { softness = 260 }))
end

local function cloud(x, y, scale)
  return add(group("Cloud", x, y, scale),
    pill(WHITE, -28, 26, 84), pill(WHITE, 32, 18, 64), pill(WHITE, 0, 0, 190, 54))
end

local function hills()
  local hills = group("Hills", 0, HORIZON)
  for index = -3, 3 do add(hills, pill("#8fdc9a", index * 430 + 120, -170, 560, 520)) end
  for index = -3, 3 do add(hills, pill("#63c979", index * 450 - 170, -215, 600, 520)) end
  return hills
end

local function tree(x, y, scale)
  return add(group("Tree", x, y, scale),
    pill("#1d6b3a40", 0, 0, 84, 20),
    pill("#8a5a36", 0, 24, 16, 52, { radius = 6 }),
    pill("#43bd5c", 0, 84, 92, 104, { bottom = "#23914a" }),
    pill("#7ddc7a", -16, 104, 30, 34))
end

local function floodlight(x)
  local mast = add(group("Floodlight", x, 40),
    pill("#fffbe0b0", 0, 190, 190, 150, { softness = 70 }),
    pill("#5b6f99", 0, 90, 10, 190, { radius = 4 }),
    pill(NAVY, 0, 190, 84, 54, { radius = 12 }))
  for lamp = 0, 5 do add(mast, pill("#fff3b0", lamp % 3 * 23 - 23, lamp // 3 * 21 + 179.5, 16)) end
  return mast
end

local function stadium()
  local stadium = add(group("Stadium", 0, HORIZON - 20),
    pill("#1d6b3a50", 0, -84, 640, 60), floodlight(-240), floodlight(240))
  local flag_colors = { CORAL, GOLD, "#3aa0ff" }
  for index = -2, 2 do
    local x, y = index * 84, 186 - index * index * 5
    add(stadium, pill(NAVY, x, y - 30, 5, 90),
      polygon({ { -50, 34 }, { 50, 0 }, { -50, -34 } }, flag_colors[index % 3 + 1], x + 22, y, 40))
  end
  add(stadium,
    pill("#3aa0ff", 0, 84, 470, 100, { bottom = "#1f6fd6", radius = { 90, 0 }, shine = 0.2 }),
    pill("#fffaf0", 0, -12, 560, 150, { bottom = "#e9dcc6", radius = { 10, 26 } }),
    pill(CORAL, 0, 62, 596, 34, { lip = 8, lipColor = "#d2402f" }),
    pill(GOLD, 0, 24, 560, 10, { radius = 0 }))
  for _, x in ipairs { -228, -164, -100, 100, 164, 228 } do
    add(stadium, pill("#2c5aa8", x, -40, 42, 70, { bottom = "#6db8ff", radius = { 21, 4 } }))
  end
  return add(stadium,
    pill(NAVY, 0, -35, 96, 104, { bottom = "#35589f", radius = { 48, 0 } }),
    pill(WHITE, 0, 78, 104, 104, { outline = 7, outlineColor = GOLD, shadow = 8 }),
    picture("🏆", 0, 78, 64))
end

local function track()
  local track = group("Track", 0, -268)
  add(track, pill("#f4785a", 0, 0, 3000, 150, { bottom = "#e25a43", radius = 0 }))
  for lane = 0, 3 do add(track, pill("#ffffffd0", 0, lane * 50 - 75, 3000, 5, { radius = 0 })) end
  for index, sport in ipairs { "🏹", "⚾", "🥊", "⚽", "🎾", "⛳" } do
    local x, y = (index - 3.5) * 114, index % 2 == 0 and 20 or -20
    add(track, pill(WHITE, x, y, 100, 104, { lip = 7, lipColor = "#c9d6ec", shadow = 10 }),
      picture(sport, x, y + 3, 64))
  end
  return track
end

local title = { name = "Title", pos = { 0, 420, 0 }, rot = { 0, 0, 3 },
  components = {
    { "RectTransform", width = 720, height = 200 },
    { "Text", text = "Fieldhouse", size = 122, minSize = 80, weight = "heavy",
      ink = { color = WHITE, bottom = GOLD, outline = 11, outlineColor = NAVY, lip = 4 } },
  },
}

local function stars()
  local points = {}
  for corner = 0, 9 do
    local radius, angle = corner % 2 == 0 and 50 or 25, corner * math.pi / 5
    points[#points + 1] = { radius * math.sin(angle), radius * math.cos(angle) }
  end
  local star = { points = points,
    ink = { color = "#fff08a", bottom = "#ffb52e", outline = 7, outlineColor = NAVY } }
  return add(group("Stars", 0, 535),
    picture(star, -84, -8, 54), picture(star, 0, 8, 78), picture(star, 84, 0, 54))
end

local function stretched(name, inset, image)
  return { name = name,
    components = {
      { "RectTransform", anchorMin = { 0, 0 }, anchorMax = { 1, 1 },
        width = -2 * inset, height = -2 * inset },
      image,
    },
  }
end

local function bar()
  local bar = pill(NAVY, 0, -490, 560, 48, { outline = 5, outlineColor = WHITE, shadow = 12 })
  local gold = { box = { color = "#ffe66b", bottom = "#ffab24", radius = 100, shine = 0.3 } }
  bar.name = "_slider"
  add(bar.components, { "Slider", interactable = false, fill = "Fill", handle = "_ball" })
  return add(bar,
    add(stretched("Rail", 10), stretched("Fill", 0, { "Image", sprite = gold }),
      picture("🏀", 0, 0, 84, 84, { name = "_ball" })))
end

return {
  components = {
    { "RectTransform" },
    { "Canvas", sortingOrder = SORTING_ORDER },
    { "CanvasScaler" },
    { "Loading" },
  },
  band("Sky", 0.4, 1, "#2b8ef0", "#bfeaff", 0),
  sun(),
  cloud(-280, 270, 0.9), cloud(300, 590, 0.8), cloud(-250, 740, 1.1),
  cloud(640, 330, 1.2), cloud(-760, 500, 1.3),
  hills(),
  band("Lawn", -0.1, 0.5, "#7fd95e", "#2fa04d", HORIZON - 30),
  stadium(),
  tree(-330, -150, 1), tree(330, -150, 1), tree(-520, -110, 1.2), tree(560, -120, 1.3),
  tree(-800, -150, 1.4), tree(850, -140, 1.1),
  track(),
  stars(),
  title,
  bar(),
}
