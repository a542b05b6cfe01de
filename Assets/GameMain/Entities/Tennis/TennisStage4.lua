return require("GameMain.Sports.Tennis.stages")[4]()
