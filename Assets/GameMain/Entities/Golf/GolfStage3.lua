return require("GameMain.Sports.Golf.stages")[3]()
