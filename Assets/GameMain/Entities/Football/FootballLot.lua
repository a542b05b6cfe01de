return require("GameMain.Sports.Football.sport"):empty_lot()
