return require("GameMain.Sports.Baseball.stages")[4]()
