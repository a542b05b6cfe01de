-- Animator controllers for forms. Any widget takes the name of one that stands here as its `motion`.

local motions = {}

local function loop(track)
  track.path = "."
  return { states = { loop = { loop = true, track } } }
end

motions.spin = loop { rot = { { 0, { 0, 0, 0 } }, { 16, { 0, 0, -360 } } } }
motions.whirl = loop { rot = { { 0, { 0, 0, 0 } }, { 1, { 0, 0, -360 } } } }
motions.pulse = loop { scale = { { 0, 1 }, { 0.5, 1.08 }, { 1, 1 }, ease = "smooth" } }
motions.bob = loop { anchoredPosition = { { 0, { 0, 0 } }, { 0.7, { 0, 12 } }, { 1.4, { 0, 0 } },
  ease = "smooth" } }
motions.wiggle = loop { rot = {
  { 0, { 0, 0, 0 } }, { 0.1, { 0, 0, 12 } }, { 0.25, { 0, 0, -12 } }, { 0.4, { 0, 0, 8 } },
  { 0.5, { 0, 0, 0 } },
  { 2, { 0, 0, 0 } }, ease = "smooth" } }

-- As long as a form takes to count as shown, and to be gone.
local SHOW, HIDE = 0.28, 0.18

-- The whole form fades while its child "Frame" moves between `away` and `there`.
local function entrance(property, away, there, ease)
  return { default = "formShow", states = {
    formShow = {
      { path = ".", alpha = { { 0, 0 }, { SHOW / 2, 1 } } },
      { path = "Frame", [property] = { { 0, away }, { SHOW, there, ease } } },
    },
    formHide = {
      { path = ".", alpha = { { 0, 1 }, { HIDE, 0, "inQuad" } } },
      { path = "Frame", [property] = { { 0, there }, { HIDE, away, "inQuad" } } },
    },
  } }
end

motions.entrances = {
  pop = entrance("scale", 0.75, 1, "outBack"),
  rise = entrance("anchoredPosition", { 0, -700 }, { 0, 0 }, "outCubic"),
  lift = entrance("anchoredPosition", { 0, -90 }, { 0, 0 }, "outCubic"),
  drop = entrance("anchoredPosition", { 0, 200 }, { 0, 0 }, "outBack"),
  fade = entrance("scale", 1, 1, "linear"),
}

return motions
