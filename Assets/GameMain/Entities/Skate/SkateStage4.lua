return require("GameMain.Sports.Skate.stages")[4]()
