return require("GameMain.Sports.Boxing.stages")[3]()
