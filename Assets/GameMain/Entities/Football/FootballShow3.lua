return require("GameMain.Sports.Football.game")(3)
