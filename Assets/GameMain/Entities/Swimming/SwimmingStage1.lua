return require("GameMain.Sports.Swimming.stages")[1]()
