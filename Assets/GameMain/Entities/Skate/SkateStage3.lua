return require("GameMain.Sports.Skate.stages")[3]()
