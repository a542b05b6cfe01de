return require("GameMain.Sports.Arrow.stages")[4]()
