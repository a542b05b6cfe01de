return require("GameMain.Sports.Football.decorations")(2)
