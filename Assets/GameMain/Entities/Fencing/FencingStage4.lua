return require("GameMain.Sports.Fencing.stages")[4]()
