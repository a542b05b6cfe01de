return require("GameMain.Sports.Golf.decorations")(1)
