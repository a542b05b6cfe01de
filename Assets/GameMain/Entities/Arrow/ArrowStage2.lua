return require("GameMain.Sports.Arrow.stages")[2]()
