return require("GameMain.Sports.Skate.skater")()
