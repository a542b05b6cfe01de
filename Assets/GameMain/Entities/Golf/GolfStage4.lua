return require("GameMain.Sports.Golf.stages")[4]()
