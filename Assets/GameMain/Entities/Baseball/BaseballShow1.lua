return require("GameMain.Sports.Baseball.game")(1)
