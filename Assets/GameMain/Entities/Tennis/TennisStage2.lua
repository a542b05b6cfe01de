return require("GameMain.Sports.Tennis.stages")[2]()
