return require("GameMain.Sports.Baseball.stages")[1]()
