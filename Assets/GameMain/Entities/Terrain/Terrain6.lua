-- This level has no setting of its own yet.
return require "GameMain.Entities.Terrain.Terrain1"
