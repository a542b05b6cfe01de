-- The picture of each card, by card id. Each is a subject, something beside it, and a badge that tells what
-- the card does: gold for profit, a clock for time, an arrow for more of something, a tag for a lower price.

local sprites = require "Kit.ui.sprites"

local GOLD, TIME, MORE, CHEAPER = "gold", "⏱", "up", "🏷"

local SCENES = {
  -- The sports' profit.
  { "🎯", "🏹", GOLD }, { "🏀", "🔥", GOLD }, { "⚾", "💥", GOLD }, { "🏊", "🥇", GOLD }, { "🥊", "💫", GOLD },
  { "⚽", "🎩", GOLD }, { "🎾", "👑", GOLD }, { "⛳", "🦅", GOLD }, { "⛸", "❄", GOLD }, { "🤺", "🌹", GOLD },
  -- Their time.
  { "🏹", "💨", TIME }, { "⛹", "⚡", TIME }, { "🧢", "⚾", TIME }, { "🐬", "🌊", TIME }, { "🔔", "🥊", TIME },
  { "👟", "⚽", TIME }, { "🚀", "🎾", TIME }, { "🏌", "⛳", TIME }, { "🐧", "⛸", TIME }, { "⚔", "⚡", TIME },
  -- The venue.
  { "🦉", "🌙", TIME }, { "🌙", "💤", GOLD }, { "☕", "⚡", TIME }, { "🔋", "⚡", MORE }, { "🥤", "🍿", GOLD },
  { "👏", "🎉", GOLD }, { "🏆", "🎊", GOLD }, { "🤩", "💬", MORE }, { "🍀", "✨", "star" }, { "🏟", "🌅", GOLD },
  { "🎫", "💨", MORE }, { "📣", "📰", CHEAPER }, { "🃏", "🏆", CHEAPER }, { "🛠", "🧱", CHEAPER },
  { "🏗", "📐", CHEAPER },
}

local pictures = {}
for i, scene in ipairs(SCENES) do
  pictures[i] = {
    { scene[2], size = 44, at = { -38, -24 }, rot = 10 },
    { scene[1], size = 82, at = { 0, 6 } },
    { sprites.get(scene[3]), size = 40, at = { 38, -26 } },
  }
end
return pictures
