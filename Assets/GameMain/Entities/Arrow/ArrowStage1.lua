return require("GameMain.Sports.Arrow.stages")[1]()
