-- The venue. Each feature describes its own objects in a module under Sports/, and has one line here.
return {
  -- Presentation.
  require "GameMain.Scenes.Sports.camera",
  require "GameMain.Scenes.Sports.effects",

  -- Sports.
  require "GameMain.Scenes.Sports.sports",

  -- Venue.
  require "GameMain.Scenes.Sports.gold_statue",
  require "GameMain.Scenes.Sports.name_board",
  require "GameMain.Scenes.Sports.road",
  require "GameMain.Scenes.Sports.visitors",
  require "GameMain.Scenes.Sports.traffic",
}
