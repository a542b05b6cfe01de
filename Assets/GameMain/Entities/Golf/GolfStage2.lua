return require("GameMain.Sports.Golf.stages")[2]()
