return require("GameMain.Sports.Boxing.game").show(7)
