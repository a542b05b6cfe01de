return require("GameMain.Sports.Skate.stages")[2]()
