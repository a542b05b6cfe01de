-- The venue. Each feature describes its own objects in a module under Sports/, and has one line here:
--   require "GameMain.Scenes.Sports.camera",
return {
  -- Presentation.

  -- Sports.

  -- Venue.
}
