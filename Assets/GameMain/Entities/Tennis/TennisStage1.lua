return require("GameMain.Sports.Tennis.stages")[1]()
