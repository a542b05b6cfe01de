return require("GameMain.Sports.Fencing.decorations")(2)
